// The map geometry of one well: each station placed by bearing and distance, no-go circles where
// the separation is small, trace points and depth tics near the centre, and the side records.
#include "cir/PlotWell.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "cir/FastStationPlace.h"
#include "cir/NumberForms.h"
#include "survey/Arithmetic.h"
#include "survey/Numbers.h"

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

// The record between the previous circle entry P and the new one C, at C's tic depth, F of the way
// (StepFraction, formed for this record alone).
TSideRecord InterpolatedRecord(const TCircleEntry& P, const TCircleEntry& C, double F, double TicDepthOfC) {
  return {true,
          Interpolate(P.X, C.X, F),
          Interpolate(P.Y, C.Y, F),
          Interpolate(P.Radius, C.Radius, F),
          TicDepthOfC,
          C.Depth};
}

TSideRecord FirstRecord(const TCircleEntry& C) { return {false, C.X, C.Y, C.Radius, 0, C.Depth}; }

// Whether every value within Slack of Value gives Value's text in the form of Decimals decimals; a
// Slack of 0 says Value is the extended route's own.
bool TextHolds(double Value, double Slack, int Decimals) {
  return Slack == 0 || FixedTextHolds(Value, Slack, OutputPrecision, Decimals);
}

bool PlaceHolds(const TWellPoint& At, double Slack, int Decimals) {
  return TextHolds(At.X, Slack, Decimals) && TextHolds(At.Y, Slack, Decimals);
}

// The slack of a value both routes work out alike, by a few extended operations and one store,
// from values within Slack of the extended route's, no value on the way above Size: each route's
// rounding stays within 1.01 u Size (u = 2^-53), and an interpolated record or a tic's second point
// moves no farther than its inputs do.
double DerivedSlack(double Slack, double Size) { return Slack == 0 ? 0 : Slack + 0x1p-51 * Size; }

// The slack of a record F of the way from P to C, whose places have slacks SlackP and SlackC. At
// F = 0, where the tic depth lies at or above P, the record is P itself in both routes.
double InterpolatedSlack(const TCircleEntry& P, const TCircleEntry& C, double F, double SlackP, double SlackC) {
  if (F == 0)
    return SlackP;
  const double Size = std::fabs(P.X) + std::fabs(P.Y) + std::fabs(C.X) + std::fabs(C.Y) + SlackP + SlackC;
  return DerivedSlack(std::max(SlackP, SlackC), Size);
}

TBoundedPlace PlaceBy(TPlotRoute Route, const TCSurveyRpt& Station, double PlotScale) {
  if (Route == TPlotRoute::FastWithFallback)
    if (const auto Fast = FastStationPlace(Station, PlotScale))
      return *Fast;
  return {StationPlace(Station, PlotScale), 0};
}

// A station's circle entry at its place At.
TCircleEntry CircleEntry(const TCSurveyRpt& S, const TWellPoint& At, double PlotScale) {
  return {At.X, At.Y,
          StoreDouble(Divide(static_cast<TExtended>(S.Distance) - S.Separation, static_cast<TExtended>(PlotScale))),
          S.RefDepth};
}

// A station's tic entry at its place At: the place and the place moved by the tic offset.
TTicEntry TicEntry(const TCSurveyRpt& S, const TWellPoint& At) {
  return {At.X, At.Y, StoreDouble(At.X + TicOffset), StoreDouble(At.Y + TicOffset), 0, S.RefDepth};
}

// What the stations plotted so far leave for the next: the latest circle and the slack of its place.
struct TLatestCircle {
  std::optional<TCircleEntry> Circle;
  double Slack = 0;
};

// Station S placed at Place, added to Plot, Latest moved on where S gives a circle, and its side
// record, if it has one, in Record. False where a text of a value could differ from the extended
// route's; Plot, Latest and Record are then the caller's to take back.
bool PlotStation(const TCSurveyRpt& S, const TBoundedPlace& Place, double PlotScale, TLatestCircle& Latest,
                 TWellPlot& Plot, std::optional<TSideRecord>& Record) {
  const auto [At, Slack] = Place;
  const bool IsCircle = GivesCircle(S, PlotScale);
  const bool IsPoint = GivesWellPoint(S, PlotScale);
  // The circle, the well point and the tic each write X and Y in the CIR file's form.
  if ((IsCircle || IsPoint) && !PlaceHolds(At, Slack, CirDecimals))
    return false;

  if (IsCircle) {
    const TCircleEntry C = CircleEntry(S, At, PlotScale);
    const auto TicDepthOfC = static_cast<double>(TicDepth(S.RefDepth));
    if (!Latest.Circle) {
      if (!PlaceHolds(At, Slack, SideDecimals))
        return false;
      Record = FirstRecord(C);
    } else if (S.RefDepth > InterpolationMinDepth) {
      const TCircleEntry& P = *Latest.Circle;
      const double F = StepFraction(P, C, TicDepthOfC);
      const TSideRecord R = InterpolatedRecord(P, C, F, TicDepthOfC);
      if (!PlaceHolds({R.X, R.Y}, InterpolatedSlack(P, C, F, Latest.Slack, Slack), SideDecimals))
        return false;
      Record = R;
    }
    Latest = {C, Slack};
    ++Plot.Circles;
  }

  if (IsPoint) {
    ++Plot.Points;
    // A station off the circle limit is judged by the latest circle before it.
    if (Latest.Circle && Latest.Circle->Depth > TicBlackoutDepth) {
      const TTicEntry T = TicEntry(S, At);
      const double Size = std::fabs(At.X) + std::fabs(At.Y) + Slack + static_cast<double>(TicOffset);
      if (!PlaceHolds({T.X2, T.Y2}, DerivedSlack(Slack, Size), CirDecimals))
        return false;
      ++Plot.Tics;
    }
  }
  if (IsCircle || IsPoint)
    Plot.Places.push_back(At);
  return true;
}

