// Where the map's parts go: the distance rings, the extent the wells set, the frames of the sheet,
// the text size, and each well's colour. Pure arithmetic, so that it can be checked without drawing.
#pragma once

#include <cstddef>

#include "cir/CirMap.h"
#include "survey/DoubleLinkedList.h"
#include "paint/Painter.h"

// The CIR file's numbers are report lengths divided by this.
inline constexpr double ReportUnitsPerPlotUnit = 20;

struct TRings {
  double Step;  // report units: 1, 2 or 5 x 10^n
  int Count;
  bool operator==(const TRings&) const = default;
};

// The round ring interval that takes closest to five rings for the outer ring to reach Farthest
// (report units, above 0); of two equally close, the fewer rings.
TRings ChooseRings(double Farthest);

struct TMapLayout {
  TRings Rings;
  double OuterRadius;  // plot units
  TRect MapFrame;      // a square around the rings, the wells and room for the bearing letters
  TRect Panel;         // right of the map: title block, legend, survey program
  TRect Sheet;         // both, with a margin
  double TextHeight;   // capitals of the ordinary labels, sheet units
};

// The farthest well point from the reference well decides the rings (the farthest circle centre
// when no well has a point, the trace limit of 16 plot units when there is no circle either). The
// rings, the well points, the tics and every circle no larger than the outer ring set the extent;
// a larger circle is left to be clipped by the map frame.
TMapLayout LayOutMap(const TCirMap& Map);

// The smallest radius of a station's circle where the report left the separation blank (no error
// model): its distance less the blank's mark, in plot units, less half the CIR file's last decimal.
// A circle so large from a real separation would mean a combined uncertainty of 10,000 report units.
inline constexpr double BlankSeparationRadius = -BlankSeparationMark / ReportUnitsPerPlotUnit - 0.5e-6;

// What of a well the map frame shows. Shown: any of its well points or tics, or any part of a
// circle's outline, lies inside the frame. Covering: its circles that enclose the whole frame, whose
// outline lies outside it and whose inside is everywhere; WithoutErrorModel of them from blank
// separations (BlankSeparationRadius or larger).
struct TWellCoverage {
  bool Shown;
  int Covering;
  int WithoutErrorModel;
  bool operator==(const TWellCoverage&) const = default;
};

TWellCoverage CoverageOf(const TMapWell& Well, const TRect& Frame);
