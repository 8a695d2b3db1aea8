// The verdict's views of a small report read back from their SVG: the closest approaches marked in
// their bands' colours on the map and the charts, one curve a well, the levels at their heights,
// no two labels meeting; --view all as the four pages of one PDF; a view zoomed as a window zooms
// it, its drawing area alone changed and cut at its frame, a chart's axes those of its range; the
// depth cursor on every view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/MapLayout.h"
#include "map/files/MapFiles.h"
#include "map/files/MapSource.h"
#include "map/files/SourceTitle.h"
#include "paint/PdfPainter.h"
#include "paint/SvgPainter.h"
#include "map/draw/Views.h"
#include "SvgElements.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "verdict/Compare.h"
#include "verdict/Readout.h"
#include "verdict/Rules.h"

namespace {

// Three wells that close in to a stop, a caution and a clear SF, with a blank separation.
std::string Report() {
  const auto Row = StationRow;
  return ReportText({"   Survey program"},
                    Lines({WellpathBlock("STOP-1 (Offset Design: S)", {Row("1000.00", "90.00", "100.00", "-25.00"),
                                                                       Row("1100.00", "95.00", "150.00", "50.00"),
                                                                       Row("1200.00", "100.00", "200.00", "")}),
                           WellpathBlock("AMBER-2", {Row("1000.00", "180.00", "120.00", "20.00"),
                                                     Row("1100.00", "185.00", "130.00", "50.00")}),
                           WellpathBlock("GREEN-3", {Row("1000.00", "270.00", "90.00", "60.00"),
                                                     Row("1050.00", "275.00", "95.00", "60.00"),
                                                     Row("1100.00", "280.00", "100.00", "70.00")})}));
}

class VerdictViews : public ::testing::Test {
protected:
  void SetUp() override {
    Load(Report());
    ASSERT_EQ(Scan->Wells.size(), 3u);
  }

  // The map and scan of the report Text, converted in memory.
  void Load(const std::string& Text) {
    WriteBytes(Dir / "r.txt", Text);
    std::ostringstream Messages;
    const auto Converted = ConvertReportInMemory(Dir / "r.txt", TBatchOptions{}, Messages, KeepScan(Scan));
    ASSERT_TRUE(Converted) << Messages.str();
    Map = ParseCir(Converted->Cir, "r.txt");
    ASSERT_TRUE(Scan);
  }

  std::vector<TElement> Svg(TView View, const TDrawingZoom& Zoom = {}, std::optional<double> At = std::nullopt) {
    const TVerdict Verdict{&*Scan, TSfLevels{}, At};
    return ReadSvgElements(RenderMap({Map, View, &Verdict, Zoom}, TMapFormat::Svg, {1600, 1000}));
  }

  TTempDir Dir;
  std::optional<TScan> Scan;
  TCirMap Map;
};

const std::map<std::string, std::string> BandOfWell = {
    {"STOP-1 (Offset Design: S)", "#d21e1e"}, {"AMBER-2", "#f0af00"}, {"GREEN-3", "#28963c"}};

// A band's mark by its outline: "diamond", "triangle" (pointing up), "triangle down", "circle",
// "square".
std::string ShapeOf(const TElement& Mark) {
  const std::vector<TPoint> P = Mark.Points();
  if (P.size() == 3)
    return P[0].Y > P[1].Y ? "triangle" : "triangle down";
  if (P.size() == 4 && std::abs(P[0].X - P[2].X) < 1e-6)
    return "diamond";
  if (P.size() == 4 && std::abs(P[0].Y - P[1].Y) < 1e-6)
    return "square";
  return P.size() == 24 ? "circle" : "?";
}

// The closest approaches' marks, each on its white rim: the well they belong to by their place,
// their band by colour and shape.
std::vector<TElement> ClosestMarks(const std::vector<TElement>& Elements) {
  std::vector<TElement> Found;
  for (std::size_t i = 1; i < Elements.size(); ++i)
    if (Elements[i].Class() == "marker" && Elements[i - 1].Class() == "marker-edge")
      Found.push_back(Elements[i]);
  return Found;
}

// The middle of a mark's outline's bounds.
TPoint MiddleOf(const TElement& Mark) {
  TRect Bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const TPoint& P : Mark.Points())
    Bounds = {std::min(Bounds.Left, P.X), std::min(Bounds.Bottom, P.Y), std::max(Bounds.Right, P.X),
              std::max(Bounds.Top, P.Y)};
  return {(Bounds.Left + Bounds.Right) / 2, (Bounds.Bottom + Bounds.Top) / 2};
}

std::vector<TLabelRead> MarkerLabels(const std::vector<TElement>& Elements) {
  return LabelsOf(Elements, "marker-label");
}

