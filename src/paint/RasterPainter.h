// A drawing as a picture of our own: an 8-bit RGBA pixel buffer, antialiased by exact area
// coverage, with the texts in the fonts the programs carry. No toolkit and no system call, so that
// every system draws the same pixels; PNG files and windows show it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "paint/Painter.h"
#include "paint/ScanConverter.h"

// A zoom about the picture's top left corner, then a shift, both in pixels: what a window's wheel
// and drags make of the fitted sheet.
struct TRasterView {
  double Zoom = 1;
  double ShiftX = 0, ShiftY = 0;
};

class TRasterPainter : public TPainter {
public:
  // A white picture of Width x Height pixels; the sheet is fitted into it, centred, Y upwards, then
  // View applies. Line widths and text follow the fit only, so that zooming in spreads the drawing
  // without thickening it.
  // With Rows, the picture's rows of that band alone, each with the pixels the whole picture has
  // there.
  TRasterPainter(int Width, int Height, TRasterView View = {}, TRowBand Rows = {});

  void Begin(const TRect& Sheet) override;
  void BeginLayer(const TLayer& Layer) override;
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
  void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override;
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
  void SetClip(const std::optional<TRect>& Clip) override;
  void End() override;

  // Asked before each shape is filled: once it answers true, the rest of the drawing is skipped (a
  // window gives up a picture that a newer view has made useless).
  void GiveUpWhen(std::function<bool()> GiveUp) { GiveUp_ = std::move(GiveUp); }

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // Row by row from the top (of the band), four bytes a pixel: red, green, blue and alpha (always
  // opaque).
  const std::vector<uint8_t>& Pixels() const { return Pixels_; }

private:
  TPoint Map(TPoint At) const;
  std::vector<TPoint> Mapped(std::span<const TPoint> Points) const;
  // Fills what the scan converter holds in Colour at Opacity, within the clip.
  void Fill(TRgb Colour, double Opacity);
  // Strokes of one colour drawn one after another are filled together, as one area: a thousand
  // circles of one colour cost about one fill. Anything else fills them first.
  void StrokeIn(TRgb Colour);
  void FillStrokes();
  // Whether a shape within Reach of At can touch a drawable pixel.
  bool Reaches(TPoint At, double Reach) const;

  // Rect within the band's rows.
  TPixelRect Band(TPixelRect Rect) const;

  int Width_, Height_;
  TRasterView View_;
  int First_, End_;
  std::vector<uint8_t> Pixels_;
  double Scale_ = 1;      // pixels per sheet unit, zoom included
  double SizeScale_ = 1;  // the same for widths and text
  double Left_ = 0, Top_ = 0;
  // What a shape can reach: the picture, or the clip within it.
  TPixelRect Drawable_;
  TScanConverter Converter_;
  std::optional<TRgb> Strokes_;
  std::function<bool()> GiveUp_;
  bool GivenUp_ = false;
};
