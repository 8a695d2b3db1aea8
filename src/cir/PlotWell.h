// Turns one well's stations into map geometry: no-go circles, trace points, depth tics and the
// side records. Pure: no files, no window.
#pragma once

#include <cstdint>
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

struct TWellPlot {
  std::vector<TCircleEntry> Circles;
  std::vector<TWellPoint> Points;
  std::vector<TTicEntry> Tics;
  std::vector<TSideRecord> SideRecords;
};

// The depth of the tic below a circle station: RefDepth - 50, its fraction cut off, cut toward zero
// to a multiple of 100 (249.9 gives 100, 250 gives 200, -100 gives -100). Raises EInvalidOp for a
// depth beyond the 64-bit range.
int64_t TicDepth(double RefDepth);

// Where Station lies on the map at PlotScale: by its bearing and distance from the centre.
TWellPoint StationPlace(const TCSurveyRpt& Station, double PlotScale);

// Fills Plot (emptied first, its storage reused) from the stations that start at FirstStation.
// Raises the arithmetic faults (a depth too large for the tic depth, for instance).
void PlotWell(const TCSurveyRpt* FirstStation, double PlotScale, TWellPlot& Plot);
