// A crowded pad stays readable: on the generator's closing-in report of 60 wells every view's labels
// keep off one another and off the panel, the panel's texts off one another and no smaller than its
// floor; every stop approach is labelled and what is left out is counted; the legend lists what
// fits and says how many more; the table flows onto pages with their headings, or says which rows a
// single sheet holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ReportGenerator.h"
#include "SvgElements.h"
#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/Views.h"
#include "map/files/MapFiles.h"
#include "support/NoPainter.h"
#include "support/TempDir.h"
#include "verdict/Readout.h"

namespace {

class CrowdedPad : public testing::Test {
protected:
  static void SetUpTestSuite() {
    TTempDir Dir;
    TReportShape Shape;
    Shape.Wells = 60;
    Shape.Stations = 60;
    Shape.ClosingIn = true;
    WriteBytes(Dir / "pad.txt", GenerateReportText(Shape));
    std::ostringstream Messages;
    const auto Converted = ConvertReportInMemory(Dir / "pad.txt", TBatchOptions{}, Messages, KeepScan(Scan_));
    ASSERT_TRUE(Converted) << Messages.str();
    Map_ = ParseCir(Converted->Cir, "pad.txt");
  }

  static std::vector<TElement> Svg(TView View, std::optional<double> At = std::nullopt) {
    const TVerdict Verdict{&*Scan_, TSfLevels{}, At};
    return ReadSvgElements(RenderMap({Map_, View, &Verdict}, TMapFormat::Svg, {1600, 1000}));
  }

