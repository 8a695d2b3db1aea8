// The area a set of discs covers, as runs of whole pixels row by row: what a raster output fills
// in place of a thousand overlapping discs, each pixel once.
#pragma once

#include <span>
#include <vector>

#include "map/Painter.h"

// A row's run of pixels: columns Left up to, not including, Right.
struct TPixelSpan {
  int Row, Left, Right;
  bool operator==(const TPixelSpan&) const = default;
};

// The union of Discs (device coordinates, a pixel's centre at half a unit) within a picture of
// Width x Height pixels, as disjoint spans ordered by row, then by column. A pixel belongs when its
// centre lies inside a disc.
std::vector<TPixelSpan> DiscSpans(std::span<const TDisc> Discs, int Width, int Height);
