// The visible parts of a circle's outline inside a rectangle, for outputs that cannot clip (DXF).
#pragma once

#include <vector>

#include "paint/Geometry.h"

// Degrees counter-clockwise from +X; the arc runs counter-clockwise from Start to End, and End may
// exceed 360 when the arc passes through 0.
struct TArc {
  double Start, End;
};

struct TClippedCircle {
  bool Whole;  // the whole outline lies inside
  std::vector<TArc> Arcs;
};

// Whole when the circle lies inside Clip; otherwise the arcs of its outline inside Clip, in order
// of their start, none when nothing of it is.
TClippedCircle ClipCircle(TPoint Centre, double Radius, const TRect& Clip);
