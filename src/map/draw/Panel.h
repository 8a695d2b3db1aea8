// A view's panel, laid out once for the map and the charts: blocks stacked from its top down (the
// title block, the wells' legend, the bands' legend, the survey program) and a foot stacked up from
// its bottom, each block saying how tall it is and drawing itself, and one rule for what shrinks
// when they do not all fit. The depth cursor's readout is a panel of its own beside it.
#pragma once

#include <span>

#include "paint/Painter.h"

// What a block is drawn within: the panel, its margin and the capitals' height of its ordinary text
// at full size.
struct TPanelColumn {
  TRect Panel;
  double H;
  double Pad;
  double Left() const { return Panel.Left + Pad; }
  double Right() const { return Panel.Right - Pad; }
  // The room between the margins.
  double Width() const { return Panel.Width() - 2 * Pad; }
};

// The margin round a panel's blocks, in capital heights.
inline constexpr double PanelPadShare = 1.2;
// The legible floor: the panel's rows shrink to no less than this share of their full size, so that
// its smallest texts (the wells' legend's notes) keep 0.6 of the panel's capitals' height; where
// even so they do not fit, the blocks that list things (the wells, the readout's rows) list what
// fits and say how many more there are.
inline constexpr double LeastShrink = 0.8;

// A panel of capitals H high at full size, with its margin.
TPanelColumn ColumnOf(const TRect& Panel, double H);

// How tall a block is, at full size: the part that keeps its size and the part that shrinks with
// the panel's rows.
struct TBlockHeight {
  double Fixed = 0, Shrinking = 0;
};

class TPanelBlock {
public:
  virtual ~TPanelBlock() = default;
  virtual TBlockHeight Height(const TPanelColumn& Column) const = 0;
  // Draws the block from Y, the baseline where the block above would set its next row, with its
  // shrinking part at Shrink of full size; gives the baseline below it.
  virtual double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const = 0;
  // Gives up what it lists from its end, where it lists things, until it takes no more than Height
  // at Shrink.
  virtual void Trim(const TPanelColumn& Column, double Height, double Shrink) {
    (void)Column, (void)Height, (void)Shrink;
  }
};

// How tall Size is at Shrink.
inline double At(const TBlockHeight& Size, double Shrink) { return Size.Fixed + Shrink * Size.Shrinking; }

// The one shrink rule: the share of full size at which the shrinking parts of Heights fit Room with
// their fixed parts; 1 where all fit at full size, and never below LeastShrink.
double PanelShrink(std::span<const TBlockHeight> Heights, double Room);

// Draws Stack from the top of Column's panel down, inside its margin, and Foot from its bottom up,
// the last of Foot lowest; every block but the first (the title block, which keeps its size) shrunk
// by the one rule so that all fit, and trimmed, in order, where they do not at the floor. Gives the
// shrink.
double DrawPanel(TPainter& Painter, const TPanelColumn& Column, std::span<TPanelBlock* const> Stack,
                 std::span<TPanelBlock* const> Foot = {});
