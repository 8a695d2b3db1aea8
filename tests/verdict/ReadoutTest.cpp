// The readout at a depth and the place at a depth on hand-computed wells, a station's readout, and
// the order the readout lists the wells in.
#include <gtest/gtest.h>

#include <optional>

#include "verdict/Readout.h"
#include "support/ChainRows.h"

namespace {

// Small wells, written as rows of depth, bearing, distance and separation, go into a chain and
// through ScanChain at 20 report units to one plot unit, and the readout functions are asked about
// the scan. WellAtDepth finds the station or pair holding a depth, and PlaceAtDepth turns that
// answer into a point of the plot. ReadingOrder sorts the answers of a whole scan, and
// StationReadout words one station under a well's rules. The tests share no state, and the
// expected SFs rest on SF = D / (D - S).
TScan ScanOf(const std::vector<TRow>& Rows) {
  TWellChain Chain;
  AddWell(Chain, "W", Rows);
  // The chain is destroyed on return while the callers go on reading the scan, so a scan must not
  // refer back into its chain.
  return ScanChain(Chain.Root(), 20);
}

// Station is the index of the station held or, for a depth between two, of the first of the pair.
// An empty Separation or Sf says that none can be told there, which is not the same as 0.
struct TAtRow {
  const char* What;
  std::vector<TRow> Rows;
  double Z;
  THeld Held;
  std::size_t Station;
  double Distance, Bearing;
  std::optional<double> Separation, Sf;
};

// Distance, bearing and separation are interpolated each by itself, and the SF is worked out from
// the results, not from the SFs of the two ends. A quarter of the way along Two that gives 125 /
// 55 = 2.27, where going from 2.5 to 2.0 would give 2.375. An SF is told only if both ends have
// one.
TEST(WellAtDepth, TheFirstHolderInChainOrder) {
  const std::vector<TRow> Two{{1000, 90, 100, 60}, {1100, 100, 200, 100}};
  const TAtRow Rows[] = {
      {"on a station", Two, 1000, THeld::OnStation, 0, 100, 90, 60, 100.0 / 40},
      {"on the last station", Two, 1100, THeld::OnStation, 1, 200, 100, 100, 2.0},
      // A quarter of the way: D 125, S 70, SF 125 / 55.
      {"between two stations", Two, 1025, THeld::Between, 0, 125, 92.5, 70, 125.0 / 55},
      {"above the first station", Two, 999.99, THeld::Nowhere, 0, 0, 0, std::nullopt, std::nullopt},
      {"below the last station", Two, 1100.01, THeld::Nowhere, 0, 0, 0, std::nullopt, std::nullopt},
      {"a blank separation at the first end", {{1000, 0, 100, Blank}, {1100, 0, 200, 100}}, 1050, THeld::Between, 0,
       150, 0, std::nullopt, std::nullopt},
      {"a blank separation at the second end", {{1000, 0, 100, 60}, {1100, 0, 200, Blank}}, 1050, THeld::Between, 0,
       150, 0, std::nullopt, std::nullopt},
      // S 100 at both ends: D - S is 50 halfway, yet the first station has no SF.
      {"D - S = 0 at the first end", {{1000, 0, 100, 100}, {1100, 0, 200, 100}}, 1050, THeld::Between, 0, 150, 0,
       100, std::nullopt},
      {"D - S < 0 at the second end", {{1000, 0, 200, 100}, {1100, 0, 100, 120}}, 1050, THeld::Between, 0, 150, 0,
       110, std::nullopt},
      {"equal depths: the first station of them",
       {{1000, 0, 100, 60}, {1000, 0, 300, 60}, {1100, 0, 200, 60}}, 1000, THeld::OnStation, 0, 100, 0, 60, 2.5},
      {"equal depths: the pair of them is passed over",
       {{1000, 0, 100, 60}, {1000, 0, 300, 60}, {1100, 0, 200, 60}}, 1050, THeld::Between, 1, 250, 0, 60, 250.0 / 190},
      // 1100 lies between the first two before the third station comes.
      {"depths that turn back: the pair before the station",
       {{1000, 0, 100, 60}, {1200, 0, 300, 60}, {1100, 0, 500, 60}}, 1100, THeld::Between, 0, 200, 0, 60,
       200.0 / 140},
      {"depths that turn back: a pair going up", {{1200, 0, 300, 60}, {1000, 0, 100, 60}}, 1150, THeld::Between, 0, 250,
       0, 60, 250.0 / 190},
      {"a bearing pair across north, before it", {{1000, 350, 100, 60}, {1100, 10, 100, 60}}, 1025, THeld::Between, 0,
       100, 355, 60, 2.5},
      {"a bearing pair across north, past it", {{1000, 350, 100, 60}, {1100, 10, 100, 60}}, 1075, THeld::Between, 0,
       100, 5, 60, 2.5},
      {"a bearing pair across north, turning back", {{1000, 10, 100, 60}, {1100, 350, 100, 60}}, 1075,
       THeld::Between, 0, 100, 355, 60, 2.5},
      {"half a turn goes clockwise", {{1000, 0, 100, 60}, {1100, 180, 100, 60}}, 1050, THeld::Between, 0, 100, 90, 60,
       2.5},
  };
  for (const TAtRow& Row : Rows) {
    const TScan Scan = ScanOf(Row.Rows);
    const TWellAtDepth At = WellAtDepth(Scan.Wells.at(0), Row.Z);
    EXPECT_EQ(At.Held, Row.Held) << Row.What;
    // With no holder the zeros in the row only fill its fields, so nothing but Held is compared.
    if (Row.Held == THeld::Nowhere)
      continue;
    EXPECT_EQ(At.Station, Row.Station) << Row.What;
    // Exact comparison works because the depths lie at a quarter, half or three quarters of their
    // segments, fractions a double holds exactly. A row at a third of the way would need
    // EXPECT_NEAR.
    EXPECT_EQ(At.Distance, Row.Distance) << Row.What;
    EXPECT_EQ(At.Bearing, Row.Bearing) << Row.What;
    EXPECT_EQ(At.Separation, Row.Separation) << Row.What;
    EXPECT_EQ(At.Sf, Row.Sf) << Row.What;
  }
}

// The place follows from the interpolated bearing and distance, not from the straight line between
// the two drawn points. That line's middle would lie only 10 cos 10° = 9.85 plot units up, where
// 10 is expected.
TEST(PlaceAtDepth, AcrossNorthTheShorterTurn) {
  // 200 report units at bearings 350 and 10: halfway the well lies straight up, 10 plot units out;
  // the longer turn would put it straight down.
  const TScan Scan = ScanOf({{1000, 350, 200, 60}, {1100, 10, 200, 60}});
  const TWellAtDepth At = WellAtDepth(Scan.Wells[0], 1050);
  ASSERT_EQ(At.Held, THeld::Between);
  // Halfway from 350 by the shorter turn of 20 is 360, which must come back as 0.
  EXPECT_EQ(At.Bearing, 0);
  const TWellPoint P = PlaceAtDepth(Scan, Scan.Wells[0], At);
  EXPECT_NEAR(P.X, 0, 1e-12);
  EXPECT_NEAR(P.Y, 10, 1e-12);
  const TWellPoint North = MapPlace(0, 200, 20);
  // Equal to the last bit: a place between stations has to agree with MapPlace for the same
  // bearing, distance and scale, here 0, 200 and 20.
  EXPECT_EQ(P.X, North.X);
  EXPECT_EQ(P.Y, North.Y);
  // On a station, the station's own place.
  const TWellPoint On = PlaceAtDepth(Scan, Scan.Wells[0], WellAtDepth(Scan.Wells[0], 1100));
  EXPECT_EQ(On.X, Scan.Wells[0].Stations[1].X);
  EXPECT_EQ(On.Y, Scan.Wells[0].Stations[1].Y);
}

// The result holds indexes into the chain, so the order of the AddWell calls below is part of the
// expectation. The SFs at 1000 are 100 / 50 = 2, 40 / 20 = 2 and 100 / 25 = 4; wells without an SF
// follow by distance, 200 before 300.
TEST(ReadingOrder, SmallestSfFirstThenNearestThenTheRest) {
  TWellChain Chain;
  // Its only station is at 2000, so at 1000 it has no place and comes last, although its distance
  // of 10 and SF of 2 would otherwise put it near the front.
  AddWell(Chain, "OUTSIDE", {{2000, 0, 10, 5}});
  AddWell(Chain, "FAR WITHOUT SF", {{1000, 0, 300, Blank}});
  AddWell(Chain, "SF 4", {{1000, 0, 100, 75}});
  AddWell(Chain, "NEAR WITHOUT SF", {{1000, 0, 200, Blank}});
  AddWell(Chain, "SF 2", {{1000, 0, 100, 50}});
  // Same SF as the well before it and nearer, 40 against 100, yet listed after it: a tie in SF
  // keeps chain order and does not go by distance.
  AddWell(Chain, "SF 2 TOO", {{1000, 0, 40, 20}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  EXPECT_EQ(ReadingOrder(ScanAtDepth(Scan, 1000)), (std::vector<std::size_t>{4, 5, 2, 3, 1, 0}));
}

struct TReadoutRow {
  TRow Station;
  const char* Text;
};

// The rows vary distance and separation apart, because the trace point goes with the first and the
// circle with the second. A distance of 300 still has its trace point and 320 has not; a
// separation of 289 still has its circle and 330 has not, while a blank one keeps it. The SF is
// rounded to two decimals, 330 / 41 = 8.049 to 8.05, except where that would reach a level: 14996
// / 10000 = 1.4996 prints as 1.49.
TEST(StationReadout, EverythingTheStationHolds) {
  const TReadoutRow Rows[] = {
      {{1748, 25, 252, 197}, "W at 1748.00: bearing 25.00, distance 252.00, separation 197.00, SF 4.58 (clear); "
                             "circle and trace point"},
      {{1562, 0, 288, Blank}, "W at 1562.00: bearing 0.00, distance 288.00, separation no error model, no SF; "
                              "circle and trace point"},
      {{600, 53, 330, 289}, "W at 600.00: bearing 53.00, distance 330.00, separation 289.00, SF 8.05 (clear); circle"},
      {{700, 10, 100, 330}, "W at 700.00: bearing 10.00, distance 100.00, separation 330.00, no SF; trace point"},
      {{800, 10, 320, 330}, "W at 800.00: bearing 10.00, distance 320.00, separation 330.00, no SF; not drawn"},
      {{900, 10, 300, 200}, "W at 900.00: bearing 10.00, distance 300.00, separation 200.00, SF 3.00 (clear); "
                            "circle and trace point"},
      {{950, 10, 100, -10}, "W at 950.00: bearing 10.00, distance 100.00, separation -10.00, SF 0.91 (stop); "
                            "circle and trace point"},
      {{960, 10, 150, 60}, "W at 960.00: bearing 10.00, distance 150.00, separation 60.00, SF 1.67 (caution); "
                           "circle and trace point"},
      // Just below a level, the SF never prints as the level.
      {{970, 10, 14996, 4996}, "W at 970.00: bearing 10.00, distance 14996.00, separation 4996.00, SF 1.49 (caution); "
                               "not drawn"},
  };
  for (const TReadoutRow& Row : Rows) {
    const TScan Scan = ScanOf({Row.Station});
    // Three levels show that the ones above the lowest both read as caution: 1.67 is under 2.0
    // only, 1.4996 under 1.5 as well.
    EXPECT_EQ(StationReadout(Scan.Wells[0], Scan.Wells[0].Stations[0], {TSfLevels{{1.0, 1.5, 2.0}}, {}}), Row.Text);
  }
}

TEST(StationReadout, ADistanceRuleTellsItsStop) {
  // The rule's values are the distance, the depth it starts from and the depth it ends at; with no
  // start it covers everything down to 1000.
  const TWellRules Rules{TSfLevels{}, {{350, std::nullopt, 1000}}};
  const std::pair<TRow, const char*> Rows[] = {
      {{600, 53, 330, 289}, "W at 600.00: bearing 53.00, distance 330.00, separation 289.00, SF 8.05 (stop: distance); "
                            "circle"},
      {{600, 53, 330, Blank}, "W at 600.00: bearing 53.00, distance 330.00, separation no error model, no SF (stop: "
                              "distance); circle"},
      // Below the rule's depths the SF's band again.
      {{1100, 53, 330, 289}, "W at 1100.00: bearing 53.00, distance 330.00, separation 289.00, SF 8.05 (clear); "
                             "circle"},
  };
  for (const auto& [Row, Text] : Rows) {
    const TScan Scan = ScanOf({Row});
    EXPECT_EQ(StationReadout(Scan.Wells[0], Scan.Wells[0].Stations[0], Rules), Text);
  }
}

}  // namespace
