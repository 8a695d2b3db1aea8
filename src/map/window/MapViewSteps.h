// What a map window's wheel and drags do to its view, and where the last picture goes while the
// sharp one for the new view is drawn: arithmetic that the windows of every system share.
#pragma once

#include <string_view>

#include "paint/RasterPainter.h"

// What the status bar of a map window tells of its keys and mouse, the same on every system.
inline constexpr std::string_view MapWindowHint =
    "Wheel: zoom   Drag: pan   F or double click: fit to window   Ctrl+S: save the view";

// The zoom of Notches notches of the wheel (whole or not; negative zooms out).
double NotchesZoom(double Notches);
// View zoomed by Notches about the pixel (X, Y), which stays where it is.
TRasterView ZoomedAbout(const TRasterView& View, double Notches, double X, double Y);
// View moved by (Dx, Dy) pixels.
TRasterView Panned(const TRasterView& View, double Dx, double Dy);

// Where a picture drawn for one view goes to stand for another of the same size: its pixel (u, v)
// is shown at (X + Scale u, Y + Scale v).
struct TPictureMove {
  double Scale = 1;
  double X = 0, Y = 0;
};
TPictureMove PictureMove(const TRasterView& Drawn, const TRasterView& Now);
