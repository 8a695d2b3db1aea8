// The fast route against the extended route: its places lie within their slack of the extended
// ones, and the two routes give the same texts in both outputs over bearings, distances, scales and
// depths, values on a rounding boundary included, where the fast route must fall back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cir/CirWriter.h"
#include "cir/FastStationPlace.h"
#include "cir/PlotWell.h"
#include "support/FakeWindow.h"

namespace {

struct TStation {
  double RefDepth, Bearing, Distance, Separation;
};

struct TOneStation {
  TOneStation(double Bearing, double Distance) {
    S.Bearing = Bearing;
    S.Distance = Distance;
  }
  TCSurveyRpt S;
};

// Bearings all round, both ways and past a turn, in steps that meet no quarter, and every multiple
// of 30 degrees from -720 to 1080.
std::vector<double> SweptBearings() {
  std::vector<double> Bearings;
  for (double Bearing = -730; Bearing <= MaxFastBearing + 10; Bearing += 0.37)
    Bearings.push_back(Bearing);
  for (int Degrees = -720; Degrees <= 1080; Degrees += 30)
    Bearings.push_back(Degrees);
  return Bearings;
}

constexpr double Distances[] = {0, 1e-300, 1e-20, 0.013, 1.7, 99.99, 319.99, 320, 600, 1234.5678, 1e6, 1e200, 1e300};
constexpr double Scales[] = {20, 1, 0.37, 1e-3, 3e5};

TEST(FastStationPlace, LiesWithinItsSlackOfTheExtendedPlace) {
  for (const double Scale : Scales)
    for (const double Distance : Distances)
      for (const double Bearing : SweptBearings()) {
        const TOneStation One(Bearing, Distance);
        const TCSurveyRpt& S = One.S;
        const auto Fast = FastStationPlace(S, Scale);
        if (!Fast)
          continue;
        const TWellPoint Extended = StationPlace(S, Scale);
        ASSERT_LE(std::fabs(Fast->At.X - Extended.X), Fast->Slack) << Bearing << " " << Distance << " " << Scale;
        ASSERT_LE(std::fabs(Fast->At.Y - Extended.Y), Fast->Slack) << Bearing << " " << Distance << " " << Scale;
      }
}

TEST(FastStationPlace, LeavesToTheExtendedRouteWhatItsBoundDoesNotCover) {
  struct {
    const char* Name;
    double Bearing, Distance, Scale;
    bool Placed;
  } const Cases[] = {
    {"an everyday station", 31.7, 123.4, 20, true},
    {"distance 0", 31.7, 0, 20, true},
    {"scale 0", 31.7, 123.4, 0, false},
    {"scale not finite", 31.7, 123.4, std::numeric_limits<double>::infinity(), false},
    {"bearing past the bound", MaxFastBearing + 0.01, 123.4, 20, false},
    {"bearing past the bound the other way", -MaxFastBearing - 0.01, 123.4, 20, false},
    {"reach too large", 31.7, 1e290, 20, false},
    {"reach too small", 31.7, 1e-290, 20, false},
    {"a quarter turn", 90, 123.4, 20, false},
    {"a quarter turn the other way", -180, 123.4, 20, false},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(FastStationPlace(TOneStation(Case.Bearing, Case.Distance).S, Case.Scale).has_value(), Case.Placed)
        << Case.Name;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& Want, const std::string& Got) {
  std::size_t At = 0;
  while (At < Want.size() && At < Got.size() && Want[At] == Got[At])
    ++At;
  const std::size_t LineStart = Want.rfind('\n', At) == std::string::npos ? 0 : Want.rfind('\n', At) + 1;
  return "extended [" + Want.substr(LineStart, 80) + "] fast [" + Got.substr(LineStart, 80) + "]";
}

TCirTexts TextsBy(const TCWell* Root, double Scale, TPlotRoute Route) {
  TFakeWindow Window;
  TCirTexts Texts;
  WriteCirText(Window, Root, Scale, ',', Route, [&](std::string_view Text) { Texts.Cir += Text; },
               [&](std::string_view Text) { Texts.Side += Text; });
  return Texts;
}

void ExpectTheSameTexts(const TCWell* Root, double Scale) {
  const TCirTexts Extended = TextsBy(Root, Scale, TPlotRoute::ExtendedOnly);
  const TCirTexts Fast = TextsBy(Root, Scale, TPlotRoute::FastWithFallback);
  EXPECT_TRUE(Fast.Cir == Extended.Cir) << "scale " << Scale << ": " << FirstDifference(Extended.Cir, Fast.Cir);
  EXPECT_TRUE(Fast.Side == Extended.Side) << "scale " << Scale << ": " << FirstDifference(Extended.Side, Fast.Side);
}

// Adds a well of Stations after Last; gives the new well.
TCWell* AddWell(TCWell* Last, const std::vector<TStation>& Stations) {
  Last->NextWell = new TCWell;
  for (const TStation& S : Stations)
    Last->NextWell->AddStation(S.RefDepth, 0, 0, 0, S.Bearing, 0, S.Distance, S.Separation);
  return Last->NextWell;
}

// One well a distance, its stations going round the swept bearings and down in depth from 60, so
// that the first record, interpolated records, tics and the blackout all come; the separations
// take turns at a blank, half the distance and one too large for a circle.
TEST(FastRoute, GivesTheExtendedTextsOverBearingsDistancesScalesAndDepths) {
  for (const double Scale : Scales) {
    TWellChain Chain;
    TCWell* Last = Chain.Root();
    for (const double Distance : Distances) {
      std::vector<TStation> Stations;
      double Depth = 60;
      int Turn = 0;
      for (const double Bearing : SweptBearings()) {
        const double Separations[] = {BlankSeparationMark, Distance / 2, 17 * Scale};
        Stations.push_back({Depth, Bearing, Distance, Separations[Turn++ % 3]});
        Depth += 37.3;
      }
      Last = AddWell(Last, Stations);
    }
    ExpectTheSameTexts(Chain.Root(), Scale);
  }
}

// Places put on a rounding boundary of their texts: X (or Y) a half unit of the fourth digit, in
// the CIR file's form, the side file's, and a tic's second point 0.08 further, from bearings whose
// sine is exact (30 degrees and its kin) and from others. Distance = X * Scale / sin(bearing).
std::vector<TStation> BoundaryStations(double Scale) {
  const double Bearings[] = {30, 150, 210, 330, 60, 45, 17.3, 301.41};
  std::vector<double> Targets;
  for (int Step = 0; Step < 400; ++Step) {
    Targets.push_back(1.0005 + Step * 0.0213);   // 4 digits: 3 decimals in both files
    Targets.push_back(0.10005 + Step * 0.00213); // 4 decimals in the CIR file, 3 in the side file
    Targets.push_back(0.0005 + Step * 0.002);    // the side file's third decimal
    Targets.push_back(1.0005 + Step * 0.0213 - 0.08);
  }
  std::vector<TStation> Stations;
  double Depth = 600;
  constexpr double Radians = 3.14159265358979323846 / 180;
  for (const double Bearing : Bearings)
    for (const double Target : Targets) {
      const double Sine = std::sin(Bearing * Radians);
      Stations.push_back({Depth, Bearing, Target * Scale / Sine, BlankSeparationMark});
      Depth += 51;
    }
  return Stations;
}

TEST(FastRoute, GivesTheExtendedTextsOnRoundingBoundaries) {
  for (const double Scale : {20.0, 1.0, 0.37}) {
    TWellChain Chain;
    AddWell(Chain.Root(), BoundaryStations(Scale));
    ExpectTheSameTexts(Chain.Root(), Scale);
  }
}

// Two circles whose interpolated side record lands half way between them, on a half of the side
// file's third decimal (X 1.00021 and 1.00079 at bearing 30, the tic depth half way down): the
// record leans on the first circle's slack, so the well is plotted again the extended way after its
// first record was handed on. Each record must come once, as the extended route gives it.
TEST(FastRoute, AWellPlottedAgainHandsOnEachSideRecordOnce) {
  TWellChain Chain;
  const TCWell* Well = AddWell(Chain.Root(), {{1000, 30, 1.00021 * 40, 10}, {1200, 30, 1.00079 * 40, 10}});
  TWellPlot Plot;
  int Records = 0;
  EXPECT_EQ(PlotWell(Well->FirstStation, 20, TPlotRoute::FastWithFallback, Plot, [&](const TSideRecord&) { ++Records; }),
            TPlotRoute::ExtendedOnly);
  EXPECT_EQ(Records, 2);
  ExpectTheSameTexts(Chain.Root(), 20);
}

TEST(FastRoute, FallsBackWhereATextCouldDiffer) {
  struct {
    const char* Name;
    std::vector<TStation> Stations;
    int PlacedAgain;
  } const Cases[] = {
    {"everyday stations", {{1000, 31.7, 123.4, 60}, {1100, 32.9, 127.4, 60}}, 0},
    {"X on a half of the fourth digit", {{1000, 30, 1.2345 * 40, 60}}, 1},
    {"Y on a half of the fourth digit", {{1000, 60, 1.2345 * 40, 60}}, 1},
    {"a tic's second point on a half", {{1000, 30, (1.2345 - 0.08) * 40, 60}}, 1},
    {"X on a half of the side file's third decimal only", {{1000, 30, 0.1235 * 40, 60}}, 1},
    {"the same place off the circle limit has no side record", {{1000, 30, 0.1235 * 40, 400}}, 0},
  };
  for (const auto& Case : Cases) {
    TCWell Well;
    for (const TStation& S : Case.Stations)
      Well.AddStation(S.RefDepth, 0, 0, 0, S.Bearing, 0, S.Distance, S.Separation);
    TWellPlot Plot;
    EXPECT_EQ(PlotWell(Well.FirstStation, 20, TPlotRoute::FastWithFallback, Plot), TPlotRoute::FastWithFallback)
        << Case.Name;
    EXPECT_EQ(Plot.StationsPlacedAgain, Case.PlacedAgain) << Case.Name;
  }
}

}  // namespace
