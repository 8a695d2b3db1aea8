// A drawing as a PDF written as text, one page a sheet: each sheet fitted into a page of the asked
// size in points, lines, circles, filled discs and polygons as PDF paths, texts in the standard
// fonts every reader has. No Qt, so every build draws it; each page's content is deflated in one
// pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paint/Painter.h"

class TPdfPainter : public TPainter {
public:
  // Width and Height: the page's size in points (1/72 inch). Title: the document's title, in
  // Windows-1252.
  TPdfPainter(double Width, double Height, std::string Title);

  // The whole file, once End has been called.
  const std::string& Document() const { return Document_; }

  void Begin(const TRect& Sheet) override;
  void BeginLayer(const TLayer& Layer) override;
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
  void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override;
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
  void SetClip(const std::optional<TRect>& Clip) override;
  bool HasPages() const override { return true; }
  void NewPage(const TRect& Sheet) override;
  void End() override;

private:
  struct TPagePoint {
    double X, Y;
  };

  void StartPage(const TRect& Sheet);
  void FinishPage();
  void BeginFill(const TFill& Fill);
  TPagePoint OnPage(TPoint P) const;
  void Number(double Value);
  void Coordinates(TPagePoint P);
  void Point(TPagePoint P, const char* Operator);
  void Colour(TRgb Colour, const char* Operator);
  void SetStroke(const TStroke& Stroke);
  void SetFillColour(TRgb Colour);
  void CirclePath(TPagePoint Centre, double Radius);
  void ShowText(TPagePoint At, std::string_view Text, TFont Font, double Size);
  std::size_t Opacity(double Value);

  double Width_, Height_;
  std::string Title_;
  double Scale_ = 1, Left_ = 0, Bottom_ = 0;
  std::string Content_;
  std::vector<std::string> Pages_;  // each finished page's content, deflated
  std::string Document_;
  bool Clipping_ = false;
  // What the page's graphics state holds now, so that each is set only when it changes; nothing
  // known after a clip is lifted.
  std::optional<TRgb> StrokeColour_, FillColour_;
  std::optional<double> LineWidth_;
  std::optional<TDash> Dash_;
  std::vector<double> Opacities_;  // one graphics state each, for filled areas
};
