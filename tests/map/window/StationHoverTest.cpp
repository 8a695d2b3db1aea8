// What the pointer finds without a window: each view's places in drawing order, the nearest within
// reach (the last drawn on a tie), and what the window tells of it, from a report and a CIR file.
#include <gtest/gtest.h>

#include "map/window/StationHover.h"
#include "support/ChainRows.h"

namespace {

TWindowSource Report() {
  TWellChain Chain;
  // 40 report units out is 2 plot units; 400 out and 400 apart is neither a circle nor a point.
  AddWell(Chain, "A (Offset Design: A1)", {{100, 90, 40, 20}, {200, 90, 400, 400}, {300, 0, 40, Blank}});
  AddWell(Chain, "B", {{150, 180, 40, 40}});
  return TWindowSource(TCirMap{}, ScanChain(Chain.Root(), 20));
}

TEST(HoverTargets, EachViewsPlacesInDrawingOrder) {
  const TWindowSource Source = Report();
  const auto Near = [](const THoverTarget& T, THoverTarget Expected) {
    return T.Kind == Expected.Kind && T.Well == Expected.Well && T.Item == Expected.Item &&
           std::abs(T.X - Expected.X) < 1e-12 && std::abs(T.Y - Expected.Y) < 1e-12;
  };
  const std::vector<THoverTarget> Map = HoverTargets(Source, TView::Map);
  ASSERT_EQ(Map.size(), 3u);
  EXPECT_TRUE(Near(Map[0], {THoverKind::Station, 0, 0, 2, 0}));
  EXPECT_TRUE(Near(Map[1], {THoverKind::Station, 0, 2, 0, 2}));
  EXPECT_TRUE(Near(Map[2], {THoverKind::Station, 1, 0, 0, -2}));
  EXPECT_EQ(HoverTargets(Source, TView::Ladder),
            (std::vector<THoverTarget>{{THoverKind::Station, 0, 0, 100, 40},
                                       {THoverKind::Station, 0, 1, 200, 400},
                                       {THoverKind::Station, 0, 2, 300, 40},
                                       {THoverKind::Station, 1, 0, 150, 40}}));
  // An SF where S is given and below D: A's first station alone.
  EXPECT_EQ(HoverTargets(Source, TView::Sf), (std::vector<THoverTarget>{{THoverKind::Station, 0, 0, 100, 2}}));
  EXPECT_TRUE(HoverTargets(Source, TView::Table).empty());
}

TCirMap CirMap() {
  TCirMap Map;
  Map.Wells.push_back({"A (Offset Design: A1)", {{1, 2, 2.35}, {3, 4, -0.5}}, {{5, 6}, {7, 8}},
                       {{7, 8, 7.08, 8.08, 0, 1700}}});
  Map.Wells.push_back({"B", {}, {{9, 10}}, {}});
  return Map;
}

TEST(HoverTargets, ACirFileOffersItsCirclesCentresThenItsTracePoints) {
  EXPECT_EQ(HoverTargets(TWindowSource(CirMap()), TView::Map),
            (std::vector<THoverTarget>{{THoverKind::Circle, 0, 0, 1, 2},
                                       {THoverKind::Circle, 0, 1, 3, 4},
                                       {THoverKind::Point, 0, 0, 5, 6},
                                       {THoverKind::Point, 0, 1, 7, 8},
                                       {THoverKind::Point, 1, 0, 9, 10}}));
}

TEST(NearestTarget, TheNearestWithinReachTheLastOnATie) {
  const std::vector<THoverTarget> Targets{{THoverKind::Point, 0, 0, 10, 10},
                                          {THoverKind::Point, 0, 1, 14, 10},
                                          {THoverKind::Point, 1, 0, 14, 10},
                                          {THoverKind::Point, 1, 1, 100, 100}};
  const auto Same = [](const THoverTarget& T) { return std::optional<TPoint>({T.X, T.Y}); };
  const struct {
    TPoint Pointer;
    std::optional<std::size_t> Found;
  } Cases[] = {
      {{11, 10}, 0},             // nearer the first
      {{13, 10}, 2},             // two as near: the one drawn last
      {{12, 10}, 2},             // halfway between the first and the pair: the last of the three
      {{10, 16}, 0},             // 6 pixels away: within reach
      {{10, 16.01}, std::nullopt},  // beyond it
      {{50, 50}, std::nullopt},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(NearestTarget(Targets, Same, Case.Pointer, HoverReach), Case.Found) << Case.Pointer.X << " " << Case.Pointer.Y;
  // A target the view does not show is not found, however near.
  const auto NotTheLast = [](const THoverTarget& T) {
    return T.Well == 1 ? std::nullopt : std::optional<TPoint>({T.X, T.Y});
  };
  EXPECT_EQ(NearestTarget(Targets, NotTheLast, {13, 10}, HoverReach), 1u);
}

TEST(HoverText, AStationsReadoutOrWhatTheCirFileHolds) {
  const TWindowSource Source = Report();
  EXPECT_EQ(HoverText(Source, {THoverKind::Station, 0, 2, 0, 2}),
            "A at 300.00: bearing 0.00, distance 40.00, separation no error model, no SF; circle and trace point");
  const TWindowSource Cir(CirMap());
  EXPECT_EQ(HoverText(Cir, {THoverKind::Circle, 0, 0, 1, 2}), "A: no-go circle, radius 47.00 report units");
  EXPECT_EQ(HoverText(Cir, {THoverKind::Circle, 0, 1, 3, 4}), "A: no-go circle, radius -10.00 report units");
  EXPECT_EQ(HoverText(Cir, {THoverKind::Point, 0, 1, 7, 8}), "A: trace point, tic at 1700.00");
  EXPECT_EQ(HoverText(Cir, {THoverKind::Point, 1, 0, 9, 10}), "B: trace point");
}

}  // namespace
