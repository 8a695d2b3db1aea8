// The verdict's views of a small report read back from their SVG: the closest approaches marked in
// their bands' colours on the map and the charts, one curve a well, the levels at their heights,
// no two labels meeting; --view all as the four pages of one PDF; a view zoomed as a window zooms
// it, its drawing area alone changed and cut at its frame, a chart's axes those of its range; the
// depth cursor on every view.
#include <gtest/gtest.h>

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/MapLayout.h"
#include "map/files/MapFiles.h"
#include "map/files/MapSource.h"
#include "paint/PdfPainter.h"
#include "paint/SvgPainter.h"
#include "map/draw/Views.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "verdict/Readout.h"

namespace {

// One SVG element: its name, attributes, text, and the data-name of the well group it is in.
struct TElement {
  std::string Name;
  std::map<std::string, std::string> Attributes;
  std::string Text;
  std::string Well;

  std::string Class() const { return Get("class"); }
  std::string Get(const std::string& Key) const {
    const auto Found = Attributes.find(Key);
    return Found == Attributes.end() ? "" : Found->second;
  }
  double Number(const std::string& Key) const { return std::stod(Get(Key)); }
  std::vector<TPoint> Points() const {
    std::vector<TPoint> Result;
    std::istringstream In(Get("points"));
    std::string Pair;
    while (In >> Pair) {
      const std::size_t Comma = Pair.find(',');
      Result.push_back({std::stod(Pair.substr(0, Comma)), -std::stod(Pair.substr(Comma + 1))});
    }
    return Result;
  }
};

struct TReadBack {
  std::vector<TElement> Elements;
  std::string Well;
  bool InText = false;
};

std::vector<TElement> ReadSvg(const std::string& Svg) {
  TReadBack Back;
  XML_Parser Parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(Parser, &Back);
  XML_SetElementHandler(
      Parser,
      [](void* Data, const XML_Char* Name, const XML_Char** Attributes) {
        auto& B = *static_cast<TReadBack*>(Data);
        TElement E{Name, {}, "", B.Well};
        for (int i = 0; Attributes[i]; i += 2)
          E.Attributes[Attributes[i]] = Attributes[i + 1];
        if (E.Name == "g")
          B.Well = E.Get("data-name");
        B.InText = E.Name == "text";
        B.Elements.push_back(E);
      },
      [](void* Data, const XML_Char*) { static_cast<TReadBack*>(Data)->InText = false; });
  XML_SetCharacterDataHandler(Parser, [](void* Data, const XML_Char* Text, int Length) {
    auto& B = *static_cast<TReadBack*>(Data);
    if (B.InText)
      B.Elements.back().Text.append(Text, static_cast<std::size_t>(Length));
  });
  EXPECT_EQ(XML_Parse(Parser, Svg.data(), static_cast<int>(Svg.size()), 1), XML_STATUS_OK);
  XML_ParserFree(Parser);
  return Back.Elements;
}

// The box a text element covers, as the drawing measured it.
TRect BoxOf(const TElement& Text) {
  const std::string Anchor = Text.Get("text-anchor");
  const TTextStyle Style{Text.Number("font-size") * CapitalShare, {0, 0, 0},
                         Anchor == "middle" ? THorizontal::Centre : Anchor == "end" ? THorizontal::Right
                                                                                    : THorizontal::Left,
                         TVertical::Baseline, Text.Get("font-weight") == "bold" ? TFont::Bold : TFont::Sans};
  return TextBox({Text.Number("x"), -Text.Number("y")}, Text.Text, Style);
}

// Three wells that close in to a stop, a caution and a clear SF, with a blank separation.
std::string Report() {
  const auto Row = [](const char* Depth, const char* Bearing, const char* Distance, const char* Separation) {
    TRowFields F;
    F.RefDepth = Depth;
    F.Bearing = Bearing;
    F.Distance = Distance;
    F.Separation = Separation;
    return DataRow(F);
  };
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
    WriteBytes(Dir / "r.txt", Report());
    std::ostringstream Messages;
    const auto Converted = ConvertReportInMemory(Dir / "r.txt", TBatchOptions{}, Messages, KeepScan(Scan));
    ASSERT_TRUE(Converted) << Messages.str();
    Map = ParseCir(Converted->Cir, "r.txt");
    ASSERT_TRUE(Scan);
    ASSERT_EQ(Scan->Wells.size(), 3u);
  }