double Distance(TPoint P, const TRect& Box) {
  const double X = std::max({Box.Left - P.X, 0.0, P.X - Box.Right});
  const double Y = std::max({Box.Bottom - P.Y, 0.0, P.Y - Box.Top});
  return std::sqrt(X * X + Y * Y);
}

// No two labels meet; a closest approach's label of two lines is one label.
void ExpectNoLabelsMeet(const std::vector<TElement>& Elements, const char* View) {
  std::vector<std::pair<TRect, std::string>> Boxes;
  for (const TLabelRead& Label : MarkerLabels(Elements))
    Boxes.push_back({Label.Box, Label.Text});
  for (const TElement& E : Elements)
    for (const char* Class : {"axis-label", "level-label", "well-name", "tic-label", "ring-label", "cursor-label"})
      if (E.Name == "text" && E.Class() == Class)
        Boxes.push_back({BoxOf(E), E.Text});
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    for (std::size_t j = i + 1; j < Boxes.size(); ++j)
      EXPECT_FALSE(Overlap(Boxes[i].first, Boxes[j].first))
          << View << ": \"" << Boxes[i].second << "\" meets \"" << Boxes[j].second << "\"";
}

TEST_F(VerdictViews, TheMapMarksEachClosestApproachInItsBandsColourAndShape) {
  const std::vector<TElement> E = Svg(TView::Map);
  const std::vector<TElement> Marks = ClosestMarks(E);
  ASSERT_EQ(Marks.size(), 3u);
  for (const TElement& Mark : Marks)
    EXPECT_EQ(Mark.Get("fill"), BandOfWell.at(Mark.Well)) << Mark.Well;
  EXPECT_EQ(ShapeOf(Marks[0]), "diamond");
  EXPECT_EQ(ShapeOf(Marks[1]), "triangle");
  EXPECT_EQ(ShapeOf(Marks[2]), "circle");
  // STOP-1's at 1000: bearing 90, 100 report units out, 5 plot units right of the centre.
  EXPECT_NEAR(MiddleOf(Marks[0]).X, 5, 1e-6);
  // The stations in the stop and caution bands, smaller: STOP-1's and AMBER-2's at 1000.
  std::vector<std::string> Stations;
  for (std::size_t i = 0; i < E.size(); ++i)
    if (E[i].Class() == "marker" && E[i - 1].Class() != "marker-edge")
      Stations.push_back(ShapeOf(E[i]) + " " + E[i].Get("fill"));
  EXPECT_EQ(Stations, (std::vector<std::string>{"diamond #d21e1e", "triangle #f0af00"}));
  const std::vector<std::string> Legend = TextsOf(E, "legend");
  for (const char* Row : {"below 1.00: stop", "1.00 to 1.50: caution", "1.50 and above: clear", "no SF: no error model"})
    EXPECT_NE(std::find(Legend.begin(), Legend.end(), Row), Legend.end()) << Row;
  ExpectNoLabelsMeet(E, "map");
}

TEST_F(VerdictViews, TheLadderHasOneDistanceLineAWellAndItsMarkers) {
  const std::vector<TElement> E = Svg(TView::Ladder);
  std::map<std::string, std::vector<std::size_t>> Curves;
  for (const TElement& C : E)
    if (C.Class() == "curve")
      Curves[C.Well].push_back(C.Points().size());
  EXPECT_EQ(Curves, (std::map<std::string, std::vector<std::size_t>>{
                        {"STOP-1 (Offset Design: S)", {3}}, {"AMBER-2", {2}}, {"GREEN-3", {3}}}));
  // D - S where S is given: STOP-1's blank at 1200 ends its lighter line.
  std::map<std::string, std::vector<std::size_t>> Combined;
  for (const TElement& C : E)
    if (C.Class() == "combined")
      Combined[C.Well].push_back(C.Points().size());
  EXPECT_EQ(Combined["STOP-1 (Offset Design: S)"], std::vector<std::size_t>{2});
  std::vector<std::string> Marks;
  for (const TElement& Mark : ClosestMarks(E))
    Marks.push_back(ShapeOf(Mark) + " " + Mark.Get("fill"));
  EXPECT_EQ(Marks, (std::vector<std::string>{"diamond #d21e1e", "triangle #f0af00", "circle #28963c"}));
  ExpectNoLabelsMeet(E, "ladder");
}

