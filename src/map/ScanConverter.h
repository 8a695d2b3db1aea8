// Exact-area antialiasing: outlines go in as edges in pixel coordinates, and come out as each
// pixel's covered share, found by accumulating every edge's signed area and cover in the cells it
// crosses (nonzero winding, overlaps counted once).
#pragma once

#include <span>
#include <vector>

#include "map/Painter.h"

// A run of pixels in one row, columns Left up to, not including, Right, each covered by Coverage
// (0 .. 1).
struct TCoverageSpan {
  int Row, Left, Right;
  double Coverage;
};

class TScanConverter {
public:
  // A picture of Width x Height pixels; pixel (x, y) is the square from x to x + 1 and y to y + 1,
  // y downwards.
  TScanConverter(int Width, int Height);

  // One edge of an outline. Outlines must close for the result to mean anything; edges out of the
  // picture count for what they enclose within it.
  void Edge(TPoint From, TPoint To);
  // The closed outline through Points.
  void Outline(std::span<const TPoint> Points);

  // Drops the edges given since the last sweep.
  void Clear();
  // The covered spans, row by row, left to right; the edges are cleared after it.
  std::vector<TCoverageSpan> Sweep();

private:
  void InPicture(TPoint From, TPoint To);
  void InRow(int Row, double XFrom, double YFrom, double XTo, double YTo);
  void Cell(int Row, double XFrom, double XTo, double Cover);

  int Width_, Height_;
  // Per pixel, what the cells add to the winding there, in rows of Width_ + 1 (a cell in the last
  // column adds to the one beyond it too); all zero between sweeps.
  std::vector<double> Sums_;
  // The rows and columns the cells touched since the last sweep.
  int Top_, Bottom_, Left_, Right_;
};
