// What a map window's wheel and drags do to the view shown, and where the last picture goes while
// the sharp one for the new zoom is drawn: arithmetic that the windows of every system share. Only
// a view's drawing area zooms (the map's frame, a chart's, the table's); its title block and
// legends stay.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "map/draw/Views.h"
#include "map/window/ViewTabs.h"
#include "paint/RasterPainter.h"

// The zoom of Notches notches of the wheel (whole or not; negative zooms out).
double NotchesZoom(double Notches);

// Where a picture drawn at one zoom goes to stand for another of the same size, within the drawing
// area: its pixel (u, v) is shown at (X + ScaleX u, Y + ScaleY v).
struct TPictureMove {
  double ScaleX = 1, ScaleY = 1;
  double X = 0, Y = 0;
};

// A chart's values and the picture's pixels, both ways: a pixel's depth and value, and where a
// depth and a value lie.
struct TChartPixels {
  TPixelRect Frame;
  TChartSpans Spans;

  double DepthAt(double X) const;
  double ValueAt(double Y) const;
  double XOf(double Depth) const;
  double YOf(double Value) const;
};

// A view shown in a picture of Width x Height pixels. Whole: the view's place unzoomed (PlaceOf),
// from which every zoom's place follows.
class TViewOnScreen {
public:
  TViewOnScreen(const TViewPlace& Whole, int Width, int Height);

  // The drawing area, in pixels.
  TPixelRect Area() const { return Area_; }
  bool InArea(double X, double Y) const;

  // Zoom after Notches of the wheel at the pixel (X, Y), which keeps its place: on the map and the
  // table the area magnified, on a chart the depths (Values: the values) about the pointer's. A
  // pointer outside the area leaves Zoom as it is.
  TDrawingZoom Wheel(const TDrawingZoom& Zoom, double Notches, double X, double Y, bool Values) const;
  // Zoom after a drag of (Dx, Dy) pixels: what the area shows follows the pointer; a chart's values
  // only once they are zoomed (the whole data has nothing beside it to pan to).
  TDrawingZoom Drag(const TDrawingZoom& Zoom, double Dx, double Dy) const;
  // Where the area of a picture drawn at Drawn goes at Now.
  TPictureMove Move(const TDrawingZoom& Drawn, const TDrawingZoom& Now) const;

  // The ladder's or the SF plot's values at Range and the pixels; nothing for another view.
  std::optional<TChartPixels> Chart(const TChartRange& Range) const;

  // Where the drawing at Zoom shows the point X, Y (on the map in plot units, on a chart a depth and
  // a value), as it draws it: a chart's value beyond its whole data's axis at the frame's edge.
  // Nothing where the drawing area does not show it, and for the table.
  std::optional<TPoint> Pixel(const TDrawingZoom& Zoom, TView View, double X, double Y) const;

private:
  TViewPlace Whole_;
  TSheetFit Fit_;
  TPixelRect Area_;
};

// Each view's unzoomed place for one source, with and without the depth cursor At (whose readout
// panel widens the sheet), worked out once: the map's walks all its circles.
class TViewPlaces {
public:
  const TViewPlace& Of(const std::shared_ptr<const TWindowSource>& Source, TView View,
                       std::optional<double> At = std::nullopt);

private:
  std::shared_ptr<const TWindowSource> Source_;
  // Without and with the cursor, view after view.
  std::array<std::optional<TViewPlace>, 2 * ViewCount> Places_;
};
