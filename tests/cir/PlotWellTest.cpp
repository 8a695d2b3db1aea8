// The geometry of one well: positions, the circle, trace and blackout limits, tic depths and the
// side records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cir/PlotWell.h"
#include "support/PlotLists.h"
#include "survey/Errors.h"

using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// With a scale of 20 the round distances used here give exact doubles, such as 100 / 20 = 5, so
// places can be compared with EXPECT_EQ.
constexpr double Scale = 20.0;

// The fields stand in the order of the braced numbers below: {1000, 90, 100, 60} is depth 1000,
// bearing 90, distance 100 and separation 60. Changing their order would change every case without
// a compile error.
struct TStation {
  double RefDepth, Bearing, Distance, Separation;
};

// Plots by the extended route alone, so no value checked through it rests on the fast route or its
// fallback.
TPlotLists Plot(std::initializer_list<TStation> Stations) {
  TCWell Well;
  for (const TStation& S : Stations)
    Well.AddStation(S.RefDepth, 0, 0, 0, S.Bearing, 0, S.Distance, S.Separation);
  TWellPlot Result;
  return PlotLists(Well.FirstStation, Scale, TPlotRoute::ExtendedOnly, Result);
}

TEST(PlotWell, OneStationGivesCirclePointTicAndFirstRecord) {
  const TPlotLists P = Plot({{1000, 90, 100, 60}});

  // ASSERT on a size ends the test on failure, before an index can reach past the end of the list.
  ASSERT_EQ(P.Circles.size(), 1u);
  // X is 100 / 20 * sin 90 = 5. Y must be exactly 0, although the cosine of the double nearest to
  // a quarter turn is about 6e-17; a place worked out in plain doubles would fail here.
  EXPECT_EQ(P.Circles[0].X, 5.0);
  EXPECT_EQ(P.Circles[0].Y, 0.0);
  // The radius is (100 - 60) / 20.
  EXPECT_EQ(P.Circles[0].Radius, 2.0);
  EXPECT_EQ(P.Circles[0].Depth, 1000.0);
  ASSERT_EQ(P.Points.size(), 1u);
  EXPECT_EQ(P.Points[0].X, 5.0);
  EXPECT_EQ(P.Points[0].Y, 0.0);
  ASSERT_EQ(P.Tics.size(), 1u);
  EXPECT_EQ(P.Tics[0].X, 5.0);
  EXPECT_EQ(P.Tics[0].Y, 0.0);
  // The second point lies 0.08 further in both X and Y, a length that is not divided by the scale.
  EXPECT_DOUBLE_EQ(P.Tics[0].X2, 5.08);
  EXPECT_DOUBLE_EQ(P.Tics[0].Y2, 0.08);
  EXPECT_EQ(P.Tics[0].Zero, 0.0);
  EXPECT_EQ(P.Tics[0].Depth, 1000.0);
  ASSERT_EQ(P.SideRecords.size(), 1u);
  const TSideRecord& R = P.SideRecords[0];
  EXPECT_FALSE(R.Interpolated);
  EXPECT_EQ(R.X, 5.0);
  EXPECT_EQ(R.Y, 0.0);
  EXPECT_EQ(R.Radius, 2.0);
  EXPECT_EQ(R.Depth, 1000.0);
}

TEST(PlotWell, BearingsRunClockwiseFromUp) {
  // X follows the sine of the bearing and Y the cosine: at 45 both are 5 * 0.70710678 = 3.5355339.
  // The tolerance is only about two steps between neighbouring doubles of that size.
  struct {
    double Bearing, X, Y;
  } const Cases[] = {{0, 0, 5}, {90, 5, 0}, {180, 0, -5}, {270, -5, 0}, {45, 3.5355339059327378, 3.5355339059327378}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Bearing);
    const TPlotLists P = Plot({{1000, Case.Bearing, 100, 60}});
    EXPECT_NEAR(P.Circles[0].X, Case.X, 1e-15);
    EXPECT_NEAR(P.Circles[0].Y, Case.Y, 1e-15);
  }
}

