// What lies ahead of a depth, on wells solved by hand: crossings inside a segment, on a station, at
// a step, after a gap, on depths that turn back, under a distance rule; and the ahead line.
#include <gtest/gtest.h>

#include "verdict/Ahead.h"
#include "support/ChainRows.h"

namespace {

TScan ScanOf(const std::vector<TRow>& Rows) {
  TWellChain Chain;
  AddWell(Chain, "W", Rows);
  return ScanChain(Chain.Root(), 20);
}

constexpr TAhead None{};
constexpr TAhead Already{TAheadKind::Already, 0};
constexpr TAhead At(double Depth) { return {TAheadKind::At, Depth}; }

struct TAheadCase {
  const char* What;
  std::vector<TRow> Rows;
  double Z;
  std::vector<TDistanceRule> Distances;
  TAhead Stop, Caution;
};

// SF = D / (D - S). With D 100 the SF is 1.5 at S 33.33 and 1 at S 0; levels 1.0 and 1.5.
TEST(WellAhead, CrossingsSolvedByHand) {
  const TAheadCase Cases[] = {
      // S 40 to 20 over 1000 to 1300: (1.5 - 1) 100 = 1.5 S at S 33.33, a third of the way.
      {"inside a segment", {{1000, 0, 100, 40}, {1300, 0, 100, 20}}, 1000, {}, None, At(1100)},
      {"inside a segment, from between two stations", {{1000, 0, 100, 40}, {1300, 0, 100, 20}}, 1050, {}, None,
       At(1100)},
      // SF 2, then exactly 1.5 (D 90, S 30) at 1100, then 1.25: the crossing is the station.
      {"on a station", {{1000, 0, 100, 50}, {1100, 0, 90, 30}, {1200, 0, 100, 20}}, 1000, {}, None, At(1100)},
      {"a segment touching the level", {{1000, 0, 100, 50}, {1100, 0, 90, 30}, {1200, 0, 100, 50}}, 1000, {}, None,
       None},
      {"an equal-depth step", {{1000, 0, 100, 50}, {1100, 0, 100, 50}, {1100, 0, 100, 20}, {1200, 0, 100, 20}}, 1050,
       {}, None, At(1100)},
      // S 10 to -10: SF 1 where S is 0, halfway; SF 1.11 at Z is below caution already.
      {"stop inside a segment, caution already", {{1000, 0, 100, 10}, {1100, 0, 100, -10}}, 1000, {}, At(1050),
       Already},
      {"already below caution between stations", {{1000, 0, 100, 20}, {1100, 0, 100, 20}}, 1050, {}, None, Already},
      {"already below stop is below caution", {{1000, 0, 100, -10}, {1100, 0, 100, 50}}, 1000, {}, Already, Already},
      // Nothing is interpolated across the blank: the first station after it is below caution.
      {"a gap without SF before the crossing", {{1000, 0, 100, 50}, {1100, 0, 100, Blank}, {1200, 0, 100, 20}}, 1000,
       {}, None, At(1200)},
      {"a gap at Z itself", {{1000, 0, 100, Blank}, {1100, 0, 100, 20}}, 1050, {}, None, At(1100)},
      {"a well starting below Z already below the level", {{1000, 0, 100, 20}, {1100, 0, 100, 50}}, 900, {}, None,
       At(1000)},
      {"a well starting below Z, crossing later", {{1000, 0, 100, 40}, {1300, 0, 100, 20}}, 900, {}, None, At(1100)},
      // 1100 is held going down to 1300; coming back up, S 40 to 20 crosses a third of the way: 1200.
      {"depths that turn back", {{1000, 0, 100, 40}, {1300, 0, 100, 40}, {1000, 0, 100, 20}}, 1100, {}, None,
       At(1200)},
      {"depths that turn back, crossing above Z", {{1000, 0, 100, 40}, {1300, 0, 100, 40}, {1000, 0, 100, 20}}, 1250,
       {}, None, None},
      // D 120 to 60 and S 48 to 12 over 1000 to 1300: caution halfway (60 = 1.5 x 40 at D 90, S 30);
      // D is under 100 from a third of the way.
      {"a distance rule shallower than the SF's crossing", {{1000, 0, 120, 48}, {1300, 0, 60, 12}}, 1000,
       {{100, std::nullopt, std::nullopt}}, At(1100), At(1100)},
      {"a distance rule from a depth on", {{1000, 0, 120, 48}, {1300, 0, 60, 12}}, 1000, {{100, 1200, std::nullopt}},
       At(1200), At(1150)},
      {"a distance rule above a depth, deeper than it", {{1000, 0, 120, 48}, {1300, 0, 60, 12}}, 1000,
       {{100, std::nullopt, 1050}}, None, At(1150)},
      {"a distance rule across a gap", {{1000, 0, 120, 48}, {1300, 0, 60, Blank}}, 1000, {{100, std::nullopt, std::nullopt}},
       At(1100), At(1100)},
      {"under a distance rule at Z already", {{1000, 0, 120, 48}, {1300, 0, 60, 12}}, 1250,
       {{100, std::nullopt, std::nullopt}}, Already, Already},
      {"none", {{1000, 0, 100, 50}, {1100, 0, 100, 50}}, 1000, {}, None, None},
      {"a well ending before Z", {{1000, 0, 100, 20}, {1100, 0, 100, -10}}, 1200, {{150, std::nullopt, std::nullopt}},
       None, None},
  };
  for (const TAheadCase& Case : Cases) {
    const TScan Scan = ScanOf(Case.Rows);
    const std::vector<TAhead> Ahead = WellAhead(Scan.Wells.at(0), Case.Z, {TSfLevels{}, Case.Distances});
    ASSERT_EQ(Ahead.size(), 2u) << Case.What;
    const TAhead* Expected[] = {&Case.Stop, &Case.Caution};
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(Ahead[k].Kind, Expected[k]->Kind) << Case.What << ", level " << k;
      EXPECT_NEAR(Ahead[k].Depth, Expected[k]->Depth, 1e-9) << Case.What << ", level " << k;
    }
  }
}

