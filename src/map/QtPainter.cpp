// Drawing the map with Qt.
#include "map/QtPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "map/DiscSpans.h"
#include "map/WellStroke.h"

namespace {

// Device pixels.
constexpr double ThinLine = 1.5;
// Segments of a line stroked in one go.
constexpr qsizetype PieceVertices = 32;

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
  const double Width = Stroke.Width * SizeScale_;
  // A solid line no wider than a pixel and a half is drawn a pixel wide, which the raster engine
  // draws straight away instead of outlining and filling it: ten times quicker on a big map.
  if (Width <= ThinLine && Stroke.Dash == TDash::Solid) {
    QPen Thin(ToQColor(Stroke.Colour), 1);
    Thin.setCosmetic(true);
    return Thin;
  }
  QPen Result(ToQColor(Stroke.Colour), Width);
  // Bevelled joins look the same as round ones at the map's widths, and a trace of a thousand
  // stations costs the stroker far less with them.
  Result.setJoinStyle(Qt::BevelJoin);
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
  // A vertex within a pixel of the last one kept changes nothing a picture can show; a dense trace
  // has thousands of them, and each costs the stroker a join.
  QPolygonF Polygon;
  Polygon.reserve(static_cast<qsizetype>(Points.size()));
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const QPointF At = Map(Points[i]);
    const bool Last = i + 1 == Points.size();
    if (Polygon.isEmpty() || Last || std::abs(At.x() - Polygon.back().x()) + std::abs(At.y() - Polygon.back().y()) >= 1)
      Polygon << At;
  }
  Painter_.setBrush(Qt::NoBrush);
  if (Closed) {
    Painter_.setPen(Pen(Stroke));
    Painter_.drawPolygon(Polygon);
    return;
  }
  // A long line is stroked in short pieces: the outline of a whole trace that crosses itself is a
  // polygon of thousands of edges, which the raster engine fills at a cost that grows faster than
  // its length. Each piece takes the dashes up where the one before left them.
  QPen Piece = Pen(Stroke);
  const double Width = std::max(Piece.widthF(), 1.0);
  double Travelled = 0;
  for (qsizetype Start = 0; Start + 1 < Polygon.size(); Start += PieceVertices) {
    const qsizetype End = std::min(Start + PieceVertices, Polygon.size() - 1);
    Piece.setDashOffset(Travelled / Width);
    Painter_.setPen(Piece);
    Painter_.drawPolyline(Polygon.constData() + Start, static_cast<int>(End - Start + 1));
    for (qsizetype i = Start; i < End; ++i)
      Travelled += QLineF(Polygon[i], Polygon[i + 1]).length();
  }
}

void TQtPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  Painter_.setPen(Pen(Stroke));
  Painter_.setBrush(Qt::NoBrush);
  Painter_.drawEllipse(Map(Centre), Radius * Scale_, Radius * Scale_);
}

// Pictures get the discs' union in whole pixels, which costs a fill of each pixel once however many
// discs overlap it; vector outputs (PDF) get it as one path of all the discs.
void TQtPainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole) {
  const QColor Colour = ToQColor(Fill.Colour, Fill.Opacity);
  if (Painter_.paintEngine()->type() == QPaintEngine::Raster) {
    std::vector<TDisc> OnDevice;
    OnDevice.reserve(Discs.size());
    for (const TDisc& Disc : Discs) {
      const QPointF Centre = Map(Disc.Centre);
      OnDevice.push_back({{Centre.x(), Centre.y()}, Disc.Radius * Scale_});
    }
    const QPaintDevice* Device = Painter_.device();
    for (const TPixelSpan& Span : DiscSpans(OnDevice, Device->width(), Device->height()))
      Painter_.fillRect(QRect(Span.Left, Span.Row, Span.Right - Span.Left, 1), Colour);
    return;
  }
  QPainterPath Area;
  Area.setFillRule(Qt::WindingFill);
  for (const TDisc& Disc : Discs)
    Area.addEllipse(Map(Disc.Centre), Disc.Radius * Scale_, Disc.Radius * Scale_);
  Painter_.fillPath(Area, Colour);
}

void TQtPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole) {
  QPolygonF Outline;
  Outline.reserve(static_cast<qsizetype>(Points.size()));
  for (const TPoint& Point : Points)
    Outline.append(Map(Point));
  Painter_.setPen(Qt::NoPen);
  Painter_.setBrush(ToQColor(Fill.Colour, Fill.Opacity));
  Painter_.drawPolygon(Outline, Qt::WindingFill);
  Painter_.setBrush(Qt::NoBrush);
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

// Set once for every shape up to the next call, not shape by shape: each new clip costs the raster
// engine a pass over the whole picture.
void TQtPainter::SetClip(const std::optional<TRect>& Clip) {
  if (Clip)
    Painter_.setClipRect(QRectF(Map({Clip->Left, Clip->Top}), Map({Clip->Right, Clip->Bottom})).normalized());
  else
    Painter_.setClipping(false);
}

void TQtPainter::End() {}
