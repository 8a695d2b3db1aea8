// The panel's one layout: blocks stacked from the top and the foot from the bottom, at full size
// where they fit, else shrunk by one factor so that every block ends inside the panel and the stack
// above the foot.
#include <gtest/gtest.h>

#include <vector>

#include "map/draw/Panel.h"

namespace {

class TNoPainter : public TPainter {
public:
  void Begin(const TRect&) override {}
  void BeginLayer(const TLayer&) override {}
  void Line(TPoint, TPoint, const TStroke&, TRole) override {}
  void Polyline(std::span<const TPoint>, bool, const TStroke&, TRole) override {}
  void Circle(TPoint, double, const TStroke&, TRole) override {}
  void Discs(std::span<const TDisc>, const TFill&, TRole) override {}
  void Polygon(std::span<const TPoint>, const TFill&, TRole) override {}
  void Text(TPoint, std::string_view, const TTextStyle&, TRole) override {}
  void SetClip(const std::optional<TRect>&) override {}
  void End() override {}
};

// A block of the given heights that records where it was drawn: from Top down to its bottom.
class TRecordedBlock : public TPanelBlock {
public:
  explicit TRecordedBlock(TBlockHeight Size) : Size_(Size) {}
  TBlockHeight Height(const TPanelColumn&) const override { return Size_; }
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
};

class PanelLayout : public testing::TestWithParam<TPanelCase> {};

TEST_P(PanelLayout, EveryBlockEndsInsideThePanelAndNoneOverAnother) {
  const TPanelCase& Case = GetParam();
  // 100 high, a margin of 1.2: 97.6 of room, 67.6 below a title block of 30.
  const TPanelColumn Column = ColumnOf({0, 0, 40, 100}, 1);
  std::vector<TRecordedBlock> Blocks;
  Blocks.reserve(Case.Stack.size() + Case.Foot.size());
  std::vector<const TPanelBlock*> Stack, Foot;
  for (const TBlockHeight& Size : Case.Stack)
    Stack.push_back(&Blocks.emplace_back(Size));
  for (const TBlockHeight& Size : Case.Foot)
    Foot.push_back(&Blocks.emplace_back(Size));
  TNoPainter Painter;
  EXPECT_NEAR(DrawPanel(Painter, Column, Stack, Foot), Case.Shrink, 1e-12);
  EXPECT_DOUBLE_EQ(Blocks.front().Top, 100 - 1.2);
  // The title block keeps its size.
  EXPECT_DOUBLE_EQ(Blocks.front().Top - Blocks.front().Bottom, Case.Stack.front().Fixed);
  for (std::size_t i = 1; i < Blocks.size(); ++i)
    EXPECT_LE(Blocks[i].Top, Blocks[i - 1].Bottom + 1e-9) << "block " << i << " over the one before it";
  EXPECT_GE(Blocks.back().Bottom, 1.2 - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PanelLayout,
    testing::Values(TPanelCase{"AtFullSizeWhereAllFit", {{30, 0}, {1, 20}, {0, 10}}, {{0, 8}}, 1},
                    // 67.6 - 2 of room for 100 that shrink.
                    TPanelCase{"ShrunkAsOneWhereTheyDoNot", {{30, 0}, {1, 60}, {0, 20}}, {{1, 20}}, 0.656},
                    TPanelCase{"TheTitleAlone", {{30, 0}}, {}, 1}),
    [](const testing::TestParamInfo<TPanelCase>& Info) { return Info.param.Name; });

}  // namespace
