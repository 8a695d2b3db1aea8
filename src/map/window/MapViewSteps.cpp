// The views' arithmetic: a view is a zoom about the top left corner, then a shift.
#include "map/window/MapViewSteps.h"

namespace {

// Zoom for one notch of an ordinary wheel (120 eighths of a degree).
constexpr double NotchZoom = 1.25;

}  // namespace

// By halving: no transcendental function of the C library, so that every system zooms alike.
double NotchesZoom(double Notches) {
  double Zoom = 1;
  const double Step = Notches < 0 ? 1 / NotchZoom : NotchZoom;
  double Left = Notches < 0 ? -Notches : Notches;
  for (; Left >= 1; Left -= 1)
    Zoom *= Step;
  // The fraction of a notch of a smooth wheel, near enough.
  return Zoom * (1 + (Step - 1) * Left);
}

TRasterView ZoomedAbout(const TRasterView& View, double Notches, double X, double Y) {
  const double Zoom = NotchesZoom(Notches);
  return {View.Zoom * Zoom, (View.ShiftX - X) * Zoom + X, (View.ShiftY - Y) * Zoom + Y};
}

TRasterView Panned(const TRasterView& View, double Dx, double Dy) {
  return {View.Zoom, View.ShiftX + Dx, View.ShiftY + Dy};
}

// A fitted point f is drawn at Drawn.Zoom f + Drawn.Shift and belongs at Now.Zoom f + Now.Shift.
TPictureMove PictureMove(const TRasterView& Drawn, const TRasterView& Now) {
  const double Scale = Now.Zoom / Drawn.Zoom;
  return {Scale, Now.ShiftX - Scale * Drawn.ShiftX, Now.ShiftY - Scale * Drawn.ShiftY};
}