// Room for a place at every station, counted first: a well of a million stations then holds its
// places once, where a list that grows by doubling would hold them twice while it moves. The room
// of stations that give no place is never touched, so it takes no memory.
void ReservePlaces(const TCSurveyRpt* FirstStation, TWellPlot& Plot) {
  std::size_t Stations = 0;
  for (const TCSurveyRpt* S = FirstStation; S != nullptr; S = S->Next)
    ++Stations;
  Plot.Places.reserve(Stations);
}

// PlotWell by Route, one station after another, its side records handed to Records from the one
// after the Handed-th on (Handed counting them). A station whose texts could differ is placed again
// the extended way; false, Plot then unfinished, where even that cannot settle them (a record that
// leans on the previous circle's slack). The checks raise nothing, and a station the fast route
// places would raise nothing the extended way, so the faults come as the extended route raises them.
bool PlotStations(const TCSurveyRpt* FirstStation, double PlotScale, TPlotRoute Route, TWellPlot& Plot,
                  const TRecordSink& Records, std::size_t& Handed) {
  Plot.Places.clear();
  Plot.Circles = Plot.Points = Plot.Tics = 0;
  Plot.StationsPlacedAgain = 0;
  ReservePlaces(FirstStation, Plot);

  TLatestCircle Latest;
  std::size_t RecordCount = 0;
  for (const TCSurveyRpt* S = FirstStation; S != nullptr; S = S->Next) {
    const TLatestCircle Before = Latest;
    const std::size_t Sizes[] = {Plot.Places.size(), Plot.Circles, Plot.Points, Plot.Tics};
    std::optional<TSideRecord> Record;
    if (!PlotStation(*S, PlaceBy(Route, *S, PlotScale), PlotScale, Latest, Plot, Record)) {
      Plot.Places.resize(Sizes[0]);
      Plot.Circles = Sizes[1];
      Plot.Points = Sizes[2];
      Plot.Tics = Sizes[3];
      Latest = Before;
      Record.reset();
      ++Plot.StationsPlacedAgain;
      if (!PlotStation(*S, {StationPlace(*S, PlotScale), 0}, PlotScale, Latest, Plot, Record))
        return false;
    }
    if (!Record)
      continue;
    if (RecordCount++ == Handed) {
      if (Records)
        Records(*Record);
      ++Handed;
    }
  }
  return true;
}

} // namespace

int64_t TicDepth(double RefDepth) {
  return IntDiv64(Trunc64(static_cast<TExtended>(RefDepth) - 50), 100) * 100;
}

TWellPoint StationPlace(const TCSurveyRpt& Station, double PlotScale) {
  return MapPlace(Station.Bearing, Station.Distance, PlotScale);
}

TWellPoint MapPlace(double Bearing, double Distance, double PlotScale) {
  const TExtended Angle = DegToRad(BearingToAngle - Bearing);
  const TExtended Reach = Divide(Distance, static_cast<TExtended>(PlotScale));
  const TSinCos Turn = SinCos(Angle);
  return {StoreDouble(Turn.Cos * Reach), StoreDouble(Turn.Sin * Reach)};
}

bool GivesCircle(const TCSurveyRpt& Station, double PlotScale) {
  return static_cast<TExtended>(PlotScale) * CircleLimit > Station.Separation;
}

bool GivesWellPoint(const TCSurveyRpt& Station, double PlotScale) {
  return static_cast<TExtended>(PlotScale) * TraceLimit > Station.Distance;
}

void WalkPlot(const TCSurveyRpt* FirstStation, double PlotScale, const TWellPlot& Plot, const TPlotVisitor& Visit) {
  std::size_t Next = 0;
  std::optional<double> LatestCircleDepth;
  for (const TCSurveyRpt* S = FirstStation; S != nullptr; S = S->Next) {
    const bool IsCircle = GivesCircle(*S, PlotScale);
    const bool IsPoint = GivesWellPoint(*S, PlotScale);
    if (!IsCircle && !IsPoint)
      continue;
    const TWellPoint& At = Plot.Places[Next++];
    if (IsCircle) {
      LatestCircleDepth = S->RefDepth;
      if (Visit.Circle)
        Visit.Circle(CircleEntry(*S, At, PlotScale));
    }
    if (IsPoint) {
      if (Visit.Point)
        Visit.Point(At);
      if (Visit.Tic && LatestCircleDepth && *LatestCircleDepth > TicBlackoutDepth)
        Visit.Tic(TicEntry(*S, At));
    }
  }
}

TPlotRoute PlotWell(const TCSurveyRpt* FirstStation, double PlotScale, TPlotRoute Route, TWellPlot& Plot,
                    const TRecordSink& Records) {
  // A record handed on has the same texts by either route: its place was checked, the rest of it
  // does not depend on the places, and whether a station has one does not either. So a well plotted
  // again the extended way hands on only the records after those handed on already.
  std::size_t Handed = 0;
  if (Route == TPlotRoute::FastWithFallback && PlotStations(FirstStation, PlotScale, Route, Plot, Records, Handed))
    return Route;
  PlotStations(FirstStation, PlotScale, TPlotRoute::ExtendedOnly, Plot, Records, Handed);
  return TPlotRoute::ExtendedOnly;
}