TEST_F(VerdictViews, TheSfPlotDrawsTheLevelsAtTheirHeightsAndBreaksWhereThereIsNoSf) {
  const std::vector<TElement> E = Svg(TView::Sf);
  // SF 0 to 4 (the largest is 3.33) over the frame from 12 to 90: level L at 12 + 78 L / 4.
  std::vector<double> Levels;
  for (const TElement& L : E)
    if (L.Class() == "level") {
      EXPECT_EQ(L.Get("y1"), L.Get("y2"));
      Levels.push_back(-L.Number("y1"));
    }
  ASSERT_EQ(Levels.size(), 2u);
  EXPECT_NEAR(Levels[0], 31.5, 1e-9);
  EXPECT_NEAR(Levels[1], 41.25, 1e-9);
  EXPECT_EQ(TextsOf(E, "level-label"), (std::vector<std::string>{"SF 1.00", "SF 1.50"}));
  std::map<std::string, std::vector<std::size_t>> Curves;
  for (const TElement& C : E)
    if (C.Class() == "curve")
      Curves[C.Well].push_back(C.Points().size());
  EXPECT_EQ(Curves, (std::map<std::string, std::vector<std::size_t>>{
                        {"STOP-1 (Offset Design: S)", {2}}, {"AMBER-2", {2}}, {"GREEN-3", {3}}}));
  // GREEN-3's closest, 2.71 at 1050, on its curve's middle point.
  const std::vector<TElement> Marks = ClosestMarks(E);
  ASSERT_EQ(Marks.size(), 3u);
  // The SVG keeps six decimals of a sheet unit.
  EXPECT_NEAR(MiddleOf(Marks[2]).Y, 12 + 78 * (95.0 / 35) / 4, 1e-6);
  ExpectNoLabelsMeet(E, "sf");
}

// The table read back as rows of cells, each row's texts on one baseline from left to right: the
// closest line, the headings, a row a well. One font size, no two cells of a row meeting, the
// figures right-aligned on their decimal points, the band's mark and word apart from the name.
TEST_F(VerdictViews, TheTableIsATableAtOneFontSize) {
  const std::vector<TElement> E = Svg(TView::Table);
  std::map<double, std::vector<TElement>, std::greater<>> Rows;
  std::set<std::string> Sizes;
  for (const TElement& T : E)
    if (T.Name == "text" && T.Class() == "table") {
      Rows[-T.Number("y")].push_back(T);
      Sizes.insert(T.Get("font-size"));
    }
  EXPECT_EQ(Sizes.size(), 1u);
  std::vector<std::vector<std::string>> Texts;
  for (auto& [Y, Cells] : Rows) {
    std::sort(Cells.begin(), Cells.end(), [](const TElement& A, const TElement& B) {
      return BoxOf(A).Left < BoxOf(B).Left;
    });
    Texts.emplace_back();
    for (std::size_t i = 0; i < Cells.size(); ++i) {
      Texts.back().push_back(Cells[i].Text);
      if (i > 0) {
        EXPECT_LT(BoxOf(Cells[i - 1]).Right, BoxOf(Cells[i]).Left)
            << "\"" << Cells[i - 1].Text << "\" meets \"" << Cells[i].Text << "\"";
      }
    }
  }
  const std::string At = "at (report units)";
  EXPECT_EQ(Texts, (std::vector<std::vector<std::string>>{
                       {"Closest: STOP-1, SF 0.80 at 1000.00"},
                       {"Well", "SF", At, "Band", "Distance (report units)", At, "Separation (report units)", At, "No SF"},
                       {"STOP-1", "0.80", "1000.00", "stop", "100.00", "1000.00", "-25.00", "1000.00", "1"},
                       {"AMBER-2", "1.20", "1000.00", "caution", "120.00", "1000.00", "20.00", "1000.00", "0"},
                       {"GREEN-3", "2.71", "1050.00", "clear", "90.00", "1000.00", "60.00", "1000.00", "0"}}));
  // The figures of a column end where their column ends; the SF and the band in the band's colour.
  std::vector<std::string> Ends, Inks;
  for (auto& [Y, Cells] : Rows)
    if (Cells.size() == 9 && Cells[0].Text != "Well") {
      std::string RowEnds;
      for (const std::size_t Column : {1, 2, 4, 5, 6, 7, 8})
        RowEnds += Cells[Column].Get("text-anchor") + Cells[Column].Get("x") + " ";
      Ends.push_back(RowEnds);
      Inks.push_back(Cells[1].Get("fill") + " " + Cells[3].Get("fill"));
    }
  ASSERT_EQ(Ends.size(), 3u);
  EXPECT_EQ(Ends[0], Ends[1]);
  EXPECT_EQ(Ends[0], Ends[2]);
  EXPECT_EQ(Inks, (std::vector<std::string>{"#d21e1e #d21e1e", "#f0af00 #f0af00", "#28963c #28963c"}));
  std::vector<std::string> Marks;
  for (const TElement& M : E)
    if (M.Class() == "marker")
      Marks.push_back(ShapeOf(M));
  EXPECT_EQ(Marks, (std::vector<std::string>{"diamond", "triangle", "circle"}));
}

