// What every view draws of the depth cursor, the reference depth the user asks about: the readout
// panel beside the view's own panel, listing every well at that depth in the band colours, the
// smallest SF first; and the texts the charts and the map mark the cursor with.
#pragma once

#include <string>

#include "paint/Painter.h"
#include "verdict/Scan.h"

// The readout panel's width, in capital heights of the view's ordinary text.
inline constexpr double ReadoutPanelHeights = 24;

// A view's sheet grown on the right to take the readout panel beside Panel, as tall as it and Width
// wide, at the gap the sheet leaves right of Panel.
struct TReadoutPlace {
  TRect Sheet, Panel;
};
TReadoutPlace ReadoutBeside(const TRect& Sheet, const TRect& Panel, double Width);

// "1748.00 ft": the cursor's depth with the report's unit where it gives one.
std::string CursorDepthText(const TScan& Scan, double Z);

// Draws the frame of Panel and in it the readout of Verdict at its depth (Verdict.At must hold one),
// capitals H high, rows shrunk to fit when the wells are many.
void DrawReadoutPanel(TPainter& Painter, const TRect& Panel, double H, const TVerdict& Verdict);
