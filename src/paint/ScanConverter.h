// Exact-area antialiasing: outlines go in as edges in pixel coordinates, and come out as each
// pixel's covered share, found by accumulating every edge's signed area and cover in the cells it
// crosses (nonzero winding, overlaps counted once).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "paint/Geometry.h"

// A run of pixels in one row, columns Left up to, not including, Right, each covered by Coverage
// (0 .. 1).
struct TCoverageSpan {
  int Row, Left, Right;
  double Coverage;
};

// A rectangle in pixel coordinates, y downwards.
struct TPixelRect {
  double Left, Top, Right, Bottom;
};

// The rows First up to, not including, End: the share of a picture one painter draws.
struct TRowBand {
  int First = 0, End = 1 << 30;
};

class TScanConverter {
public:
  // A picture of Width x Height pixels, of which the rows of Rows are covered (pictures drawn in
  // bands at once give each row the pixels of one drawn whole); pixel (x, y) is the square from x
  // to x + 1 and y to y + 1, y downwards.
  TScanConverter(int Width, int Height, TRowBand Rows = {});

  // Only what lies within Box (cut to the picture) is covered from now on, each pixel by the area
  // of it inside both the outlines and the box; all of the picture without one. A clipped drawing
  // then costs what its visible part does. A box changes between sweeps only.
  void Confine(std::optional<TPixelRect> Box);

  // One edge of an outline. Outlines must close for the result to mean anything; edges out of the
  // box count for what they enclose within it.
  void Edge(TPoint From, TPoint To);
  // The closed outline through Points.
  void Outline(std::span<const TPoint> Points);

  // Whether an outline between the heights Top and Bottom (pixels) can add to the rows covered:
  // one wholly above or below them adds nothing there, and a band's painter leaves it out. A height
  // that is no number may reach anywhere.
  bool Reaches(double Top, double Bottom) const {
    constexpr double Slack = 1.0 / 256;
    return !(Bottom + Slack <= BandTop_) && !(Top - Slack >= BandEnd_);
  }

  // Drops the edges given since the last sweep.
  void Clear();
  // The covered spans, row by row, left to right; the edges are cleared after it.
  std::vector<TCoverageSpan> Sweep();

private:
  void Clipped(TPoint From, TPoint To);
  void InBox(TPoint From, TPoint To);
  void InRow(double* RowSums, double XTop, double XBottom, double Height, double YPerX);
  void Cell(double* RowSums, double Middle, double Cover);

  int Width_, Height_;
  TPixelRect Box_;
  // The whole pixels the box touches: columns from BoxLeft_, up to but not including BoxRight_.
  int BoxLeft_, BoxRight_;
  int BandTop_, BandEnd_;
  // Per pixel of the band, what the cells add to the winding there, in rows of Width_ + 2 (a piece
  // in the last columns adds to the two beyond it too); all zero between sweeps.
  std::vector<double> Sums_;
  // The rows and columns the cells touched since the last sweep.
  int Top_, Bottom_, Left_, Right_;
  // And for each row of the band, the columns of the edges that crossed it: a sweep walks those
  // alone, not all that its outlines span together (a well's rings spread across much of a map).
  struct TColumns {
    int Left, Right;
  };
  std::vector<TColumns> Rows_;
};