// Eight wells whose closest approaches crowd together on every view, so that labels must move away.
std::string CrowdedReport() {
  std::vector<std::vector<std::string>> Blocks;
  for (int i = 0; i < 8; ++i) {
    std::vector<std::string> Rows;
    for (int k = 0; k < 3; ++k) {
      TRowFields F;
      F.RefDepth = std::to_string(1000 + 10 * k) + ".00";
      F.Bearing = std::to_string(80 + 2 * i) + ".00";
      F.Distance = std::to_string(100 + i + 5 * k) + ".00";
      F.Separation = std::to_string(20 + 4 * i + 5 * k) + ".00";
      Rows.push_back(DataRow(F));
    }
    Blocks.push_back(WellpathBlock("CROWD-" + std::to_string(i + 1) + " (Offset Design: C)", Rows));
  }
  std::vector<std::string> Body;
  for (const auto& Block : Blocks)
    Body.insert(Body.end(), Block.begin(), Block.end());
  return ReportText({"   Survey program"}, Body);
}

struct TLabelCase {
  const char* Name;
  TView View;
};

void PrintTo(const TLabelCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MarkerLabelsRead : public VerdictViews, public testing::WithParamInterface<TLabelCase> {};

// On each view the closest approaches' labels name their wells, the three wells' labels cross no
// well's line, and on a crowded drawing a leader joins every label placed away from its mark.
TEST_P(MarkerLabelsRead, NameTheirWellAndALeaderJoinsEveryLabelPlacedAway) {
  const TView View = GetParam().View;
  const std::vector<TLabelRead> Three = MarkerLabels(Svg(View));
  std::vector<std::string> Texts;
  for (const TLabelRead& Label : Three)
    Texts.push_back(Label.Text);
  EXPECT_EQ(Texts, (std::vector<std::string>{"STOP-1  SF 0.80 @ 1000", "AMBER-2  SF 1.20 @ 1000", "GREEN-3  SF 2.71 @ 1050"}));
  EXPECT_EQ(LabelCrossings(Svg(View), "marker-label").Pairs, 0);

  Load(CrowdedReport());
  const std::vector<TElement> E = Svg(View);
  const std::vector<TElement> Marks = ClosestMarks(E);
  const std::vector<TLabelRead> Labels = MarkerLabels(E);
  ASSERT_EQ(Marks.size(), 8u);
  ASSERT_EQ(Labels.size(), 8u);
  std::vector<std::pair<TPoint, TPoint>> Leaders;
  for (const TElement& L : E)
    if (L.Class() == "marker-leader")
      Leaders.push_back(L.Ends());
  int Away = 0;
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    const std::string Name = "CROWD-" + std::to_string(i + 1) + "  SF ";
    EXPECT_EQ(Labels[i].Text.substr(0, Name.size()), Name);
    const TPoint Mark = MiddleOf(Marks[i]);
    double Reach = 0;
    for (const TPoint& P : Marks[i].Points())
      Reach = std::max(Reach, std::hypot(P.X - Mark.X, P.Y - Mark.Y));
    const double Capital = Labels[i].Box.Height() / 2;
    if (Distance(Mark, Labels[i].Box) <= 2 * Reach + Capital)
      continue;
    ++Away;
    const bool Joined = std::any_of(Leaders.begin(), Leaders.end(), [&](const std::pair<TPoint, TPoint>& Leader) {
      return std::hypot(Leader.first.X - Mark.X, Leader.first.Y - Mark.Y) <= 2 * Reach &&
             Distance(Leader.second, Labels[i].Box) < 1e-5;
    });
    EXPECT_TRUE(Joined) << Labels[i].Text << " lies away from its mark without a leader";
  }
  EXPECT_GT(Away, 0);
  ExpectNoLabelsMeet(E, GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Views, MarkerLabelsRead,
                         testing::Values(TLabelCase{"map", TView::Map}, TLabelCase{"ladder", TView::Ladder},
                                         TLabelCase{"sf", TView::Sf}));

TEST_F(VerdictViews, AllIsTheFourViewsAsPagesOfOnePdf) {
  const TVerdict Verdict{&*Scan, TSfLevels{}};
  const std::string Pdf = RenderMap({Map, TView::All, &Verdict}, TMapFormat::Pdf, {1191, 842});
  EXPECT_NE(Pdf.find("/Type /Pages /Kids [3 0 R 5 0 R 7 0 R 9 0 R] /Count 4"), std::string::npos) << Pdf.substr(0, 400);
  // An output of one sheet has no pages to give.
  EXPECT_THROW(RenderMap({Map, TView::All, &Verdict}, TMapFormat::Svg, {1600, 1000}), std::logic_error);
}

std::vector<TElement> OfClass(const std::vector<TElement>& Elements, const std::string& Name, const std::string& Class) {
  std::vector<TElement> Found;
  for (const TElement& E : Elements)
    if (E.Name == Name && E.Class() == Class)
      Found.push_back(E);
  return Found;
}

// At 1025 every well lies between two stations: STOP-1 a quarter of the way from 1000 to 1100 (D
// 112.5, S -6.25, SF 0.95), AMBER-2 likewise (D 122.5, S 27.5, SF 1.29), GREEN-3 halfway from 1000
// to 1050 (D 92.5, S 60, SF 2.85).
TEST_F(VerdictViews, TheMapRingsEachWellsPlaceAtTheCursorsDepth) {
  const std::vector<TElement> E = Svg(TView::Map, {}, 1025);
  std::vector<TElement> Rings;
  for (const TElement& C : OfClass(E, "circle", "cursor"))
    if (C.Get("stroke") != "#ffffff")
      Rings.push_back(C);
  ASSERT_EQ(Rings.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const TWellPoint P = PlaceAtDepth(*Scan, Scan->Wells[i], WellAtDepth(Scan->Wells[i], 1025));
    EXPECT_NEAR(Rings[i].Number("cx"), P.X, 1e-6) << i;
    EXPECT_NEAR(-Rings[i].Number("cy"), P.Y, 1e-6) << i;
  }
  // STOP-1 at bearing 91.25, 112.5 report units out.
  EXPECT_NEAR(Rings[0].Number("cx"), 5.625 * std::cos(1.25 * std::numbers::pi / 180), 1e-6);
  EXPECT_EQ(TextsOf(E, "cursor-label"), (std::vector<std::string>{"STOP-1", "AMBER-2", "GREEN-3"}));
  ExpectNoLabelsMeet(E, "map");
}

TEST_F(VerdictViews, TheChartsDrawALineAtTheCursorsDepthWithARingWhereEachWellMeetsIt) {
  struct TCase {
    TView View;
    double At;
    std::size_t Rings;
  };
  // At 1150 STOP-1 alone lies between stations, the second without separation: a distance, no SF.
  for (const TCase Case : {TCase{TView::Ladder, 1025, 3}, {TView::Sf, 1025, 3}, {TView::Ladder, 1150, 1},
                           {TView::Sf, 1150, 0}}) {
    const std::vector<TElement> E = Svg(Case.View, {}, Case.At);
    const std::vector<TElement> Lines = OfClass(E, "line", "cursor");
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0].Get("x1"), Lines[0].Get("x2"));
    const std::vector<TElement> Rings = OfClass(E, "circle", "cursor");
    EXPECT_EQ(Rings.size(), Case.Rings) << Case.At;
    for (const TElement& Ring : Rings)
      EXPECT_EQ(Ring.Get("cx"), Lines[0].Get("x1"));
    EXPECT_EQ(TextsOf(E, "cursor-label"), std::vector<std::string>{FormatHundredths(Case.At)});
  }
  // On the SF plot, SF 0 to 4 over the frame from 12 to 90: GREEN-3's ring at 2.85.
  const std::vector<TElement> Rings = OfClass(Svg(TView::Sf, {}, 1025), "circle", "cursor");
  EXPECT_NEAR(-Rings[2].Number("cy"), 12 + 78 * (92.5 / 32.5) / 4, 1e-6);
  // Beyond the depths the chart shows: no line, the readout still beside it.
  const std::vector<TElement> Beyond = Svg(TView::Ladder, {}, 5000);
  EXPECT_TRUE(OfClass(Beyond, "line", "cursor").empty());
  EXPECT_FALSE(TextsOf(Beyond, "readout").empty());
}

