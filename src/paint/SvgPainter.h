// A drawing as an SVG document written as text: one group per layer, every item tagged with the
// class its caller names, coordinates in sheet units with Y turned downwards (y = -Y).
#pragma once

#include <map>
#include <string>

#include "paint/Painter.h"

class TSvgPainter : public TPainter {
public:
  // Width and Height: the picture's size in pixels; the sheet is fitted into it.
  TSvgPainter(int Width, int Height) : Width_(Width), Height_(Height) {}

  // The whole document, once End has been called.
  const std::string& Document() const { return Out_; }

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

private:
  void Number(double Value);
  void Attribute(const char* Name, double Value);
  void Open(const char* Element, TRole Role);
  void StrokeAttributes(const TStroke& Stroke);
  void ClipAttribute();
  void PointsAttribute(std::span<const TPoint> Points);

  int Width_, Height_;
  std::string Out_;
  bool InLayer_ = false;
  std::map<std::string, int> Opened_;  // times each layer has been begun
  int Clips_ = 0;
  bool Clipping_ = false;
};