struct TLimitCase {
  const char* Name;
  TStation Station;
  std::size_t Circles, Points, Tics;

  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in a
  // failure instead of the raw bytes of the struct.
  friend void PrintTo(const TLimitCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PlotLimits : public ::testing::TestWithParam<TLimitCase> {};

TEST_P(PlotLimits, DecideCirclePointAndTic) {
  const TPlotLists P = Plot({GetParam().Station});

  EXPECT_EQ(P.Circles.size(), GetParam().Circles);
  EXPECT_EQ(P.Points.size(), GetParam().Points);
  EXPECT_EQ(P.Tics.size(), GetParam().Tics);
  // A lone circle is the well's first and so gives one side record; without a circle there is
  // none, even where a trace point exists.
  EXPECT_EQ(P.SideRecords.size(), GetParam().Circles);
}

// Each limit is tried on the value itself, which is outside, and just past it. A tic needs a trace
// point as well as a circle deeper than 500, so losing either one loses the tic too.
INSTANTIATE_TEST_SUITE_P(
    Limits, PlotLimits,
    ::testing::Values(TLimitCase{"DistanceAt320IsNoPoint", {1000, 90, 320, 60}, 1, 0, 0},
                      TLimitCase{"DistanceUnder320IsAPoint", {1000, 90, 319.99, 60}, 1, 1, 1},
                      TLimitCase{"SeparationAt330IsNoCircle", {1000, 90, 100, 330}, 0, 1, 0},
                      TLimitCase{"SeparationUnder330IsACircle", {1000, 90, 100, 329.99}, 1, 1, 1},
                      TLimitCase{"BlankSeparationIsACircle", {1000, 90, 100, -9999.9}, 1, 1, 1},
                      TLimitCase{"CircleDepth500GivesNoTic", {500, 90, 100, 60}, 1, 1, 0},
                      TLimitCase{"CircleDepth500.01GivesATic", {500.01, 90, 100, 60}, 1, 1, 1},
                      TLimitCase{"NeitherCircleNorPoint", {1000, 90, 400, 400}, 0, 0, 0}),
    [](const auto& Info) {
      // GoogleTest allows no full stop in a test name, so 500.01 becomes 50001. Names must still
      // differ once their full stops are gone.
      std::string Name = Info.param.Name;
      std::erase(Name, '.');
      return Name;
    });

TEST(PlotWell, RadiusIsDistanceLessSeparation) {
  // The blank mark -9999.9 is not treated specially but subtracted like any separation, which
  // gives a radius of 504.995.
  EXPECT_DOUBLE_EQ(Plot({{1000, 90, 100, -9999.9}}).Circles[0].Radius, (100 + 9999.9) / 20);
  // A separation larger than the distance gives a negative radius, (100 - 300) / 20, which is kept
  // with its sign.
  EXPECT_EQ(Plot({{1000, 90, 100, 300}}).Circles[0].Radius, -10.0);
}

TEST(PlotWell, TicsFollowTheLatestCircleDepth) {
  // Inside the trace before any circle: no tic. A circle off the trace at 600 lets the trace
  // stations after it have tics, by their own depth; a circle at 450 stops them again.
  const TPlotLists P = Plot({{1000, 90, 100, 400},
                            {600, 90, 400, 100},
                            {400, 90, 100, 400},
                            {450, 90, 100, 300},
                            {900, 90, 100, 400}});

  // The station at distance 400 is the one of the five that is off the trace.
  ASSERT_EQ(P.Points.size(), 4u);
  ASSERT_EQ(P.Tics.size(), 1u);
  EXPECT_EQ(P.Tics[0].Depth, 400.0);
}

struct TTicDepthCase {
  double RefDepth;
  int64_t TicDepth;
};

TEST(PlotWell, TicDepthIsFiftyUpCutToAHundred) {
  // The result is the depth less 50, cut towards zero to a multiple of 100: 250 gives 200, while
  // 249.9 gives 199.9 and so 100. Negative depths show that it is a cut and not a floor: -149.9
  // becomes -199.9 and gives -100, and -0.5 gives 0.
  const TTicDepthCase Cases[] = {{120, 0},   {20, 0},     {-100, -100}, {249.9, 100}, {250, 200},
                                 {1050, 1000}, {1149.99, 1000}, {49.9, 0}, {-0.5, 0}, {-149.9, -100}, {-150.1, -200}};
  for (const TTicDepthCase& Case : Cases)
    EXPECT_EQ(TicDepth(Case.RefDepth), Case.TicDepth) << Case.RefDepth;
}

TEST(PlotWell, ACircleDepthBeyondTheTicRangeIsAnInvalidOperation) {
  // 1e19 is beyond the largest int64_t, about 9.22e18, so no tic depth can hold it. One circle is
  // enough to raise the error.
  EXPECT_THAT([] { Plot({{1e19, 90, 100, 60}}); },
              ThrowsMessage<EInvalidOp>(StrEq("Invalid floating point operation")));
}

TEST(PlotWell, AnInterpolatedRecordLiesAtTheTicDepthBetweenTwoCircles) {
  // P at 1000 (X 5, radius 2), C at 1200 (X 7, radius 4): the tic depth 1100 lies half way.
  const TPlotLists P = Plot({{1000, 90, 100, 60}, {1200, 90, 140, 60}});

  ASSERT_EQ(P.SideRecords.size(), 2u);
  const TSideRecord& R = P.SideRecords[1];
  EXPECT_TRUE(R.Interpolated);
  // The fraction is (1100 - 1000) / (1200 - 1000) = 0.5, so X is 5 + 0.5 * 2 and the radius 2 +
  // 0.5 * 2.
  EXPECT_EQ(R.X, 6.0);
  EXPECT_EQ(R.Y, 0.0);
  EXPECT_EQ(R.Radius, 3.0);
  EXPECT_EQ(R.TicDepth, 1100.0);
  EXPECT_EQ(R.Depth, 1200.0);
}

TEST(PlotWell, EqualDepthsGiveTheEarlierCircleAndNothingCarriesOver) {
  const TPlotLists P = Plot({{1000, 90, 100, 60}, {1000, 90, 140, 60}, {1200, 90, 180, 60}});

  ASSERT_EQ(P.SideRecords.size(), 3u);
  const TSideRecord& Same = P.SideRecords[1];
  // Two circles at depth 1000 leave a depth span of 0, by which no fraction can be formed, so the
  // record takes the earlier circle's X and radius as they are.
  EXPECT_EQ(Same.X, 5.0);
  EXPECT_EQ(Same.Radius, 2.0);
  EXPECT_EQ(Same.TicDepth, 900.0);
  EXPECT_EQ(Same.Depth, 1000.0);
  // The next record's fraction is its own: half way from X 7 to X 9.
  const TSideRecord& Next = P.SideRecords[2];
  EXPECT_EQ(Next.X, 8.0);
  EXPECT_EQ(Next.Radius, 5.0);
  EXPECT_EQ(Next.TicDepth, 1100.0);
}

TEST(PlotWell, LaterCirclesAt100OrLessGiveNoRecord) {
  const TPlotLists P = Plot({{50, 90, 100, 60}, {100, 90, 100, 60}, {100.5, 90, 100, 60}, {120, 90, 100, 400}});

  ASSERT_EQ(P.Circles.size(), 3u);
  // The circle at 100 is drawn but gives no record, as a later circle must lie deeper than 100.
  // The one at 50 gives its record because it is the first.
  ASSERT_EQ(P.SideRecords.size(), 2u);
  EXPECT_FALSE(P.SideRecords[0].Interpolated);
  EXPECT_EQ(P.SideRecords[0].Depth, 50.0);
  EXPECT_TRUE(P.SideRecords[1].Interpolated);
  EXPECT_EQ(P.SideRecords[1].Depth, 100.5);
}

TEST(PlotWell, TheFirstCircleAlwaysGivesAFirstRecord) {
  // First means the first circle, not the first station: the station at 1000 has too large a
  // separation for one. The depth limit of later circles does not apply, so -20 still gives a
  // record.
  const TPlotLists P = Plot({{1000, 90, 100, 400}, {-20, 90, 100, 60}});

  ASSERT_EQ(P.SideRecords.size(), 1u);
  EXPECT_FALSE(P.SideRecords[0].Interpolated);
  EXPECT_EQ(P.SideRecords[0].Depth, -20.0);
}

TEST(PlotWell, ListsGrowPastThreeHundredEntries) {
  TCWell Well;
  for (int i = 0; i < 450; ++i)
    Well.AddStation(1000 + i, 0, 0, 0, 90, 0, 100, 60);
  TWellPlot Plotted;

  const TPlotLists P = PlotLists(Well.FirstStation, Scale, TPlotRoute::ExtendedOnly, Plotted);

  // The counts the CIR file's sections begin with.
  EXPECT_EQ(Plotted.Circles, 450u);
  EXPECT_EQ(Plotted.Points, 450u);
  EXPECT_EQ(Plotted.Tics, 450u);
  EXPECT_EQ(P.Circles.size(), 450u);
  EXPECT_EQ(P.Points.size(), 450u);
  EXPECT_EQ(P.Tics.size(), 450u);
  EXPECT_EQ(P.SideRecords.size(), 450u);
  EXPECT_EQ(P.Circles.back().Depth, 1449.0);
  EXPECT_EQ(P.Tics.back().Depth, 1449.0);
  // The last circle's depth of 1449 less 50 is 1399, cut to 1300.
  EXPECT_EQ(P.SideRecords.back().TicDepth, 1300.0);
}

TEST(PlotWell, EachWellStartsWithEmptyLists) {
  TCWell First;
  First.AddStation(1000, 0, 0, 0, 90, 0, 100, 60);
  First.AddStation(1200, 0, 0, 0, 90, 0, 140, 60);
  TCWell Second;
  Second.AddStation(800, 0, 0, 0, 270, 0, 100, 60);
  TWellPlot Plotted;

  // Fills the same TWellPlot with two stations first, so anything left over would show in the
  // second well's counts.
  PlotWell(First.FirstStation, Scale, TPlotRoute::ExtendedOnly, Plotted);
  const TPlotLists P = PlotLists(Second.FirstStation, Scale, TPlotRoute::ExtendedOnly, Plotted);

  EXPECT_EQ(Plotted.Places.size(), 1u);
  EXPECT_EQ(Plotted.Circles, 1u);
  EXPECT_EQ(Plotted.Points, 1u);
  EXPECT_EQ(Plotted.Tics, 1u);
  ASSERT_EQ(P.Circles.size(), 1u);
  EXPECT_EQ(P.Points.size(), 1u);
  EXPECT_EQ(P.Tics.size(), 1u);
  ASSERT_EQ(P.SideRecords.size(), 1u);
  // An interpolated record here would mean that the last circle of the first well had been taken
  // as the one before.
  EXPECT_FALSE(P.SideRecords[0].Interpolated);
  EXPECT_EQ(P.SideRecords[0].Depth, 800.0);
}

TEST(PlotWell, AWellWithoutStationsGivesNothing) {
  TCWell Well;
  Well.AddStation(1000, 0, 0, 0, 90, 0, 100, 60);
  TWellPlot P;
  // Plots one station before the empty well, so that the zeros below prove a reset and not just an
  // untouched TWellPlot.
  PlotWell(Well.FirstStation, Scale, TPlotRoute::ExtendedOnly, P);

  const TPlotLists Lists = PlotLists(nullptr, Scale, TPlotRoute::ExtendedOnly, P);

  EXPECT_TRUE(P.Places.empty());
  EXPECT_EQ(P.Circles, 0u);
  EXPECT_EQ(P.Points, 0u);
  EXPECT_EQ(P.Tics, 0u);
  EXPECT_TRUE(Lists.Circles.empty());
  EXPECT_TRUE(Lists.Points.empty());
  EXPECT_TRUE(Lists.Tics.empty());
  EXPECT_TRUE(Lists.SideRecords.empty());
}

} // namespace