TEST_F(VerdictViews, EveryViewHasTheReadoutPanelTheSmallestSfFirstInTheBandsColours) {
  // The report's order backwards, so that the readout's order is not the report's.
  std::reverse(Scan->Wells.begin(), Scan->Wells.end());
  for (const TView View : {TView::Map, TView::Ladder, TView::Sf, TView::Table}) {
    std::vector<std::pair<std::string, std::string>> Readout;
    for (const TElement& T : OfClass(Svg(View, {}, 1025), "text", "readout"))
      Readout.push_back({T.Text, T.Get("fill")});
    EXPECT_EQ(Readout, (std::vector<std::pair<std::string, std::string>>{
                           {"Depth cursor", "#000000"},
                           {"at 1025.00", "#000000"},
                           // What lies ahead over all wells, a line too wide going on in another.
                           {"Ahead", "#000000"},
                           {"caution already (AMBER-2, STOP-1),", "#000000"},
                           {"  next none in the report", "#000000"},
                           {"stop already (STOP-1),", "#000000"},
                           {"  next none in the report", "#000000"},
                           {"SF 0.95", "#d21e1e"},
                           {"STOP-1", "#d21e1e"},
                           {"D 112.50   S -6.25   91.25\xB0", "#5a5a5a"},
                           {"stop already", "#000000"},
                           {"SF 1.29", "#f0af00"},
                           {"AMBER-2", "#f0af00"},
                           {"D 122.50   S 27.50   181.25\xB0", "#5a5a5a"},
                           {"caution already", "#000000"},
                           {"SF 2.85", "#28963c"},
                           {"GREEN-3", "#28963c"},
                           {"D 92.50   S 60.00   272.50\xB0", "#5a5a5a"}}));
    // Without a cursor, none of it.
    const std::vector<TElement> Plain = Svg(View);
    EXPECT_TRUE(TextsOf(Plain, "readout").empty());
    EXPECT_TRUE(OfClass(Plain, "circle", "cursor").empty() && OfClass(Plain, "line", "cursor").empty());
  }
}

