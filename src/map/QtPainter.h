// The map on a QPainter: the PNG files and the window draw through it (PDF has a painter of its own).
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include "map/Painter.h"

class TQtPainter : public TPainter {
public:
  // The sheet is fitted into Target (device coordinates), centred, Y upwards; View, a zoom and a
  // shift in device coordinates, is applied after that. Line widths and text follow the fit only,
  // so that zooming in spreads the map without thickening it.
  TQtPainter(QPainter& Painter, const QRectF& Target, const QTransform& View = QTransform());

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
  QPointF Map(TPoint At) const { return ToDevice_.map(QPointF(At.X, At.Y)); }
  QPen Pen(const TStroke& Stroke) const;

  QPainter& Painter_;
  QRectF Target_;
  QTransform View_;
  QTransform ToDevice_;
  double SizeScale_ = 1;  // device units per sheet unit, for widths and text
  double Scale_ = 1;      // the same for lengths, zoom included
};

// The transform that fits Sheet into Target, centred, with Y turned upwards.
QTransform FitSheet(const TRect& Sheet, const QRectF& Target);
