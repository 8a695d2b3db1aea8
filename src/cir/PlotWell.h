// Turns one well's stations into map geometry: no-go circles, trace points, depth tics and the
// side records. Pure: no files, no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "survey/DoubleLinkedList.h"

struct TCircleEntry {
  double X, Y, Radius, Depth;
};

struct TWellPoint {
  double X, Y;
};

struct TTicEntry {
  double X, Y, X2, Y2, Zero, Depth;
};

struct TSideRecord {
  bool Interpolated;  // false: the well's first circle entry
  double X, Y, Radius;
  double TicDepth;    // interpolated records only
  double Depth;
};

// A well's map geometry, kept as the place of each station that gives a circle or a trace point, in
// station order, 16 bytes each: the circles, trace points and tics follow from those places and the
// stations (WalkPlot), so that a well of a million stations holds no more; its side records are
// handed on as they are plotted.
struct TWellPlot {
  std::vector<TWellPoint> Places;
  std::size_t Circles = 0, Points = 0, Tics = 0;
  // Stations the fast route placed, then placed again the extended way, as a text of theirs could
  // have differed.
  int StationsPlacedAgain = 0;
};

// The depth of the tic below a circle station: RefDepth - 50, its fraction cut off, cut toward zero
// to a multiple of 100 (249.9 gives 100, 250 gives 200, -100 gives -100). Raises EInvalidOp for a
// depth beyond the 64-bit range.
int64_t TicDepth(double RefDepth);

// Where Station lies on the map at PlotScale: by its bearing and distance from the centre.
TWellPoint StationPlace(const TCSurveyRpt& Station, double PlotScale);
// Where a point at Distance in the direction Bearing (degrees clockwise from up) lies on the map at
// PlotScale, by the stations' own arithmetic.
TWellPoint MapPlace(double Bearing, double Distance, double PlotScale);

// Whether Station gets a no-go circle (its separation under the circle limit), and whether it
// becomes a point of the well's trace (its distance under the trace limit), at PlotScale.
bool GivesCircle(const TCSurveyRpt& Station, double PlotScale);
bool GivesWellPoint(const TCSurveyRpt& Station, double PlotScale);

// What WalkPlot hands on, entry by entry; an empty one is skipped.
struct TPlotVisitor {
  std::function<void(const TCircleEntry&)> Circle = nullptr;
  std::function<void(const TWellPoint&)> Point = nullptr;
  std::function<void(const TTicEntry&)> Tic = nullptr;
};

// Hands Visit the entries of the stations from FirstStation that PlotWell plotted into Plot at
// PlotScale, in station order: each circle, each trace point and each tic. Raises nothing that
// PlotWell did not raise first.
void WalkPlot(const TCSurveyRpt* FirstStation, double PlotScale, const TWellPlot& Plot, const TPlotVisitor& Visit);

// How the stations are placed. Both give the same texts in both outputs and the same faults.
enum class TPlotRoute {
  // In double precision (FastStationPlace), each value checked against the texts it and the
  // values worked out from it become: a station whose texts could come out otherwise is placed
  // again the extended way, as is a station beyond the double's bound, and a well where even that
  // cannot settle them (a record leaning on the previous circle) is plotted again the extended way.
  FastWithFallback,
  // Every station in the extended format (StationPlace): the reference the fast route answers to.
  ExtendedOnly,
};

// Takes a well's side records one by one, in order.
using TRecordSink = std::function<void(const TSideRecord&)>;

// Fills Plot (emptied first, its storage reused) from the stations that start at FirstStation, by
// Route, and hands Records each side record as its station is plotted: the first circle's own, then
// for each later circle deeper than the interpolation depth the record between it and the circle
// before, at its tic depth. Raises the arithmetic faults (a depth too large for the tic depth, for
// instance). Gives the route the well was plotted by at last: ExtendedOnly where the fast route fell
// back for all of it.
TPlotRoute PlotWell(const TCSurveyRpt* FirstStation, double PlotScale, TPlotRoute Route, TWellPlot& Plot,
                    const TRecordSink& Records = {});
