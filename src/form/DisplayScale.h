// The windows are designed at 96 dots per inch; on a display of another pixel density every designed
// length, place and font size is that many times larger, so that the window looks as designed and
// stays sharp. At 96 the designed pixels stand exactly.
#pragma once

#include "form/ControlTable.h"

inline constexpr int DesignDpi = 96;

// Length (at least 0) at Dpi, to the nearest pixel (a half up).
int ScaledLength(int Length, int Dpi);
// Bounds at Dpi. Each edge is scaled on its own, not the place and the size: controls whose edges
// line up or touch as designed still do, and a gap is its designed width scaled, to a pixel.
TBounds ScaledBounds(const TBounds& Bounds, int Dpi);