TEST(WellAhead, TheMiddleOfThreeLevels) {
  // S 40 to 20 over 1000 to 1300: SF 1.25 (S 20) at the end only; the middle level 1.4 at S 28.57.
  const TScan Scan = ScanOf({{1000, 0, 100, 40}, {1300, 0, 100, 20}});
  const std::vector<TAhead> Ahead = WellAhead(Scan.Wells.at(0), 1000, {TSfLevels{{1.0, 1.4, 1.5}}, {}});
  ASSERT_EQ(Ahead.size(), 3u);
  EXPECT_EQ(Ahead[0], None);
  EXPECT_EQ(Ahead[1].Kind, TAheadKind::At);
  // 0.4 D = 1.4 S: S = 200 / 7, (40 - 200 / 7) / 20 of the way.
  EXPECT_NEAR(Ahead[1].Depth, 1000 + 300 * (40 - 200.0 / 7) / 20, 1e-9);
  EXPECT_NEAR(Ahead[2].Depth, 1100, 1e-9);
}

TScan ThreeWells() {
  TWellChain Chain;
  // Below caution at 1750; S 10 to -10 crosses stop halfway to 2060.20.
  AddWell(Chain, "ALPHA-1 (Offset Design: ALPHA-1 Plan 2)", {{1750, 0, 100, 10}, {2060.2, 0, 100, -10}});
  // S 40 to 20 crosses caution a third of the way to 2117.20.
  AddWell(Chain, "BRAVO-2", {{1750, 0, 100, 40}, {2117.2, 0, 100, 20}});
  AddWell(Chain, "D\xC4LE-10", {{1700, 0, 100, 20}, {1800, 0, 100, 20}});
  return ScanChain(Chain.Root(), 20);
}

TEST(AheadLine, EachLevelFromTheLastDown) {
  const TScan Scan = ThreeWells();
  const TSfLevels Levels;
  const struct {
    const char* What;
    double Z;
    const char* Line;
  } Cases[] = {
      {"already and next", 1750,
       "Ahead of 1750.00: caution already (ALPHA-1, D\xC3\x84LE-10), next at 1872.40 (BRAVO-2, 122.40 deeper); "
       "stop at 1905.10 (ALPHA-1, 155.10 deeper)"},
      {"beyond every well", 2200, "Ahead of 2200.00: caution none in the report; stop none in the report"},
      // Past BRAVO-2's crossing and DÄLE-10's end: ALPHA-1 alone, below caution.
      {"already, none next", 1950, "Ahead of 1950.00: caution already (ALPHA-1, BRAVO-2), next none in the report; "
                                   "stop already (ALPHA-1), next none in the report"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(AheadLine(Scan, Case.Z, Levels, ScanAhead(Scan, Case.Z, SameRules(Scan, {Levels, {}}))), Case.Line)
        << Case.What;
}

TEST(WellAheadText, HowFarEachCrossingIs) {
  const TScan Scan = ThreeWells();
  const TSfLevels Levels;
  const struct {
    double Z;
    std::size_t Well;
    const char* Text;
  } Cases[] = {
      {1750, 0, "caution already, stop in 155 ft"},
      {1750, 1, "caution in 122 ft"},
      {1750, 2, "caution already"},
      {1950, 0, "stop already"},
      {2200, 0, ""},
      // 0.6 below Z: rounded to 1; 0.4: under 1.
      {1905.1 - 0.6, 0, "caution already, stop in 1 ft"},
      {1905.1 - 0.4, 0, "caution already, stop in under 1 ft"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(WellAheadText(WellAhead(Scan.Wells[Case.Well], Case.Z, {Levels, {}}), Case.Z, Levels, "ft"), Case.Text)
        << Case.Z << " " << Case.Well;
}

TEST(AheadLine, ATieNamesTheFirstWellInReportOrder) {
  TWellChain Chain;
  AddWell(Chain, "B", {{1000, 0, 100, 40}, {1300, 0, 100, 20}});
  AddWell(Chain, "A", {{1000, 0, 100, 40}, {1300, 0, 100, 20}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  const TSfLevels Levels{{1.5}};
  EXPECT_EQ(AheadLine(Scan, 1000, Levels, ScanAhead(Scan, 1000, SameRules(Scan, {Levels, {}}))),
            "Ahead of 1000.00: stop at 1100.00 (B, 100.00 deeper)");
}

}  // namespace