  std::vector<TElement> Svg(TView View, const TDrawingZoom& Zoom = {}, std::optional<double> At = std::nullopt) {
    const TVerdict Verdict{&*Scan, TSfLevels{}, At};
    return ReadSvg(RenderMap({Map, View, &Verdict, Zoom}, TMapFormat::Svg, {1600, 1000}));
  }

  TTempDir Dir;
  std::optional<TScan> Scan;
  TCirMap Map;
};

const std::map<std::string, std::string> BandOfWell = {
    {"STOP-1 (Offset Design: S)", "#d21e1e"}, {"AMBER-2", "#f0af00"}, {"GREEN-3", "#28963c"}};

// Diamonds mark the closest approaches: the well they belong to by their place, their band by colour.
std::vector<TElement> Diamonds(const std::vector<TElement>& Elements) {
  std::vector<TElement> Found;
  for (const TElement& E : Elements)
    if (E.Class() == "marker" && E.Points().size() == 4 && E.Points()[0].X == E.Points()[2].X)
      Found.push_back(E);
  return Found;
}

std::vector<std::string> TextsOf(const std::vector<TElement>& Elements, const std::string& Class) {
  std::vector<std::string> Texts;
  for (const TElement& E : Elements)
    if (E.Name == "text" && E.Class() == Class)
      Texts.push_back(E.Text);
  return Texts;
}

void ExpectNoLabelsMeet(const std::vector<TElement>& Elements, const char* View) {
  std::vector<std::pair<TRect, std::string>> Boxes;
  for (const TElement& E : Elements)
    for (const char* Class :
         {"marker-label", "axis-label", "level-label", "well-name", "tic-label", "ring-label", "cursor-label"})
      if (E.Name == "text" && E.Class() == Class)
        Boxes.push_back({BoxOf(E), E.Text});
  for (std::size_t i = 0; i < Boxes.size(); ++i)
    for (std::size_t j = i + 1; j < Boxes.size(); ++j)
      EXPECT_FALSE(Overlap(Boxes[i].first, Boxes[j].first))
          << View << ": \"" << Boxes[i].second << "\" meets \"" << Boxes[j].second << "\"";
}

TEST_F(VerdictViews, TheMapMarksEachClosestApproachInItsBandsColour) {
  const std::vector<TElement> E = Svg(TView::Map);
  const std::vector<TElement> Marks = Diamonds(E);
  ASSERT_EQ(Marks.size(), 3u);
  for (const TElement& Mark : Marks)
    EXPECT_EQ(Mark.Get("fill"), BandOfWell.at(Mark.Well)) << Mark.Well;
  // STOP-1's at 1000: bearing 90, 100 report units out, 5 plot units right of the centre.
  EXPECT_NEAR((Marks[0].Points()[1].X + Marks[0].Points()[3].X) / 2, 5, 1e-9);
  EXPECT_EQ(TextsOf(E, "marker-label"), (std::vector<std::string>{"SF 0.80 @ 1000", "SF 1.20 @ 1000", "SF 2.71 @ 1050"}));
  // The stations in the stop and caution bands: STOP-1 and AMBER-2 at 1000.
  int Squares = 0;
  for (const TElement& M : E)
    if (M.Class() == "marker" && M.Points().size() == 4 && M.Points()[0].Y == M.Points()[1].Y)
      ++Squares;
  EXPECT_EQ(Squares, 2);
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
  std::vector<std::string> Colours;
  for (const TElement& Mark : Diamonds(E))
    Colours.push_back(Mark.Get("fill"));
  EXPECT_EQ(Colours, (std::vector<std::string>{"#d21e1e", "#f0af00", "#28963c"}));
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
  const std::vector<TElement> Marks = Diamonds(E);
  ASSERT_EQ(Marks.size(), 3u);
  // The SVG keeps six decimals of a sheet unit.
  EXPECT_NEAR((Marks[2].Points()[1].Y + Marks[2].Points()[3].Y) / 2, 12 + 78 * (95.0 / 35) / 4, 1e-6);
  ExpectNoLabelsMeet(E, "sf");
}

