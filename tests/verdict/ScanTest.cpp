// The scan read from a chain and each well's closest approach, on hand-computed stations.
#include <gtest/gtest.h>

#include "verdict/ClosestTable.h"
#include "verdict/Scan.h"
#include "support/ChainRows.h"

namespace {

TEST(ScanChain, SfOnlyWhereTheSeparationIsGivenAndSmallerThanTheDistance) {
  TWellChain Chain;
  // Each row is depth, bearing, distance, separation. SF is distance / (distance - separation), so
  // it exists only while that difference is above zero.
  AddWell(Chain, "ALPHA (Offset Design: ALPHA Plan 1)",
          {{1000, 90, 100, 60}, {1010, 90, 100, Blank}, {1020, 90, 50, 50}, {1030, 90, 40, 45}, {1040, 0, 80, 40}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  ASSERT_EQ(Scan.Wells.size(), 1u);
  const std::vector<TScanStation>& S = Scan.Wells[0].Stations;
  ASSERT_EQ(S.size(), 5u);
  EXPECT_EQ(S[0].Sf, 2.5);                // 100 / 40
  EXPECT_EQ(S[1].Separation, std::nullopt);  // blank
  EXPECT_EQ(S[1].Sf, std::nullopt);
  EXPECT_EQ(S[2].Separation, 50);          // D - S = 0
  EXPECT_EQ(S[2].Sf, std::nullopt);
  EXPECT_EQ(S[3].Sf, std::nullopt);        // D - S < 0
  EXPECT_EQ(S[4].Sf, 2.0);
  // The stations at 1020 and 1030; the blank at 1010 is not counted.
  EXPECT_EQ(Scan.Contradictions, 2u);
  // Bearing 90 at 100 report units, 20 a plot unit: 5 to the right of the centre.
  EXPECT_EQ(S[0].X, 5);
  EXPECT_EQ(S[0].Y, 0);
  // Bearing 0 points up, 80 / 20 = 4 on Y. The tolerance takes the rounding of the trigonometry,
  // while the checks on S[0] are exact and fail on any residue.
  EXPECT_NEAR(S[4].X, 0, 1e-12);
  EXPECT_NEAR(S[4].Y, 4, 1e-12);
  EXPECT_EQ(ShortName(Scan.Wells[0].Name), "ALPHA");
}

// A missing figure is held as a NaN: the figures a report can give, zero, negative or huge, must
// stay figures, and read back as they went in.
TEST(ScanChain, EveryFigureAReportCanGiveIsKeptAndOnlyABlankIsMissing) {
  TWellChain Chain;
  // At 1020 the difference 1e308 + 1e308 overflows to infinity, and 1e308 / infinity gives an SF
  // of 0, which must still count as a figure.
  AddWell(Chain, "W", {{1000, 0, 100, 0}, {1010, 0, 100, -50}, {1020, 0, 1e308, -1e308}, {1030, 0, 0, Blank}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  const std::vector<TScanStation>& S = Scan.Wells.at(0).Stations;
  ASSERT_EQ(S.size(), 4u);
  const std::optional<double> Expected[][2] = {
      {0.0, 1.0}, {-50.0, 100.0 / 150}, {-1e308, 0.0}, {std::nullopt, std::nullopt}};
  for (std::size_t i = 0; i < S.size(); ++i) {
    EXPECT_EQ(std::optional<double>(S[i].Separation), Expected[i][0]) << i;
    EXPECT_EQ(std::optional<double>(S[i].Sf), Expected[i][1]) << i;
    // No expected SF is negative, so -1 can only mean a missing one.
    EXPECT_EQ(S[i].Sf.value_or(-1), Expected[i][1].value_or(-1)) << i;
  }
}

// An empty pair means that no station gives the figure. WithoutSf counts blank and contradicting
// stations together.
struct TClosestRow {
  const char* What;
  std::vector<TRow> Rows;
  double Distance, DistanceDepth;
  std::optional<std::pair<double, double>> Separation, Sf;  // value, depth
  std::size_t WithoutSf;
};

TEST(ClosestOf, SmallestOfEachAtItsFirstStation) {
  // In the first row the SFs are 2.5, 2, 2, 2 and 4, so the smallest is at 1010 though the
  // smallest distance is at 1020: each minimum keeps its own depth. In the second, contradicting
  // stations have no SF yet still give the smallest separation, 290 at 510, and the smallest
  // distance, 280 at 530.
  const TClosestRow Rows[] = {
      {"ties keep the first station",
       {{1000, 0, 100, 60}, {1010, 0, 80, 40}, {1020, 0, 40, 20}, {1030, 0, 120, 60}, {1040, 0, 40, 30}},
       40, 1020, std::pair{20.0, 1020.0}, std::pair{2.0, 1010.0}, 0},
      {"blank and contradicting stations have no SF",
       {{500, 0, 300, Blank}, {510, 0, 290, 290}, {520, 0, 310, 300}, {530, 0, 280, 300}},
       280, 530, std::pair{290.0, 510.0}, std::pair{31.0, 520.0}, 3},
      {"a well of one station", {{720, 0, 240, 193}}, 240, 720, std::pair{193.0, 720.0},
       std::pair{240.0 / 47, 720.0}, 0},
      {"no separation at all", {{700, 0, 10, Blank}, {710, 0, 12, Blank}}, 10, 700, std::nullopt, std::nullopt, 2},
  };
  for (const TClosestRow& Row : Rows) {
    TWellChain Chain;
    AddWell(Chain, "W", Row.Rows);
    const TClosest C = ClosestOf(ScanChain(Chain.Root(), 20).Wells.at(0));
    EXPECT_EQ(C.Distance.Value, Row.Distance) << Row.What;
    EXPECT_EQ(C.Distance.Depth, Row.DistanceDepth) << Row.What;
    // Must hold before C.Separation is dereferenced below; a failure ends the whole test, later
    // rows included.
    ASSERT_EQ(C.Separation.has_value(), Row.Separation.has_value()) << Row.What;
    if (Row.Separation) {
      EXPECT_EQ(C.Separation->Value, Row.Separation->first) << Row.What;
      EXPECT_EQ(C.Separation->Depth, Row.Separation->second) << Row.What;
    }
    ASSERT_EQ(C.Sf.has_value(), Row.Sf.has_value()) << Row.What;
    if (Row.Sf) {
      EXPECT_EQ(C.Sf->Value, Row.Sf->first) << Row.What;
      EXPECT_EQ(C.Sf->Depth, Row.Sf->second) << Row.What;
    }
    EXPECT_EQ(C.WithoutSf, Row.WithoutSf) << Row.What;
  }
}

TEST(ClosestWell, TheSmallestSfOfAllTheFirstOnATie) {
  TWellChain Chain;
  AddWell(Chain, "NONE", {{100, 0, 50, Blank}});
  AddWell(Chain, "FAR", {{100, 0, 100, 90}});      // 10
  AddWell(Chain, "NEAR", {{200, 0, 100, 50}});     // 2
  // Being nearer, 40 against 100, does not win the tie with NEAR.
  AddWell(Chain, "NEAR TOO", {{300, 0, 40, 20}});  // 2
  const TScan Scan = ScanChain(Chain.Root(), 20);
  ASSERT_EQ(Scan.Wells.size(), 4u);
  EXPECT_EQ(Scan.Wells[2].Name, "NEAR");
  // The result is a position that also fits Scan.Wells, here NEAR. NONE has no SF and is passed
  // over, not taken as 0.
  EXPECT_EQ(ClosestWell(ClosestApproaches(Scan)), 2u);
}

struct TClosestLineRow {
  const char* What;
  std::vector<std::pair<std::string, TRow>> Wells;  // each well's one station
  const char* Line;
};

// SFs that print alike name every well that has one, so that the first does not look chosen at
// random; SFs that only round alike below a level stay apart.
TEST(ClosestLine, NamesEveryWellWhoseSmallestSfPrintsAlike) {
  // 74.99 / (74.99 + 25.01) = 0.7499 prints as 0.75 and so joins C's 75 / 100. 14996 / 10000 =
  // 1.4996 would round to 1.50 as well, but it lies below a level, so it prints 1.49 and 1.5004 is
  // not named beside it.
  const TClosestLineRow Rows[] = {
      {"one smallest", {{"A", {600, 0, 100, 50}}, {"B", {700, 0, 100, 60}}}, "Closest: A, SF 2.00 at 600.00"},
      {"0.7499 and 0.7500 print alike",
       {{"A (Offset Design: A Plan 1)", {601.71, 0, 74.99, -25.01}}, {"B", {900, 0, 100, 60}},
        {"C", {1876, 0, 75, -25}}},
       "Closest: A, SF 0.75 at 601.71; C also 0.75 at 1876.00"},
      {"three alike", {{"A", {100, 0, 30, 15}}, {"B", {200, 0, 20, 10}}, {"C", {300, 0, 40, 20}}},
       "Closest: A, SF 2.00 at 100.00; B also 2.00 at 200.00; C also 2.00 at 300.00"},
      {"1.4996 below the level prints 1.49, 1.5004 prints 1.50",
       {{"A", {100, 0, 14996, 4996}}, {"B", {200, 0, 15004, 5004}}}, "Closest: A, SF 1.49 at 100.00"},
      {"no SF", {{"A", {100, 0, 30, Blank}}}, "Closest: no well has an SF"},
  };
  for (const TClosestLineRow& Row : Rows) {
    TWellChain Chain;
    for (const auto& [Name, Station] : Row.Wells)
      AddWell(Chain, Name, {Station});
    const TScan Scan = ScanChain(Chain.Root(), 20);
    // The default TSfLevels supplies the level that the 1.4996 row relies on, so changed defaults
    // can break that row.
    EXPECT_EQ(ClosestLine(Scan, ClosestApproaches(Scan), TSfLevels{}), Row.Line) << Row.What;
  }
}

TEST(ScanChain, AReportWithoutWellpathHasNoWellAndNoClosest) {
  TWellChain Chain;
  // No well was added, so the closest must be nullopt and not position 0.
  const TScan Scan = ScanChain(Chain.Root(), 20);
  EXPECT_TRUE(Scan.Wells.empty());
  EXPECT_EQ(ClosestWell(ClosestApproaches(Scan)), std::nullopt);
}

}  // namespace
