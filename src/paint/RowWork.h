// What each row of a picture will cost its raster painter, reckoned from the shapes a drawing is
// given as, so that a picture drawn in bands at once is cut where each band has about the same work:
// a map's rows differ a hundredfold, from the title's empty margin to the wells' crowded middle.
#pragma once

#include <vector>

#include "paint/Painter.h"
#include "paint/RasterPainter.h"
#include "paint/ScanConverter.h"

class TRowWork : public TPainter {
public:
  // For a picture of Width x Height pixels, the sheet fitted into it as TRasterPainter fits it.
  TRowWork(int Width, int Height);

  void Begin(const TRect& Sheet) override;
  void BeginLayer(const TLayer&) override {}
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
  void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override;
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
  void SetClip(const std::optional<TRect>& Clip) override;
  void End() override {}

  // Count bands of rows (fewer where the picture has fewer rows), from the top down, one after
  // another and together all of the picture, each with about the same share of the work.
  std::vector<TRowBand> Bands(int Count) const;

private:
  // A shape within Box (pixels): each of its rows costs PerRow, and Fixed is shared among them.
  // What lies outside the clip, or is no number, costs nothing.
  void Add(TPixelRect Box, double PerRow, double Fixed);
  void Stroke(std::span<const TPoint> Points, double Width);

  int Width_, Height_;
  TSheetFit Fit_{1, 0, 0};
  TPixelRect Clip_;
  // Each row's work, as the change from the row above: a shape costs two additions, whatever its
  // height.
  std::vector<double> Steps_;
};
