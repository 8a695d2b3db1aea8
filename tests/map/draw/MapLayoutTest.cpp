// The map's layout rules: ring intervals, the extent the wells set, clipped circles, CAD colours
// and layer names.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <string>

#include "cir/CirReader.h"
#include "paint/CircleClip.h"
#include "paint/DxfPainter.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/MapDrawing.h"
#include "map/draw/MapLayout.h"
#include "map/draw/WellStroke.h"

namespace {

// Farthest is in report units, like the step; the map tests below reach the same choice from plot
// units, 20 report units to one.
struct TRingRow {
  double Farthest;
  TRings Rings;
};

// GoogleTest finds this by argument lookup, so it must stay in the row type's namespace; failures
// then show the distance.
void PrintTo(const TRingRow& Row, std::ostream* Out) { *Out << Row.Farthest; }

class RingChoice : public testing::TestWithParam<TRingRow> {};

// In the rows the step is 1, 2 or 5 times a power of ten, and the count is the distance over the
// step, rounded up. So 101 / 20 = 5.05 gives 6 rings, while 300.01 would need a seventh ring of 50
// and moves on to 4 rings of 100.
TEST_P(RingChoice, RoundStepAboutFiveRingsOutToTheFarthestPoint) {
  const TRings Rings = ChooseRings(GetParam().Farthest);
  EXPECT_DOUBLE_EQ(Rings.Step, GetParam().Rings.Step);
  EXPECT_EQ(Rings.Count, GetParam().Rings.Count);
}

INSTANTIATE_TEST_SUITE_P(Table, RingChoice,
                         testing::Values(TRingRow{250, {50, 5}}, TRingRow{300, {50, 6}},  // on a ring is inside it
                                         TRingRow{300.01, {100, 4}}, TRingRow{320, {100, 4}},
                                         TRingRow{100, {20, 5}}, TRingRow{101, {20, 6}}, TRingRow{7, {2, 4}},
                                         TRingRow{3, {0.5, 6}}, TRingRow{1000, {200, 5}},
                                         TRingRow{0.01, {0.002, 5}}, TRingRow{123456, {50000, 3}}));

// Takes its lists by value and moves them in, so a test can write them as braces. The name and the
// tics keep their defaults.
TMapWell WellWith(std::vector<TMapPoint> Points, std::vector<TMapCircle> Circles = {}) {
  TMapWell Well;
  Well.Points = std::move(Points);
  Well.Circles = std::move(Circles);
  return Well;
}

void ExpectRect(const TRect& Rect, double Left, double Bottom, double Right, double Top) {
  EXPECT_DOUBLE_EQ(Rect.Left, Left);
  EXPECT_DOUBLE_EQ(Rect.Bottom, Bottom);
  EXPECT_DOUBLE_EQ(Rect.Right, Right);
  EXPECT_DOUBLE_EQ(Rect.Top, Top);
}

// The point (12, 9) lies 15 plot units out and outweighs (5, 0) and the second well's point. Six
// rings of 50 end at 300 report units, again 15 plot units; the ring square of 30 is 0.8 of the
// frame's side, 30 / 0.8 = 37.5, half of which is 18.75.
TEST(MapLayout, TheFarthestWellPointSetsTheRingsAndTheRingsTheFrame) {
  TCirMap Map;
  Map.Wells = {WellWith({{5, 0}, {12, 9}}), WellWith({{-2, -1}})};
  const TMapLayout Layout = LayOutMap(Map);
  EXPECT_EQ(Layout.Rings, (TRings{50, 6}));  // 15 plot units: 300 report units
  EXPECT_DOUBLE_EQ(Layout.OuterRadius, 15);
  // The outer ring, with a tenth of the side free on every side.
  ExpectRect(Layout.MapFrame, -18.75, -18.75, 18.75, 18.75);
}

// Size is judged by the radius without its sign: 20 and 500 both exceed the ring's 15, so neither
// circle counts and the frame is that of the point alone.
TEST(MapLayout, ACircleLargerThanTheOuterRingLeavesTheExtentAlone) {
  TCirMap Map;
  Map.Wells = {WellWith({{12, 9}}, {{10, -10, 20}, {0, 0, -500}})};
  ExpectRect(LayOutMap(Map).MapFrame, -18.75, -18.75, 18.75, 18.75);
}

// The radius -4 counts as 4, less than the ring's 15. The extent then runs from -15 to 18 across,
// which puts its centre at x = 1.5, and the longer side sets the square.
TEST(MapLayout, ASmallerCircleBeyondTheRingWidensTheExtent) {
  TCirMap Map;
  Map.Wells = {WellWith({{12, 9}}, {{14, 0, -4}})};  // reaches x = 18
  const TMapLayout Layout = LayOutMap(Map);
  // 33 wide, 30 high: a square of 33 / 0.8 around the centre of the extent.
  ExpectRect(Layout.MapFrame, 1.5 - 20.625, -20.625, 1.5 + 20.625, 20.625);
}

// The larger distance, 1e-9 plot units, is only 2e-8 report units. The lower limit of 1e-6 takes
// its place, and 1e-6 / 5 gives the step.
TEST(MapLayout, WellsAtTheCentreItselfStillGetRingsOfSomeSize) {
  TCirMap Map;
  Map.Wells = {WellWith({{5e-324, 0}}), WellWith({{0, -1e-9}})};
  const TRings Rings = LayOutMap(Map).Rings;
  EXPECT_DOUBLE_EQ(Rings.Step, 2e-7);  // five rings out to a millionth of a report unit
  EXPECT_EQ(Rings.Count, 5);
}

// For a well without points the circle's centre counts, not its far edge: (3, 4) is 5 plot units
// out, whereas adding the radius would make 120 report units and a sixth ring.
TEST(MapLayout, WithoutWellPointsTheCirclesOrTheTraceLimitSetTheRings) {
  TCirMap Map;
  Map.Wells = {WellWith({}, {{3, 4, 1}})};  // 5 plot units: 100 report units
  EXPECT_EQ(LayOutMap(Map).Rings, (TRings{20, 5}));
  EXPECT_EQ(LayOutMap(TCirMap{}).Rings, (TRings{100, 4}));  // 16 plot units: 320 report units
}

// Seven colours times four dash patterns make the 28. The colour follows the index modulo 7 and
// the pattern changes after each full round of colours.
TEST(WellStrokes, TwentyEightApartThenTheyRepeat) {
  for (std::size_t i = 0; i < 28; ++i)
    for (std::size_t j = i + 1; j < 28; ++j)
      EXPECT_NE(WellStroke(i), WellStroke(j)) << i << " " << j;
  // The colours go round first: the eighth well has the first one's colour, dashed.
  EXPECT_EQ(WellStroke(7), (TWellStroke{WellStroke(0).Colour, TDash::Dashed}));
  EXPECT_EQ(WellStroke(28), WellStroke(0));
}

// The layer table of a DXF file: each layer's name, colour and line type.
std::map<std::string, std::pair<int, std::string>> DxfLayers(const std::string& Dxf) {
  // DXF text alternates a line with a group code and a line with its value, so the lines are split
  // first and then read in twos. Characters after the last line break are dropped.
  std::vector<std::string> Lines;
  for (std::size_t Start = 0, End; (End = Dxf.find("\r\n", Start)) != std::string::npos; Start = End + 2)
    Lines.push_back(Dxf.substr(Start, End - Start));
  std::map<std::string, std::pair<int, std::string>> Layers;
  // Serves as a switch: it is set only inside a LAYER record, so names, colours and line types of
  // other records are passed over.
  std::string* Name = nullptr;
  // Holds the name while the rest of its record is read. Code 2 therefore has to come before 62
  // and 6, which file their values under it.
  std::string Layer;
  for (std::size_t i = 0; i + 1 < Lines.size(); i += 2) {
    const int Code = std::stoi(Lines[i]);
    const std::string& Value = Lines[i + 1];
    // Code 0 starts each record. The table's own heading carries LAYER as its name under code 2,
    // not under code 0, and so is not taken for a layer.
    if (Code == 0)
      Name = Value == "LAYER" ? &Layer : nullptr;
    else if (Name && Code == 2)
      *Name = Value;
    else if (Name && Code == 62)
      Layers[Layer].first = std::stoi(Value);
    else if (Name && Code == 6)
      Layers[Layer].second = Value;
  }
  return Layers;
}

TEST(WellStrokes, TwentyEightWellLayersOfTheirOwnColourAndLineType) {
  TCirMap Map;
  for (int i = 0; i < 28; ++i)
    Map.Wells.push_back(WellWith({{1.0 + i * 0.5, 0}}));
  TDxfPainter Painter;
  DrawMap(Map, Painter);
  // A set drops duplicates, so 28 entries mean that no two well layers share both colour and line
  // type.
  std::set<std::pair<int, std::string>> Strokes;
  for (const auto& [Name, Stroke] : DxfLayers(Painter.Document()))
    if (Name.starts_with("W"))
      Strokes.insert(Stroke);
  EXPECT_EQ(Strokes.size(), 28u);
  // The fifteenth well has index 14 = 2 * 7: colour 0 again, in the third pattern.
  EXPECT_TRUE(Strokes.contains({142, "DOT"}));  // the fifteenth well: the first colour, dotted
}

// Whole with no arcs is a full circle; not Whole with no arcs is nothing to draw. Angles are
// degrees anticlockwise from the positive x axis.
struct TClipRow {
  const char* Case;
  TPoint Centre;
  double Radius;
  bool Whole;
  std::vector<TArc> Arcs;
};

void PrintTo(const TClipRow& Row, std::ostream* Out) { *Out << Row.Case; }

class CircleClipping : public testing::TestWithParam<TClipRow> {};

TEST_P(CircleClipping, KeepsTheArcsInsideTheRectangle) {
  const TRect Clip{-10, -10, 10, 10};
  const TClippedCircle Clipped = ClipCircle(GetParam().Centre, GetParam().Radius, Clip);
  EXPECT_EQ(Clipped.Whole, GetParam().Whole);
  // Stops here on a mismatch, because the loop indexes both lists by the clipped one's size.
  ASSERT_EQ(Clipped.Arcs.size(), GetParam().Arcs.size());
  for (std::size_t i = 0; i < Clipped.Arcs.size(); ++i) {
    EXPECT_NEAR(Clipped.Arcs[i].Start, GetParam().Arcs[i].Start, 1e-9);
    EXPECT_NEAR(Clipped.Arcs[i].End, GetParam().Arcs[i].End, 1e-9);
  }
}

// A circle that just touches the edges stays whole, and one of radius 15 passes outside the
// corners, 14.14 away. An arc through 0 degrees keeps End above Start, hence 270 to 450. In the
// last row the radius is 11.55: it crosses x = 10 where the cosine is 0.866, at 30 degrees, and y
// = 10 at 60, which leaves one arc in each corner.
INSTANTIATE_TEST_SUITE_P(
    Table, CircleClipping,
    testing::Values(TClipRow{"inside", {0, 0}, 10, true, {}}, TClipRow{"outside", {20, 0}, 5, false, {}},
                    TClipRow{"covers the rectangle", {0, 0}, 15, false, {}},
                    TClipRow{"on the right edge", {10, 0}, 2, false, {{90, 270}}},
                    TClipRow{"on the left edge, through 0 degrees", {-10, 0}, 2, false, {{270, 450}}},
                    TClipRow{"on a corner", {10, 10}, 2, false, {{180, 270}}},
                    TClipRow{"across two edges", {0, -10}, 10 * std::sqrt(2.0), false, {{45, 135}}},
                    TClipRow{"out through all four sides", {0, 0}, 20 / std::sqrt(3.0), false,
                             {{30, 60}, {120, 150}, {210, 240}, {300, 330}}}));

// Pure red is expected at 10 although index 1 is the same red, so the choice among equal colours
// is fixed too. Black goes to 7, which CAD programs show as black or white against their
// background.
TEST(CadColours, NearestIndexOfTheStandardTable) {
  // Indexes as AutoCAD's colour table (read here from ezdxf's copy of it) has them.
  const std::pair<TRgb, int> Rows[] = {
      {{255, 0, 0}, 10},    {{255, 255, 0}, 50},  {{0, 255, 0}, 90},    {{0, 0, 255}, 170},
      {{0, 114, 178}, 142}, {{0, 158, 115}, 122}, {{86, 180, 233}, 151}, {{0, 0, 0}, 7},
      {{90, 90, 90}, 8},    {{140, 140, 140}, 8}, {{200, 200, 200}, 9}};
  for (const auto& [Colour, Index] : Rows)
    EXPECT_EQ(NearestCadColour(Colour), Index) << int(Colour.R) << "," << int(Colour.G) << "," << int(Colour.B);
}

// The part in brackets is dropped, letters are capitalised, a run of other characters becomes one
// underscore, and none is left at the ends. The well's number, counted from 1, keeps equal short
// names apart. The last row is cut to 31 characters, the limit of older DXF layer names.
TEST(LayerNames, PlaceThenShortNameInCadLetters) {
  const std::tuple<std::size_t, std::string, std::string> Rows[] = {
      {0, "Plan #3 (Rev A)", "W1_PLAN_3"},
      {1, "B-2", "W2_B_2"},
      {2, "", "W3"},
      {3, "ALPHA-1 (Offset Design: ALPHA-1 Plan 2)", "W4_ALPHA_1"},
      {4, "d\xD8le 2", "W5_D_LE_2"},
      {5, "  x  ", "W6_X"},
      {9, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "W10_ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},
  };
  for (const auto& [Index, Well, Layer] : Rows)
    EXPECT_EQ(WellLayerName(Index, Well), Layer) << Well;
}

}  // namespace