// A distance rule, not the SF, putting a well in the stop band: its row in the readout is red, and
// its line under the figures says why, after what lies ahead, as the labels say it.
struct TReadoutRow {
  std::string Fill, Last;  // the name's colour; the line after the figures, or none
  bool operator==(const TReadoutRow&) const = default;
};
void PrintTo(const TReadoutRow& Row, std::ostream* Out) { *Out << Row.Fill << " \"" << Row.Last << "\""; }

TEST_F(VerdictViews, TheReadoutsRowSaysWhereADistanceRulePutsAWellInTheStopBand) {
  using TRow = TReadoutRow;
  const struct TCase {
    double At, Below;
    std::map<std::string, TRow> Rows;
  } Cases[] = {
      // At 1025 the distances are 112.50 (STOP-1, SF 0.95), 122.50 (AMBER-2, SF 1.29), 92.50
      // (GREEN-3, SF 2.85).
      {1025, 100,
       {{"STOP-1", {"#d21e1e", "stop already"}},
        {"AMBER-2", {"#f0af00", "caution already"}},
        {"GREEN-3", {"#d21e1e", "stop already; stop: distance"}}}},
      // Stop by its SF already, STOP-1 is not stop by the distance.
      {1025, 150,
       {{"STOP-1", {"#d21e1e", "stop already"}},
        {"AMBER-2", {"#d21e1e", "stop already; stop: distance"}},
        {"GREEN-3", {"#d21e1e", "stop already; stop: distance"}}}},
      // At 1150 STOP-1 has no SF, at a distance of 175.00; the others end at 1100, no station there
      // to judge.
      {1150, 200,
       {{"STOP-1", {"#d21e1e", "stop already; stop: distance"}},
        {"AMBER-2", {"#969696", ""}},
        {"GREEN-3", {"#969696", ""}}}},
      {1150, 170, {{"STOP-1", {"#969696", ""}}, {"AMBER-2", {"#969696", ""}}, {"GREEN-3", {"#969696", ""}}}},
  };
  for (const TCase& Case : Cases) {
    TRules Rules;
    Rules.Distances.push_back({Case.Below, std::nullopt, std::nullopt});
    const TVerdict Verdict{&*Scan, TSfLevels{}, Case.At, &Rules};
    const std::vector<TElement> Texts =
        OfClass(ReadSvgElements(RenderMap({Map, TView::Sf, &Verdict}, TMapFormat::Svg, {1600, 1000})), "text",
                "readout");
    std::map<std::string, TRow> Rows;
    for (std::size_t j = 0; j + 1 < Texts.size(); ++j) {
      if (std::none_of(Scan->Wells.begin(), Scan->Wells.end(),
                       [&](const TScanWell& Well) { return Well.Names.Short == Texts[j].Text; }))
        continue;
      // After the name its figures, then the row's last line unless the next well's SF follows.
      const std::string After = j + 2 < Texts.size() ? Texts[j + 2].Text : "";
      const bool Last = !After.empty() && !After.starts_with("SF ") && After != "-" && After != "no SF";
      Rows[Texts[j].Text] = {Texts[j].Get("fill"), Last ? After : ""};
    }
    EXPECT_EQ(Rows, Case.Rows) << Case.At << ", distance < " << Case.Below;
  }
}

