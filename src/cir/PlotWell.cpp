// The map geometry of one well: each station placed by bearing and distance, no-go circles where
// the separation is small, trace points and depth tics near the centre, and the side records.
#include "cir/PlotWell.h"

#include <algorithm>

#include "survey/Arithmetic.h"

namespace {

// Bearings run clockwise from up; the angle of cos and sin runs counter-clockwise from +X.
constexpr TExtended BearingToAngle = 90;
// Limits in plot units: a separation under the circle limit gets a no-go circle, a distance under
// the trace limit makes a well point.
constexpr TExtended CircleLimit = 16.5L;
constexpr TExtended TraceLimit = 16;
// Tics are drawn only while the latest circle lies deeper than this.
constexpr double TicBlackoutDepth = 500;
// Interpolated side records start below this depth.
constexpr double InterpolationMinDepth = 100;
// The tic entry's second point, offset in both X and Y, in plot units.
constexpr TExtended TicOffset = 0.08L;

// One of X, Y or Radius of an interpolated record: P's value moved by F times the step from C to P.
double Interpolate(double P, double C, double F) {
  if (P == C)
    return P;
  return StoreDouble(P + static_cast<TExtended>(F) * (static_cast<TExtended>(P) - C));
}

// Where C's tic depth lies on the step back from the previous circle entry P to C: 0 at P, -1 at C.
// A tic depth beyond either end gives that end, so a record never lands off its step; the limit is
// taken before the store, so a tiny depth step cannot overflow it. 0 where P and C share a depth.
double StepFraction(const TCircleEntry& P, const TCircleEntry& C, double TicDepthOfC) {
  if (P.Depth == C.Depth)
    return 0;
  const TExtended F =
      Divide(static_cast<TExtended>(TicDepthOfC) - P.Depth, static_cast<TExtended>(P.Depth) - C.Depth);
  return StoreDouble(std::clamp<TExtended>(F, -1, 0));
}

// The record between the previous circle entry P and the new one C, at C's tic depth. The fraction
// is formed for this record alone.
TSideRecord InterpolatedRecord(const TCircleEntry& P, const TCircleEntry& C, double TicDepthOfC) {
  const double F = StepFraction(P, C, TicDepthOfC);
  return {true,
          Interpolate(P.X, C.X, F),
          Interpolate(P.Y, C.Y, F),
          Interpolate(P.Radius, C.Radius, F),
          TicDepthOfC,
          C.Depth};
}

} // namespace

int64_t TicDepth(double RefDepth) {
  return IntDiv64(Trunc64(static_cast<TExtended>(RefDepth) - 50), 100) * 100;
}

TWellPoint StationPlace(const TCSurveyRpt& Station, double PlotScale) {
  const TExtended Angle = DegToRad(BearingToAngle - Station.Bearing);
  const TExtended Reach = Divide(Station.Distance, static_cast<TExtended>(PlotScale));
  const TSinCos Turn = SinCos(Angle);
  return {StoreDouble(Turn.Cos * Reach), StoreDouble(Turn.Sin * Reach)};
}

void PlotWell(const TCSurveyRpt* FirstStation, double PlotScale, TWellPlot& Plot) {
  Plot.Circles.clear();
  Plot.Points.clear();
  Plot.Tics.clear();
  Plot.SideRecords.clear();

  const TExtended Scale = PlotScale;
  for (const TCSurveyRpt* S = FirstStation; S != nullptr; S = S->Next) {
    const auto [X, Y] = StationPlace(*S, PlotScale);

    if (Scale * CircleLimit > S->Separation) {
      const TCircleEntry C{X, Y, StoreDouble(Divide(static_cast<TExtended>(S->Distance) - S->Separation, Scale)),
                           S->RefDepth};
      Plot.Circles.push_back(C);
      const auto TicDepthOfC = static_cast<double>(TicDepth(S->RefDepth));
      if (Plot.Circles.size() == 1)
        Plot.SideRecords.push_back({false, C.X, C.Y, C.Radius, 0, C.Depth});
      else if (S->RefDepth > InterpolationMinDepth)
        Plot.SideRecords.push_back(InterpolatedRecord(Plot.Circles[Plot.Circles.size() - 2], C, TicDepthOfC));
    }

    if (Scale * TraceLimit > S->Distance) {
      Plot.Points.push_back({X, Y});
      // A station off the circle limit is judged by the latest circle before it.
      if (!Plot.Circles.empty() && Plot.Circles.back().Depth > TicBlackoutDepth)
        Plot.Tics.push_back({X, Y, StoreDouble(X + TicOffset), StoreDouble(Y + TicOffset), 0, S->RefDepth});
    }
  }
}
