// A drawing as a picture of our own: an 8-bit RGBA pixel buffer, antialiased by exact area
// coverage, with the texts in the fonts the programs carry. No toolkit and no system call, so that
// every system draws the same pixels; PNG files and windows show it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "paint/Painter.h"
#include "paint/ScanConverter.h"

// Where a sheet lies in a picture: fitted into it, centred, Y upwards; the sheet point (x, y) is the
// pixel (Left + Scale x, Top - Scale y).
struct TSheetFit {
  double Scale, Left, Top;

  TPoint Pixel(TPoint At) const { return {Left + Scale * At.X, Top - Scale * At.Y}; }
  TPoint SheetPoint(double X, double Y) const { return {(X - Left) / Scale, (Top - Y) / Scale}; }
};

// How TRasterPainter fits Sheet into a picture of Width x Height pixels (at least one each way).
TSheetFit FitSheet(const TRect& Sheet, int Width, int Height);

class TRasterPainter : public TPainter {
public:
  // A white picture of Width x Height pixels, the sheet fitted into it as FitSheet fits it. With
  // Rows, the picture's rows of that band alone, each with the pixels the whole picture has there.
  TRasterPainter(int Width, int Height, TRowBand Rows = {});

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
  // The part of a solid, open line through Points, HalfWidth wide in pixels, that can reach the
  // band's rows: a trace of a million points costs a band its rows' share of them.
  std::span<const TPoint> Reaching(std::span<const TPoint> Points, double HalfWidth) const;
  // Whether a shape within Reach of At can touch a drawable pixel of the whole picture.
  bool Reaches(TPoint At, double Reach) const;

  int Width_, Height_;
  int First_, End_;
  std::vector<uint8_t> Pixels_;
  TSheetFit Fit_{1, 0, 0};
  // What a shape can reach: the picture, or the clip within it, whatever the band: a band's painter
  // leaves out what the painter of the whole would, and then what lies above or below its rows.
  TPixelRect Drawable_;
  TScanConverter Converter_;
  std::optional<TRgb> Strokes_;
  std::function<bool()> GiveUp_;
  bool GivenUp_ = false;
};