// The names a rules file and the command line give are UTF-8, the painters' texts Windows-1252:
// every view draws them as they were written, in the title block, the legends and the readout.
TEST_F(VerdictViews, TheRulesAndTheLevelsNamesAreDrawnAsTheFileWritesThem) {
  TRules Rules;
  Rules.Name = "Nordsj\xC3\xB8 2026";
  Rules.File = "nordsj\xC3\xB8.toml";
  Rules.Levels = {{1.0, 1.5}, {"Stopp (\xC3\x98)", "caution"}};
  Rules.Distances.push_back({100, std::nullopt, std::nullopt});
  const TAgainst Against{&*Scan, "plan \xC3\xB8.txt", "", ""};
  const TVerdict Verdict{&*Scan, Rules.Levels, 1025, &Rules, &Against};
  const struct {
    TView View;
    const char* Class;
    std::string Text;
  } Cases[] = {
      // Read back from the SVG's UTF-8 into the painters' Windows-1252, as the names were drawn.
      {TView::Map, "title", "Nordsj\xF8 2026 (nordsj\xF8.toml: Stopp (\xD8) <"},
      {TView::Map, "title", "plan \xF8.txt"},
      {TView::Map, "legend", "below 1.00: Stopp (\xD8)"},
      {TView::Map, "readout", "Stopp (\xD8) already; stop: distance"},
      {TView::Sf, "title", "Nordsj\xF8 2026 (nordsj\xF8.toml:"},
      {TView::Sf, "title", "Stopp (\xD8) < 1.00,"},
      {TView::Sf, "legend", "distance < 100: Stopp (\xD8)"},
      {TView::Sf, "legend", "plan \xF8.txt, the older report"},
      {TView::Sf, "readout", "Stopp (\xD8) already (STOP-1, GREEN-3),"},
      {TView::Ladder, "legend", "plan \xF8.txt, the older report"},
      {TView::Table, "readout", "Stopp (\xD8) already; stop: distance"},
  };
  for (const auto& Case : Cases) {
    const std::vector<std::string> Texts =
        TextsOf(ReadSvgElements(RenderMap({Map, Case.View, &Verdict}, TMapFormat::Svg, {1600, 1000})), Case.Class);
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), Case.Text), Texts.end())
        << static_cast<int>(Case.View) << " " << Case.Class << ": " << Case.Text << " in "
        << testing::PrintToString(Texts);
  }
}

TEST(ReadReportHeader, TheDateTheWholeWellAndTheDistanceHeadingsUnit) {
  TTempDir Dir;
  const struct {
    std::string Text;
    TReportHeader Header;
  } Cases[] = {
      {ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"),
       {"2026-11-30 14:02", "NP-04  (Ref: Slot 04 / Wellpath NP-04 Plan 3)", "ft"}},
      {"Report\r\n   MD    Dist (m) Sep (m)\r\n", {"", "", "m"}},
      {"Report\r\n   MD    Dist (\r\n", {"", "", ""}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nDate:              2027-01-02\r\n", {"2027-01-02", "", ""}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nUpdated:           2027-01-02  Time: 10:00\r\n", {"", "", ""}},
      {Report(), {"", "NS7-A12", ""}},
  };
  for (const auto& [Text, Header] : Cases) {
    WriteBytes(Dir / "r.txt", Text);
    const TReportHeader Read = ReadReportHeader(Dir / "r.txt");
    EXPECT_EQ(Read.Time, Header.Time) << Text.substr(0, 40);
    EXPECT_EQ(Read.Well, Header.Well) << Text.substr(0, 40);
    EXPECT_EQ(Read.Unit, Header.Unit) << Text.substr(0, 40);
  }
}

// Distances no axis can step through: the ladder draws them at its edges, and says so, as the SF
// plot says of SFs above its top.
TEST_F(VerdictViews, TheLadderSaysWhereItDrawsValuesAtItsEdges) {
  for (const std::string& Text : TextsOf(Svg(TView::Ladder), "axis-label"))
    EXPECT_EQ(Text.find("drawn at the"), std::string::npos) << Text;
  Scan->Wells[0].Stations[0].Distance = 1e308;
  Scan->Wells[1].Stations[0].Distance = -1e308;
  const std::vector<std::string> Labels = TextsOf(Svg(TView::Ladder), "axis-label");
  EXPECT_EQ(std::count(Labels.begin(), Labels.end(),
                       "Distance above 1.0 drawn at the top edge; below 0.0 drawn at the bottom edge"),
            1)
      << testing::PrintToString(Labels);
}

TEST_F(VerdictViews, TheAxesAndTheScaleBarSayTheReportsUnitOrReportUnits) {
  EXPECT_EQ(TextsOf(Svg(TView::Sf), "axis-label").front(), "Reference depth (report units)");
  EXPECT_EQ(TextsOf(Svg(TView::Map), "scale-bar").back(), "report units (1 plot unit = 20)");
  Scan->Unit = "m";
  const std::vector<std::string> Titles = TextsOf(Svg(TView::Ladder), "axis-label");
  ASSERT_GE(Titles.size(), 2u);
  EXPECT_EQ(Titles[0], "Reference depth (m)");
  EXPECT_EQ(Titles[1], "Centre-to-centre distance (m); lighter: distance - separation, where the regions would touch");
  EXPECT_EQ(TextsOf(Svg(TView::Map), "scale-bar").back(), "m (1 plot unit = 20 m)");
}

