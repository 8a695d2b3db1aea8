// A drawing recorded and replayed is the drawing itself: every call, value and name comes back, in
// order (the SVG and DXF keep roles, layers and line styles, which pixels would not show); and the
// bands a picture is cut into follow the work in its rows.
#include <gtest/gtest.h>

#include <string>

#include "cir/CirReader.h"
#include "map/draw/Views.h"
#include "paint/DxfPainter.h"
#include "paint/RecordedDrawing.h"
#include "paint/RowWork.h"
#include "paint/SvgPainter.h"

namespace {

TEST(RecordedDrawing, ReplayedGivesTheDocumentsOfTheDrawingItself) {
  const struct {
    const char* Cir;
    TZoom Zoom;
  } Cases[] = {
      {"examples/expected/np04-tc-report.cir", {}},
      {"examples/expected/np04-tc-report.cir", {2.5, -40, 15}},
      {"tests/map/two-wells.cir", {1.7, -2, -3}},
  };
  for (const auto& Case : Cases) {
    const TCirMap Map = ReadCirFile(std::string(KESTOVAR_SOURCE_DIR) + "/" + Case.Cir);
    const TDrawing Drawing{Map, TView::Map, nullptr, {Case.Zoom, {}}};
    TRecordedDrawing Recorded;
    DrawViews(Drawing, Recorded);

    TSvgPainter Svg(800, 500), ReplayedSvg(800, 500);
    DrawViews(Drawing, Svg);
    Recorded.Replay(ReplayedSvg);
    EXPECT_EQ(ReplayedSvg.Document(), Svg.Document()) << Case.Cir;
    TDxfPainter Dxf, ReplayedDxf;
    DrawViews(Drawing, Dxf);
    Recorded.Replay(ReplayedDxf);
    EXPECT_EQ(ReplayedDxf.Document(), Dxf.Document()) << Case.Cir;
  }
}

// A sheet of 100 x 100 units in a picture of as many pixels: sheet y is 100 less the pixel row.
TRowWork WorkOf(const std::vector<TDisc>& Discs) {
  TRowWork Work(100, 100);
  Work.Begin({0, 0, 100, 100});
  Work.Discs(Discs, {{0, 0, 0}, 1}, "disc");
  Work.End();
  return Work;
}

TEST(RowWork, BandsAreCutWhereTheWorkLies) {
  std::vector<TDisc> Crowded;
  for (int i = 0; i < 200; ++i)
    Crowded.push_back({{5.0 + i % 90, 2.0 + (i % 7) * 2}, 1.5});  // rows 82 to 99
  const struct {
    std::vector<TDisc> Discs;
    int Count;
    // Where each band but the last ends, at least and at most.
    int FirstEndAtLeast, FirstEndAtMost;
  } Cases[] = {
      {{}, 2, 50, 50},          // nothing drawn: cut by the height
      {Crowded, 2, 82, 99},     // the top band takes the empty rows and a share of the crowd
      {Crowded, 4, 82, 99},
      {{{{50, 50}, 48}}, 2, 45, 55},  // one round shape: halves
  };
  for (const auto& Case : Cases) {
    const std::vector<TRowBand> Bands = WorkOf(Case.Discs).Bands(Case.Count);
    ASSERT_EQ(Bands.size(), static_cast<std::size_t>(Case.Count));
    EXPECT_EQ(Bands.front().First, 0);
    EXPECT_EQ(Bands.back().End, 100);
    for (std::size_t i = 0; i + 1 < Bands.size(); ++i) {
      EXPECT_LT(Bands[i].First, Bands[i].End);
      EXPECT_EQ(Bands[i].End, Bands[i + 1].First);
    }
    EXPECT_GE(Bands.front().End, Case.FirstEndAtLeast) << Case.Count << " bands of " << Case.Discs.size() << " discs";
    EXPECT_LE(Bands.front().End, Case.FirstEndAtMost) << Case.Count << " bands of " << Case.Discs.size() << " discs";
  }
}

TEST(RowWork, NoMoreBandsThanRows) {
  const std::vector<TRowBand> Bands = WorkOf({}).Bands(500);
  ASSERT_EQ(Bands.size(), 100u);
  for (int Row = 0; Row < 100; ++Row)
    EXPECT_EQ(Bands[static_cast<std::size_t>(Row)].End, Row + 1);
}

}  // namespace
