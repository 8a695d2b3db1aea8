// The views' arithmetic: the sheet fitted into the picture as the raster painter fits it, the map
// and the table zoomed about a sheet point, a chart's spans zoomed about a value.
#include "map/window/ViewOnScreen.h"

#include <algorithm>
#include <cmath>

namespace {

// Zoom for one notch of an ordinary wheel (120 eighths of a degree).
constexpr double NotchZoom = 1.25;

// Span zoomed by Zoom about At, which stays where it is.
TSpan ZoomedAbout(const TSpan& Span, double At, double Zoom) {
  return {At - (At - Span.Low) / Zoom, At + (Span.High - At) / Zoom};
}

bool Usable(const TSpan& Span) {
  return std::isfinite(Span.Low) && std::isfinite(Span.High) && std::isfinite(Span.High - Span.Low) &&
         Span.High > Span.Low;
}

bool Usable(const TZoom& Zoom) {
  return std::isfinite(Zoom.Scale) && Zoom.Scale > 0 && std::isfinite(Zoom.ShiftX) && std::isfinite(Zoom.ShiftY);
}

// Zoom with Span in place of Range's span Part, unless Span is not one to draw.
TDrawingZoom WithSpan(TDrawingZoom Zoom, std::optional<TSpan> TChartRange::*Part, const TSpan& Span) {
  if (Usable(Span))
    Zoom.Range.*Part = Span;
  return Zoom;
}

TDrawingZoom WithArea(TDrawingZoom Zoom, const TZoom& Area) {
  if (Usable(Area))
    Zoom.Area = Area;
  return Zoom;
}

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

double TChartPixels::DepthAt(double X) const {
  return Spans.Depth.Low + (X - Frame.Left) / (Frame.Right - Frame.Left) * (Spans.Depth.High - Spans.Depth.Low);
}

double TChartPixels::ValueAt(double Y) const {
  return Spans.Value.Low + (Frame.Bottom - Y) / (Frame.Bottom - Frame.Top) * (Spans.Value.High - Spans.Value.Low);
}

double TChartPixels::XOf(double Depth) const {
  return Frame.Left + (Depth - Spans.Depth.Low) / (Spans.Depth.High - Spans.Depth.Low) * (Frame.Right - Frame.Left);
}

double TChartPixels::YOf(double Value) const {
  return Frame.Bottom -
         (Value - Spans.Value.Low) / (Spans.Value.High - Spans.Value.Low) * (Frame.Bottom - Frame.Top);
}

TViewOnScreen::TViewOnScreen(const TViewPlace& Whole, int Width, int Height)
    : Whole_(Whole), Fit_(FitSheet(Whole.Sheet, Width, Height)) {
  const TPoint A = Fit_.Pixel({Whole.Area.Left, Whole.Area.Top}), B = Fit_.Pixel({Whole.Area.Right, Whole.Area.Bottom});
  Area_ = {A.X, A.Y, B.X, B.Y};
}

bool TViewOnScreen::InArea(double X, double Y) const {
  return X >= Area_.Left && X <= Area_.Right && Y >= Area_.Top && Y <= Area_.Bottom;
}

std::optional<TChartPixels> TViewOnScreen::Chart(const TChartRange& Range) const {
  if (!Whole_.Spans)
    return std::nullopt;
  return TChartPixels{Area_, {Range.Depth.value_or(Whole_.Spans->Depth), Range.Value.value_or(Whole_.Spans->Value)}};
}

std::optional<TPoint> TViewOnScreen::Pixel(const TDrawingZoom& Zoom, TView View, double X, double Y) const {
  if (std::isnan(X) || std::isnan(Y) || KindOf(View).Stations == TStationPlace::None)
    return std::nullopt;
  TPoint At;
  if (const std::optional<TChartPixels> Chart = this->Chart(Zoom.Range)) {
    At = {Chart->XOf(X), Chart->YOf(Y)};
    // The whole data's axis draws a value beyond it at its edge.
    if (!Zoom.Range.Depth)
      At.X = std::clamp(At.X, Area_.Left, Area_.Right);
    if (!Zoom.Range.Value)
      At.Y = std::clamp(At.Y, Area_.Top, Area_.Bottom);
  } else {
    At = Fit_.Pixel(Zoom.Area.Of({X, Y}));
  }
  return InArea(At.X, At.Y) ? std::optional(At) : std::nullopt;
}

TDrawingZoom TViewOnScreen::Wheel(const TDrawingZoom& Zoom, double Notches, double X, double Y, bool Values) const {
  if (!InArea(X, Y))
    return Zoom;
  const double By = NotchesZoom(Notches);
  if (const std::optional<TChartPixels> Chart = this->Chart(Zoom.Range))
    return Values ? WithSpan(Zoom, &TChartRange::Value, ZoomedAbout(Chart->Spans.Value, Chart->ValueAt(Y), By))
                  : WithSpan(Zoom, &TChartRange::Depth, ZoomedAbout(Chart->Spans.Depth, Chart->DepthAt(X), By));
  const TPoint At = Fit_.SheetPoint(X, Y);
  const TZoom& Area = Zoom.Area;
  return WithArea(Zoom, {Area.Scale * By, (Area.ShiftX - At.X) * By + At.X, (Area.ShiftY - At.Y) * By + At.Y});
}

TDrawingZoom TViewOnScreen::Drag(const TDrawingZoom& Zoom, double Dx, double Dy) const {
  if (const std::optional<TChartPixels> Chart = this->Chart(Zoom.Range)) {
    const TSpan& Depth = Chart->Spans.Depth;
    const double Across = (Depth.High - Depth.Low) / (Area_.Right - Area_.Left) * Dx;
    TDrawingZoom Dragged = WithSpan(Zoom, &TChartRange::Depth, {Depth.Low - Across, Depth.High - Across});
    if (Zoom.Range.Value) {
      const TSpan& Value = *Zoom.Range.Value;
      const double Up = (Value.High - Value.Low) / (Area_.Bottom - Area_.Top) * Dy;
      Dragged = WithSpan(Dragged, &TChartRange::Value, {Value.Low + Up, Value.High + Up});
    }
    return Dragged;
  }
  const TZoom& Area = Zoom.Area;
  return WithArea(Zoom, {Area.Scale, Area.ShiftX + Dx / Fit_.Scale, Area.ShiftY - Dy / Fit_.Scale});
}

// A chart's pixel moves along each axis as its value's share of the span does; the map's and the
// table's as their sheet point, Scale q + Shift, does.
TPictureMove TViewOnScreen::Move(const TDrawingZoom& Drawn, const TDrawingZoom& Now) const {
  if (const std::optional<TChartPixels> Before = Chart(Drawn.Range)) {
    const TChartPixels After = *Chart(Now.Range);
    const TSpan &D0 = Before->Spans.Depth, &D1 = After.Spans.Depth;
    const TSpan &V0 = Before->Spans.Value, &V1 = After.Spans.Value;
    const double ScaleX = (D0.High - D0.Low) / (D1.High - D1.Low);
    const double ScaleY = (V0.High - V0.Low) / (V1.High - V1.Low);
    return {ScaleX, ScaleY, After.XOf(D0.Low) - ScaleX * Area_.Left, After.YOf(V0.Low) - ScaleY * Area_.Bottom};
  }
  const double K = Now.Area.Scale / Drawn.Area.Scale;
  return {K, K, (1 - K) * Fit_.Left + Fit_.Scale * (Now.Area.ShiftX - K * Drawn.Area.ShiftX),
          (1 - K) * Fit_.Top - Fit_.Scale * (Now.Area.ShiftY - K * Drawn.Area.ShiftY)};
}

const TViewPlace& TViewPlaces::Of(const std::shared_ptr<const TWindowSource>& Source, TView View,
                                  std::optional<double> At) {
  if (Source != Source_) {
    Source_ = Source;
    Places_ = {};
  }
  std::optional<TViewPlace>& Place = Places_[2 * static_cast<std::size_t>(View) + (At ? 1 : 0)];
  if (!Place) {
    const std::optional<TVerdict> Verdict = VerdictOf(*Source, At);
    Place = PlaceOf({Source->Map, View, Verdict ? &*Verdict : nullptr});
  }
  return *Place;
}