// The title block and legends of a view, with their places and sizes.
std::vector<std::string> PanelOf(const std::vector<TElement>& Elements) {
  std::vector<std::string> Panel;
  for (const TElement& E : Elements)
    if (E.Name == "text" && (E.Class() == "title" || E.Class() == "legend" || E.Class() == "legend-note"))
      Panel.push_back(E.Text + " at " + E.Get("x") + "," + E.Get("y") + " size " + E.Get("font-size"));
  return Panel;
}

TEST_F(VerdictViews, AZoomedViewChangesItsDrawingAreaAloneAndCutsItAtItsFrame) {
  const struct {
    TView View;
    TDrawingZoom Zoom;
    const char* Inside;  // a class of what the area holds
  } Cases[] = {
      {TView::Map, {{3, -2, 4}, {}}, "trace"},
      {TView::Ladder, {{}, {TSpan{1020, 1080}, std::nullopt}}, "curve"},
      {TView::Sf, {{}, {std::nullopt, TSpan{0.5, 1.3}}}, "curve"},
      {TView::Table, {{1.6, -30, -20}, {}}, "table"},
  };
  for (const auto& Case : Cases) {
    const std::vector<TElement> Whole = Svg(Case.View), Zoomed = Svg(Case.View, Case.Zoom);
    EXPECT_FALSE(PanelOf(Whole).empty());
    EXPECT_EQ(PanelOf(Zoomed), PanelOf(Whole)) << static_cast<int>(Case.View);
    int Inside = 0;
    for (const TElement& E : Zoomed)
      if (E.Class() == Case.Inside) {
        ++Inside;
        EXPECT_NE(E.Get("clip-path"), "") << static_cast<int>(Case.View) << ": " << E.Name << " " << E.Text;
      }
    EXPECT_GT(Inside, 0) << static_cast<int>(Case.View);
    for (const TElement& E : Whole)
      EXPECT_EQ(E.Get("clip-path") != "", E.Class() == "nogo" || E.Class() == "nogo-area") << E.Class();
  }
}

TEST_F(VerdictViews, AChartAtARangeHasThatRangesTicksAndShowsWhatLiesInIt) {
  const std::vector<TElement> E = Svg(TView::Sf, {{}, {TSpan{990, 1090}, TSpan{0.5, 1.3}}});
  EXPECT_EQ(TextsOf(E, "axis-label"),
            (std::vector<std::string>{"Reference depth (report units)",
                                      "Separation factor: distance / (distance - separation)", "1000", "1020", "1040",
                                      "1060", "1080", "0.6", "0.8", "1.0", "1.2"}));
  // The level inside the values shown, and the closest approaches inside the depths and values.
  EXPECT_EQ(TextsOf(E, "level-label"), std::vector<std::string>{"SF 1.00"});
  std::vector<std::string> Labels;
  for (const TLabelRead& Label : MarkerLabels(E))
    Labels.push_back(Label.Text);
  EXPECT_EQ(Labels, (std::vector<std::string>{"STOP-1  SF 0.80 @ 1000", "AMBER-2  SF 1.20 @ 1000"}));
  EXPECT_EQ(ClosestMarks(E).size(), 2u);
  // The stop band from the bottom up to the level, the caution band above it.
  std::vector<std::string> Bands;
  for (const TElement& B : E)
    if (B.Class() == "band")
      Bands.push_back(B.Get("fill"));
  EXPECT_EQ(Bands, (std::vector<std::string>{"#d21e1e", "#f0af00"}));
}

// The zoomed map's scale bar stays in its corner, as long as before within the round lengths' step,
// and says the length it is drawn at.
TEST_F(VerdictViews, AZoomedMapsScaleBarTellsItsLength) {
  const auto Bar = [](const std::vector<TElement>& Elements) {
    for (const TElement& E : Elements)
      if (E.Name == "line" && E.Class() == "scale-bar")
        return std::pair{E.Number("x2") - E.Number("x1"), E.Number("x1")};
    return std::pair{0.0, 0.0};
  };
  const std::vector<TElement> Whole = Svg(TView::Map);
  for (const double Scale : {1.7, 3.0, 11.0, 0.4}) {
    const std::vector<TElement> Zoomed = Svg(TView::Map, {{Scale, 1, -2}, {}});
    const std::vector<std::string> Texts = TextsOf(Zoomed, "scale-bar");
    ASSERT_EQ(Texts.size(), 3u);
    EXPECT_NEAR(Bar(Zoomed).first, std::stod(Texts[1]) / ReportUnitsPerPlotUnit * Scale, 1e-9) << Scale;
    EXPECT_NEAR(Bar(Zoomed).second, Bar(Whole).second, 1e-9) << Scale;
    const double Ratio = Bar(Zoomed).first / Bar(Whole).first;
    EXPECT_TRUE(Ratio > 1 / 1.6 && Ratio < 1.6) << Scale << ": " << Texts[1];
  }
}

}  // namespace
