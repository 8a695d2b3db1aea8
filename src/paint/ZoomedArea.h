// A part of a page shown magnified, as a window zooms into a drawing while its margins stay: what is
// drawn through Area() is zoomed, every length with it (widths, radii, text), and cut to the area;
// what is drawn through Page() is drawn as it is. Both draw on one output, in the order they are
// called, each with its own clip.
#pragma once

#include <optional>

#include "paint/Painter.h"

class TZoomedArea {
public:
  // Out has been begun; Area is in Out's sheet units.
  TZoomedArea(TPainter& Out, const TZoom& Zoom, const TRect& Area);
  TZoomedArea(const TZoomedArea&) = delete;
  TZoomedArea& operator=(const TZoomedArea&) = delete;

  TPainter& Page() { return Page_; }
  // Begin, NewPage and End belong to the page: the area raises std::logic_error.
  TPainter& Area() { return Area_; }

private:
  enum class TSide { Page, Area };

  // Passes each call on to the zoomed area's output, Out's clip made the side's own first.
  class TSidePainter : public TPainter {
  public:
    TSidePainter(TZoomedArea& Owner, TSide Side) : Owner_(Owner), Side_(Side) {}
    void Begin(const TRect& Sheet) override;
    void BeginLayer(const TLayer& Layer) override;
    void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
    void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
    void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
    void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override;
    void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
    void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
    void SetClip(const std::optional<TRect>& Clip) override;
    bool HasPages() const override;
    void NewPage(const TRect& Sheet) override;
    void End() override;

  private:
    // Out, with this side's clip set on it.
    TPainter& Out();
    TPoint At(TPoint P) const;
    double Length(double L) const;

    TZoomedArea& Owner_;
    TSide Side_;
  };

  // The clip Out must have for Side.
  std::optional<TRect> ClipOf(TSide Side) const;

  TPainter& Out_;
  TZoom Zoom_;
  TRect Rect_;
  TSidePainter Page_{*this, TSide::Page};
  TSidePainter Area_{*this, TSide::Area};
  std::optional<TRect> PageClip_, AreaClip_;
  // The side whose clip Out has; none once a side's clip has changed.
  std::optional<TSide> Current_ = TSide::Page;
};