TEST_F(VerdictViews, TheTableGivesEachWellsFiguresTheSfInItsBandsColour) {
  const std::vector<TElement> E = Svg(TView::Table);
  std::vector<std::pair<std::string, std::string>> Sfs;
  for (const TElement& T : E)
    if (T.Class() == "table" && T.Get("font-weight") == "bold" && T.Text.find('.') != std::string::npos)
      Sfs.push_back({T.Text, T.Get("fill")});
  EXPECT_EQ(Sfs, (std::vector<std::pair<std::string, std::string>>{
                     {"0.80", "#d21e1e"}, {"1.20", "#f0af00"}, {"2.71", "#28963c"}}));
  const std::vector<std::string> Cells = TextsOf(E, "table");
  for (const char* Cell : {"STOP-1", "AMBER-2", "GREEN-3", "100.00", "1050.00", "-25.00"})
    EXPECT_NE(std::find(Cells.begin(), Cells.end(), Cell), Cells.end()) << Cell;
}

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
                           {"SF 0.95", "#d21e1e"},
                           {"STOP-1", "#d21e1e"},
                           {"D 112.50   S -6.25   91.25\xC2\xB0", "#5a5a5a"},
                           {"SF 1.29", "#f0af00"},
                           {"AMBER-2", "#f0af00"},
                           {"D 122.50   S 27.50   181.25\xC2\xB0", "#5a5a5a"},
                           {"SF 2.85", "#28963c"},
                           {"GREEN-3", "#28963c"},
                           {"D 92.50   S 60.00   272.50\xC2\xB0", "#5a5a5a"}}));
    // Without a cursor, none of it.
    const std::vector<TElement> Plain = Svg(View);
    EXPECT_TRUE(TextsOf(Plain, "readout").empty());
    EXPECT_TRUE(OfClass(Plain, "circle", "cursor").empty() && OfClass(Plain, "line", "cursor").empty());
  }
}

TEST(ReportLengthUnit, TheDistanceHeadingsUnit) {
  TTempDir Dir;
  const std::pair<std::string, std::string> Cases[] = {
      {ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"), "ft"},
      {"Report\r\n   MD    Dist (m) Sep (m)\r\n", "m"},
      {"Report\r\n   MD    Dist (\r\n", ""},
      {Report(), ""},
  };
  for (const auto& [Text, Unit] : Cases) {
    WriteBytes(Dir / "r.txt", Text);
    EXPECT_EQ(ReportLengthUnit(Dir / "r.txt"), Unit) << Text.substr(0, 40);
  }
}

TEST_F(VerdictViews, TheAxesSayTheReportsUnitOrReportUnits) {
  EXPECT_EQ(TextsOf(Svg(TView::Sf), "axis-label").front(), "Reference depth (report units)");
  Scan->Unit = "m";
  const std::vector<std::string> Titles = TextsOf(Svg(TView::Ladder), "axis-label");
  ASSERT_GE(Titles.size(), 2u);
  EXPECT_EQ(Titles[0], "Reference depth (m)");
  EXPECT_EQ(Titles[1], "Centre-to-centre distance (m); lighter: distance - separation, where the regions would touch");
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
  EXPECT_EQ(TextsOf(E, "marker-label"), (std::vector<std::string>{"SF 0.80 @ 1000", "SF 1.20 @ 1000"}));
  EXPECT_EQ(Diamonds(E).size(), 2u);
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