  static inline std::optional<TScan> Scan_;
  static inline TCirMap Map_;
};

// The number a text begins with ("14 closest approaches ..."), 0 for none.
std::size_t Leading(const std::string& Text) { return std::strtoul(Text.c_str(), nullptr, 10); }

std::vector<std::string> WithText(const std::vector<TElement>& Elements, const std::string& Class,
                                  const std::string& Part) {
  std::vector<std::string> Found;
  for (const std::string& Text : TextsOf(Elements, Class))
    if (Text.find(Part) != std::string::npos)
      Found.push_back(Text);
  return Found;
}

TEST_F(CrowdedPad, NoLabelMeetsAnotherOrThePanelAndNoPanelTextAnother) {
  for (const TView View : {TView::Map, TView::Ladder, TView::Sf, TView::Table})
    for (const std::optional<double> At : {std::optional<double>(), std::optional<double>(2000)}) {
      SCOPED_TRACE(ViewName(View) + (At ? " at 2000" : ""));
      const std::vector<TElement> E = Svg(View, At);
      EXPECT_EQ(OverlappingLabels(E, AreaLabelClasses), std::vector<std::string>());
      EXPECT_EQ(OverPanels(E), std::vector<std::string>());
      EXPECT_EQ(OverlappingPanelTexts(E), std::vector<std::string>());
      // The panel's floor: no text of the wells' legend under 0.6 of the title block's rows.
      const std::vector<TRect> Panels = PanelsOf(E);
      double Row = 0, Least = INFINITY;
      for (const TElement& T : E)
        if (T.Name == "text" && Overlap(BoxOf(T), Panels.front())) {
          if (T.Text == "Field")
            Row = T.Number("font-size");
          if (T.Class() == "legend" || T.Class() == "legend-note")
            Least = std::min(Least, T.Number("font-size"));
        }
      EXPECT_GE(Least, 0.6 * Row - 1e-6);
    }
}

TEST_F(CrowdedPad, EveryStopApproachIsLabelledAndTheOthersLeftOutAreCounted) {
  const std::vector<TClosest> Closest = ClosestApproaches(*Scan_);
  std::size_t Stops = 0, WithSf = 0;
  for (const TClosest& C : Closest)
    if (C.Sf) {
      ++WithSf;
      Stops += BandOf(C.Sf->Value, TSfLevels{}) == TBand::Stop;
    }
  ASSERT_EQ(Stops, 20u);
  for (const TView View : {TView::Map, TView::Ladder, TView::Sf}) {
    SCOPED_TRACE(ViewName(View));
    const std::vector<TElement> E = Svg(View);
    const std::vector<TLabelRead> Labels = LabelsOf(E, "marker-label");
    std::size_t StopLabels = 0;
    for (const TLabelRead& Label : Labels)
      StopLabels += Label.Text.find("SF 0.") != std::string::npos;
    EXPECT_EQ(StopLabels, Stops);
    const std::vector<std::string> Notes = WithText(E, "left-out-note", "not labelled: see the table");
    const std::size_t Left = Notes.empty() ? 0 : Leading(Notes.front());
    EXPECT_EQ(Labels.size() + Left, WithSf);
    EXPECT_GT(Labels.size(), Stops);  // not only the ones that must be there
  }
}

TEST_F(CrowdedPad, TheLegendListsWhatFitsAndHowManyMore) {
  for (const TView View : {TView::Map, TView::Ladder}) {
    SCOPED_TRACE(ViewName(View));
    const std::vector<TElement> E = Svg(View);
    const std::vector<std::string> Names = TextsOf(E, "legend");
    const std::vector<std::string> More = WithText(E, "legend-note", " more wells");
    ASSERT_EQ(More.size(), 1u);
    // The band legend's rows are legend texts too ("below 1.00: stop").
    const std::size_t Wells = std::count_if(Names.begin(), Names.end(), [](const std::string& Name) {
      return !std::regex_search(Name, std::regex(": (stop|caution|clear|no error model)$"));
    });
    EXPECT_GT(Wells, 10u);
    EXPECT_EQ(Wells + Leading(More.front().substr(4)), 60u) << More.front();
  }
}

// Keeps each page's texts of the table.
class TTablePages : public TNoPainter {
public:
  std::vector<std::vector<std::string>> Pages;
  void Begin(const TRect&) override { Pages.emplace_back(); }
  void NewPage(const TRect&) override { Pages.emplace_back(); }
  bool HasPages() const override { return true; }
  void Text(TPoint, std::string_view Text, const TTextStyle& Style, TRole Role) override {
    if (Role == Role::Table) {
      Pages.back().push_back(std::string(Text));
      Least = std::min(Least, Style.Height);
    }
  }
  double Least = INFINITY;
};

TEST_F(CrowdedPad, TheTableFlowsOntoPagesEachWithItsHeadings) {
  const TVerdict Verdict{&*Scan_, TSfLevels{}};
  for (const TView View : {TView::Table, TView::All}) {
    SCOPED_TRACE(ViewName(View));
    TTablePages Painter;
    DrawViews({Map_, View, &Verdict}, Painter);
    std::erase_if(Painter.Pages, [](const std::vector<std::string>& Texts) { return Texts.empty(); });
    ASSERT_EQ(Painter.Pages.size(), 2u);
    std::size_t Rows = 0;
    for (std::size_t p = 0; p < Painter.Pages.size(); ++p) {
      const std::vector<std::string>& Texts = Painter.Pages[p];
      EXPECT_EQ(std::count(Texts.begin(), Texts.end(), "Well"), 1) << "page " << p + 1;
      EXPECT_EQ(Texts.back().find("Wells "), 0u) << Texts.back();
      EXPECT_NE(Texts.back().find("(page " + std::to_string(p + 1) + " of 2)"), std::string::npos) << Texts.back();
      for (const TScanWell& Well : Scan_->Wells)
        Rows += std::count(Texts.begin(), Texts.end(), Well.Names.Short);
    }
    EXPECT_EQ(Rows, 60u);  // every well once
    // Larger than the 62 lines squeezed into one frame would be.
    EXPECT_GT(Painter.Least, ChartFrame.Height() / (1.8 * 62));
  }
  // A single sheet holds the first page's rows and says so.
  const std::vector<std::string> Held = WithText(Svg(TView::Table), "table", "Wells 1 to ");
  ASSERT_EQ(Held.size(), 1u);
  EXPECT_TRUE(std::regex_match(Held.front(), std::regex("Wells 1 to [0-9]+ of 60; the table's PDF lists them all")))
      << Held.front();
}

}  // namespace
