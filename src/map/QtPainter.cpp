// Drawing the map with Qt.
#include "map/QtPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "map/WellStroke.h"

namespace {

// Capitals are about 0.73 of the font size in the fonts the map asks for.
constexpr double CapitalShare = 0.73;
// A halo's width as a share of the capitals' height.
constexpr double HaloShare = 0.3;

QColor ToQColor(TRgb Colour, double Opacity = 1) {
  QColor Result(Colour.R, Colour.G, Colour.B);
  Result.setAlphaF(static_cast<float>(Opacity));
  return Result;
}

}  // namespace

QTransform FitSheet(const TRect& Sheet, const QRectF& Target) {
  const double Scale = std::min(Target.width() / Sheet.Width(), Target.height() / Sheet.Height());
  const double Left = Target.center().x() - Scale * (Sheet.Left + Sheet.Right) / 2;
  const double Top = Target.center().y() + Scale * (Sheet.Bottom + Sheet.Top) / 2;
  return QTransform(Scale, 0, 0, -Scale, Left, Top);
}

TQtPainter::TQtPainter(QPainter& Painter, const QRectF& Target, const QTransform& View)
    : Painter_(Painter), Target_(Target), View_(View) {}

QPen TQtPainter::Pen(const TStroke& Stroke) const {
  QPen Result(ToQColor(Stroke.Colour), Stroke.Width * SizeScale_);
  Result.setJoinStyle(Qt::RoundJoin);
  Result.setCapStyle(Qt::RoundCap);
  const std::span<const double> Pattern = DashPattern(Stroke.Dash);
  if (!Pattern.empty())
    Result.setDashPattern(QList<qreal>(Pattern.begin(), Pattern.end()));
  return Result;
}

void TQtPainter::Begin(const TRect& Sheet) {
  const QTransform Fit = FitSheet(Sheet, Target_);
  ToDevice_ = Fit * View_;
  SizeScale_ = Fit.m11();
  Scale_ = std::abs(ToDevice_.m11());
  Painter_.setRenderHint(QPainter::Antialiasing);
  Painter_.setRenderHint(QPainter::TextAntialiasing);
}

void TQtPainter::BeginLayer(const TLayer&) {}

void TQtPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole) {
  Painter_.setPen(Pen(Stroke));
  Painter_.drawLine(Map(From), Map(To));
}

void TQtPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  QPolygonF Polygon;
  Polygon.reserve(static_cast<qsizetype>(Points.size()));
  for (const auto& Point : Points)
    Polygon << Map(Point);
  Painter_.setPen(Pen(Stroke));
  Painter_.setBrush(Qt::NoBrush);
  if (Closed)
    Painter_.drawPolygon(Polygon);
  else
    Painter_.drawPolyline(Polygon);
}

void TQtPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, const std::optional<TFill>& Fill,
                        TRole) {
  Painter_.save();
  if (Clip_)
    Painter_.setClipRect(*Clip_);
  Painter_.setPen(Pen(Stroke));
  Painter_.setBrush(Fill ? QBrush(ToQColor(Fill->Colour, Fill->Opacity)) : QBrush(Qt::NoBrush));
  Painter_.drawEllipse(Map(Centre), Radius * Scale_, Radius * Scale_);
  Painter_.restore();
}

void TQtPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  QFont Font(Style.Font == TFont::Mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
  Font.setStyleHint(Style.Font == TFont::Mono ? QFont::Monospace : QFont::SansSerif);
  Font.setBold(Style.Font == TFont::Bold);
  const double Height = Style.Height * SizeScale_;
  // Point sizes keep fractions where pixel sizes would not.
  Font.setPointSizeF(std::max(0.1, Height / CapitalShare * 72 / Painter_.device()->logicalDpiY()));
  const QString String = QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
  const double Width = QFontMetricsF(Font, Painter_.device()).horizontalAdvance(String);

  QPointF Anchor = Map(At);
  if (Style.Horizontal == THorizontal::Centre)
    Anchor.rx() -= Width / 2;
  else if (Style.Horizontal == THorizontal::Right)
    Anchor.rx() -= Width;
  if (Style.Vertical == TVertical::Middle)
    Anchor.ry() += Height / 2;
  else if (Style.Vertical == TVertical::Top)
    Anchor.ry() += Height;
  if (Style.Halo) {
    QPainterPath Outline;
    Outline.addText(Anchor, Font, String);
    Painter_.strokePath(Outline, QPen(Qt::white, HaloShare * Height, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  Painter_.setFont(Font);
  Painter_.setPen(ToQColor(Style.Colour));
  Painter_.drawText(Anchor, String);
}

void TQtPainter::SetClip(const std::optional<TRect>& Clip) {
  if (Clip)
    Clip_ = QRectF(Map({Clip->Left, Clip->Top}), Map({Clip->Right, Clip->Bottom})).normalized();
  else
    Clip_.reset();
}

void TQtPainter::End() {}
