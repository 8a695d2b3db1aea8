// The panel's one layout: blocks stacked from the top and the foot from the bottom, at full size
// where they fit, else shrunk by one factor down to the legible floor and, below it, trimmed, so
// that every block ends inside the panel and the stack above the foot.
#include <gtest/gtest.h>

#include <vector>

#include "map/draw/Panel.h"
#include "support/NoPainter.h"

namespace {

// A block of the given heights that records where it was drawn: from Top down to its bottom. One
// that lists things gives up rows 1 high (at full size) when trimmed.
class TRecordedBlock : public TPanelBlock {
public:
  explicit TRecordedBlock(TBlockHeight Size) : Size_(Size) {}
  TBlockHeight Height(const TPanelColumn&) const override { return Size_; }
  void Trim(const TPanelColumn&, double Height, double Shrink) override {
    while (Size_.Shrinking >= 1 && Size_.Fixed + Shrink * Size_.Shrinking > Height)
      Size_.Shrinking -= 1;
  }
  double Draw(TPainter&, const TPanelColumn&, double Y, double Shrink) const override {
    Top = Y;
    Bottom = Y - Size_.Fixed - Shrink * Size_.Shrinking;
    return Bottom;
  }
  mutable double Top = 0, Bottom = 0;

private:
  TBlockHeight Size_;
};

struct TPanelCase {
  const char* Name;
  std::vector<TBlockHeight> Stack, Foot;
  double Shrink;
  double Listed;  // the second block's height as drawn
};

class PanelLayout : public testing::TestWithParam<TPanelCase> {};

TEST_P(PanelLayout, EveryBlockEndsInsideThePanelAndNoneOverAnother) {
  const TPanelCase& Case = GetParam();
  // 100 high, a margin of 1.2: 97.6 of room, 67.6 below a title block of 30.
  const TPanelColumn Column = ColumnOf({0, 0, 40, 100}, 1);
  std::vector<TRecordedBlock> Blocks;
  Blocks.reserve(Case.Stack.size() + Case.Foot.size());
  std::vector<TPanelBlock*> Stack, Foot;
  for (const TBlockHeight& Size : Case.Stack)
    Stack.push_back(&Blocks.emplace_back(Size));
  for (const TBlockHeight& Size : Case.Foot)
    Foot.push_back(&Blocks.emplace_back(Size));
  TNoPainter Painter;
  EXPECT_NEAR(DrawPanel(Painter, Column, Stack, Foot), Case.Shrink, 1e-12);
  EXPECT_DOUBLE_EQ(Blocks.front().Top, 100 - 1.2);
  // The title block keeps its size.
  EXPECT_DOUBLE_EQ(Blocks.front().Top - Blocks.front().Bottom, Case.Stack.front().Fixed);
  // The second block is the one that lists things: it gave up just what did not fit.
  if (Blocks.size() > 1) {
    EXPECT_NEAR(Blocks[1].Top - Blocks[1].Bottom, Case.Listed, 1e-9);
  }
  for (std::size_t i = 1; i < Blocks.size(); ++i)
    EXPECT_LE(Blocks[i].Top, Blocks[i - 1].Bottom + 1e-9) << "block " << i << " over the one before it";
  EXPECT_GE(Blocks.back().Bottom, 1.2 - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PanelLayout,
    testing::Values(TPanelCase{"AtFullSizeWhereAllFit", {{30, 0}, {1, 20}, {0, 10}}, {{0, 8}}, 1, 21},
                    // 67.6 - 2 of room for 71 that shrink.
                    TPanelCase{"ShrunkAsOneWhereTheyDoNot", {{30, 0}, {1, 40}, {0, 20}}, {{1, 11}}, 65.6 / 71,
                               1 + 40 * 65.6 / 71},
                    // At the floor, 2 + 0.8 x (60 + 20 + 19.5) would need 14 more than the room: 18 rows of
                    // 0.8 go.
                    TPanelCase{"AtTheFloorTheListGivesUpRows", {{30, 0}, {1, 60}, {0, 20}}, {{1, 19.5}}, 0.8,
                               1 + 0.8 * 42},
                    TPanelCase{"TheTitleAlone", {{30, 0}}, {}, 1, 0}),
    [](const testing::TestParamInfo<TPanelCase>& Info) { return Info.param.Name; });

}  // namespace
