// The map window's views, without a window: what a report and a CIR file offer, which view is
// shown, and each view's own zoom, kept when the file is read again.
#include <gtest/gtest.h>

#include "map/window/ViewTabs.h"

namespace {

// One zoom of the sheet's area and one of a chart's depths, so that a mix-up between views shows
// in the comparisons.
const TDrawingZoom Twice{{2, 10, -5}, {}};
const TDrawingZoom Deeper{{1, 0, 0}, {TSpan{100, 200}, std::nullopt}};

TEST(ViewTabs, AReportOffersFourViewsACirFileTheMapAlone) {
  const struct {
    bool FromReport;
    std::vector<TView> Views;
  } Cases[] = {{true, {TView::Map, TView::Ladder, TView::Sf, TView::Table}}, {false, {TView::Map}}};
  for (const auto& Case : Cases) {
    TViewTabs Tabs(Case.FromReport);
    EXPECT_EQ(Tabs.Views(), Case.Views);
    EXPECT_EQ(Tabs.Shown(), TView::Map);
    // Show answers whether the view is on offer. When it is not, the view shown before stays, here
    // the map.
    EXPECT_EQ(Tabs.Show(TView::Sf), Case.FromReport);
    EXPECT_EQ(Tabs.Shown(), Case.FromReport ? TView::Sf : TView::Map);
    // A report does not offer it either: All is a name for --view, never a tab.
    EXPECT_FALSE(Tabs.Show(TView::All));
  }
  std::string Names;
  const TViewTabs Report(true);
  for (const TView View : Report.Views())
    Names += std::string(KindOf(View).Tab) + " ";
  EXPECT_EQ(Names, "Map Ladder SF Table ");
}

// The names --view takes and the tabs' come from the views' rows, both ways.
TEST(ViewKinds, EachRowNamesItsViewBothWays) {
  const struct {
    TView View;
    const char* Name;
    bool NeedsReport;
  } Cases[] = {{TView::Map, "map", false},
               {TView::Ladder, "ladder", true},
               {TView::Sf, "sf", true},
               {TView::Table, "table", true},
               {TView::All, "all", true}};
  for (const auto& Case : Cases) {
    EXPECT_EQ(ViewOf(Case.Name), std::optional(Case.View)) << Case.Name;
    EXPECT_EQ(ViewName(Case.View), Case.Name);
    EXPECT_EQ(NeedsReport(Case.View), Case.NeedsReport) << Case.Name;
  }
  // Names are matched with their case.
  EXPECT_EQ(ViewOf("Map"), std::nullopt);
  EXPECT_EQ(ViewNamesText(), "map, ladder, sf, table or all");
  // All has a name but no tab row, so KindOf may only be asked about the four views that have
  // tabs.
  EXPECT_THROW(KindOf(TView::All), std::logic_error);
}

TEST(ViewTabs, EachViewKeepsItsOwnZoom) {
  TViewTabs Tabs(true);
  // SetZoom applies to the view shown at that moment, here the map, so the order of Show and
  // SetZoom matters throughout this test.
  Tabs.SetZoom(Twice);
  Tabs.Show(TView::Ladder);
  EXPECT_TRUE(Tabs.Zoom() == TDrawingZoom{});
  Tabs.SetZoom(Deeper);
  Tabs.Show(TView::Map);
  EXPECT_TRUE(Tabs.Zoom() == Twice);
  Tabs.Show(TView::Ladder);
  EXPECT_TRUE(Tabs.Zoom() == Deeper);
}

TEST(ViewTabs, AFileThatTurnsIntoACirFileFallsBackToTheMapAndBack) {
  TViewTabs Tabs(true);
  Tabs.Show(TView::Table);
  // The table's zoom has to outlast the time the table is not on offer, as the last check shows.
  Tabs.SetZoom(Twice);
  Tabs.Offer(false);
  EXPECT_EQ(Tabs.Views(), std::vector{TView::Map});
  EXPECT_EQ(Tabs.Shown(), TView::Map);
  Tabs.Offer(true);
  // Offering the views again does not return to the table by itself; the map stays until another
  // view is picked.
  EXPECT_EQ(Tabs.Shown(), TView::Map);
  ASSERT_TRUE(Tabs.Show(TView::Table));
  EXPECT_TRUE(Tabs.Zoom() == Twice);
}

}  // namespace
