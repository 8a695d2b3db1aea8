// What the map windows' tests look for in a view as a window shows it, the same for both windows:
// the axes' values where they are drawn, where the title block and legends lie, and what the depth
// cursor's readout panel lists.
#pragma once

#include <string>
#include <vector>

#include "map/window/ViewTabs.h"
#include "paint/RasterPainter.h"

// The settle time the windows' watch tests give: short, so that they wait little for each change
// (a cut line three times as long).
inline constexpr int TestSettleMilliseconds = 300;

struct TAxisLabel {
  std::string Text;
  TPoint At;  // the anchor, in the picture's pixels
};

// The tick values and titles of View's axes at Zoom, as drawn in a Width x Height picture.
std::vector<TAxisLabel> AxisLabels(const TWindowSource& Source, TView View, const TDrawingZoom& Zoom, int Width,
                                   int Height);
// Their texts alone, in drawing order.
std::vector<std::string> Texts(const std::vector<TAxisLabel>& Labels);

// The texts of the readout panel of View of Source with the depth cursor at At, in drawing order.
std::vector<std::string> ReadoutTexts(const TWindowSource& Source, TView View, double At);

// The first column of a Width x Height picture of View wholly right of its drawing area, where the
// title block and the legends lie.
int PanelLeft(const TWindowSource& Source, TView View, int Width, int Height);

// Whether two pictures of Width columns, RGBA or BGRA rows, agree from column Left on.
bool SameFrom(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, int Width, int Left);
