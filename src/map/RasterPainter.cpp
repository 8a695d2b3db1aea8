// Drawing the map into pixels: every shape becomes outlines, scan converted and filled at once.
#include "map/RasterPainter.h"

#include <algorithm>
#include <cmath>

#include "map/RasterFonts.h"
#include "map/StrokeOutline.h"
#include "map/WellStroke.h"

namespace {

// Turns strokes, fills and text into outlines in pixel coordinates, collects them in one scan
// converter and blends the swept coverage into a buffer of four bytes a pixel. Begin has to run
// first, as it sets the scales and offsets the drawing calls map with. Strokes of one colour wait
// in the converter and are painted together when the colour changes, another kind of shape comes,
// the clip changes or End is called. Other shapes share that converter, so they flush the waiting
// strokes before adding outlines of their own.
constexpr TRgb White{255, 255, 255};

// The share of the pixel from Low to Low + 1 that lies between From and To.
double Overlap(double Low, double From, double To) {
  return std::clamp(std::min(Low + 1, To) - std::max(Low, From), 0.0, 1.0);
}

uint8_t Blend(uint8_t Under, uint8_t Over, double Alpha) {
  // Adding 0.5 before the floor rounds to the nearest level: 0 over 255 at Alpha 0.5 gives 127.5,
  // stored as 128.
  return static_cast<uint8_t>(std::floor(Under + (Over - Under) * Alpha + 0.5));
}

}  // namespace

// Every byte starts at 255, so the picture begins white; Fill writes three of each four and the
// fourth keeps its 255.
TRasterPainter::TRasterPainter(int Width, int Height, TRasterView View)
    : Width_(std::max(Width, 1)), Height_(std::max(Height, 1)), View_(View),
      Pixels_(static_cast<std::size_t>(Width_) * static_cast<std::size_t>(Height_) * 4, 255),
      Converter_(Width_, Height_) {}

TPoint TRasterPainter::Map(TPoint At) const { return {Left_ + Scale_ * At.X, Top_ - Scale_ * At.Y}; }

std::vector<TPoint> TRasterPainter::Mapped(std::span<const TPoint> Points) const {
  std::vector<TPoint> Out;
  Out.reserve(Points.size());
  for (const TPoint& At : Points)
    Out.push_back(Map(At));
  return Out;
}

void TRasterPainter::Begin(const TRect& Sheet) {
  // The smaller ratio makes both sides fit: a sheet of 200 by 100 from the origin, in 400 by 400
  // pixels, gets 2, and its Y of 0 and 100 land on 300 and 100.
  SizeScale_ = std::min(Width_ / Sheet.Width(), Height_ / Sheet.Height());
  const double Left = Width_ / 2.0 - SizeScale_ * (Sheet.Left + Sheet.Right) / 2;
  const double Top = Height_ / 2.0 + SizeScale_ * (Sheet.Bottom + Sheet.Top) / 2;
  Scale_ = SizeScale_ * View_.Zoom;
  Left_ = Left * View_.Zoom + View_.ShiftX;
  Top_ = Top * View_.Zoom + View_.ShiftY;
}

void TRasterPainter::BeginLayer(const TLayer&) {}

void TRasterPainter::StrokeIn(TRgb Colour) {
  if (Strokes_ != Colour)
    FillStrokes();
  Strokes_ = Colour;
}

void TRasterPainter::FillStrokes() {
  if (Strokes_)
    Fill(*Strokes_, 1);
  Strokes_.reset();
}

void TRasterPainter::Fill(TRgb Colour, double Opacity) {
  // Once GiveUp_ has answered yes it is not asked again, and later fills only drop their edges.
  GivenUp_ = GivenUp_ || (GiveUp_ && GiveUp_());
  if (GivenUp_) {
    Converter_.Clear();
    return;
  }
  const double Strength = std::clamp(Opacity, 0.0, 1.0);
  for (const TCoverageSpan& Span : Converter_.Sweep()) {
    double RowShare = 1;
    int Left = Span.Left, Right = Span.Right;
    if (Clip_) {
      // The clip may cut through pixels: with its left side at 2.25, the floor keeps column 2,
      // which then gets a share of 0.75.
      RowShare = Overlap(Span.Row, Clip_->Top, Clip_->Bottom);
      Left = std::max(Left, static_cast<int>(std::floor(Clip_->Left)));
      Right = std::min(Right, static_cast<int>(std::ceil(Clip_->Right)));
    }
    const double Alpha = Span.Coverage * Strength * RowShare;
    if (Alpha <= 0)
      continue;
    uint8_t* Pixel = Pixels_.data() + (static_cast<std::size_t>(Span.Row) * static_cast<std::size_t>(Width_) +
                                       static_cast<std::size_t>(std::max(Left, 0))) * 4;
    for (int Column = std::max(Left, 0); Column < Right; ++Column, Pixel += 4) {
      const double Share = Clip_ ? Alpha * Overlap(Column, Clip_->Left, Clip_->Right) : Alpha;
      Pixel[0] = Blend(Pixel[0], Colour.R, Share);
      Pixel[1] = Blend(Pixel[1], Colour.G, Share);
      Pixel[2] = Blend(Pixel[2], Colour.B, Share);
    }
  }
}

void TRasterPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) {
  const TPoint Points[] = {From, To};
  Polyline(Points, false, Stroke, Role);
}

void TRasterPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  StrokeIn(Stroke.Colour);
  // The points follow the zoom, but the width, and the dashes measured in it, do not.
  AddStroke(Converter_, Mapped(Points), Closed, Stroke.Width * SizeScale_, DashPattern(Stroke.Dash));
}

void TRasterPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  const TPoint At = Map(Centre);
  const double R = Radius * Scale_, Width = Stroke.Width * SizeScale_;
  // A circle wholly outside the picture, or round all of it, leaves no mark.
  const double Reach = R + Width;
  if (At.X + Reach < 0 || At.Y + Reach < 0 || At.X - Reach > Width_ || At.Y - Reach > Height_)
    return;
  // The farthest corner decides: in 100 by 100 pixels it is 70.7 from a central circle, so one
  // with R 80 and Width 2 is skipped.
  const double FarX = std::max(At.X, Width_ - At.X), FarY = std::max(At.Y, Height_ - At.Y);
  if (R - Width > std::sqrt(FarX * FarX + FarY * FarY))
    return;
  StrokeIn(Stroke.Colour);
  if (Stroke.Dash == TDash::Solid)
    AddRing(Converter_, At, R, Width / 2);
  else
    AddStroke(Converter_, CirclePoints(At, R), true, Width, DashPattern(Stroke.Dash));
}

void TRasterPainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole) {
  FillStrokes();
  for (const TDisc& Disc : Discs) {
    const TPoint At = Map(Disc.Centre);
    const double R = Disc.Radius * Scale_;
    if (At.X + R >= 0 && At.Y + R >= 0 && At.X - R <= Width_ && At.Y - R <= Height_)
      AddDisc(Converter_, At, R);
  }
  // One fill for all the discs keeps overlapping ones from darkening each other when Opacity is
  // below 1.
  this->Fill(Fill.Colour, Fill.Opacity);
}

void TRasterPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole) {
  FillStrokes();
  Converter_.Outline(Mapped(Points));
  this->Fill(Fill.Colour, Fill.Opacity);
}

void TRasterPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  FillStrokes();
  const double Height = Style.Height * SizeScale_;
  TTextOutline Outline = TextOutline(Style.Font, Text, Height / CapitalShare);
  TPoint Anchor = Map(At);
  if (Style.Horizontal == THorizontal::Centre)
    Anchor.X -= Outline.Advance / 2;
  else if (Style.Horizontal == THorizontal::Right)
    Anchor.X -= Outline.Advance;
  // Pixel Y grows downwards, so adding lowers the baseline: with Height 10 and the anchor at 100,
  // Middle puts it at 105 and Top at 110.
  if (Style.Vertical == TVertical::Middle)
    Anchor.Y += Height / 2;
  else if (Style.Vertical == TVertical::Top)
    Anchor.Y += Height;
  for (auto& Contour : Outline.Contours)
    for (TPoint& Point : Contour)
      Point = {Point.X + Anchor.X, Point.Y + Anchor.Y};
  // The halo is filled before the letters enter the converter, so they cover the part of it that
  // falls inside them.
  if (Style.Halo) {
    for (const auto& Contour : Outline.Contours)
      AddStroke(Converter_, Contour, true, HaloShare * Height, {});
    Fill(White, 1);
  }
  for (const auto& Contour : Outline.Contours)
    Converter_.Outline(Contour);
  Fill(Style.Colour, 1);
}

void TRasterPainter::SetClip(const std::optional<TRect>& Clip) {
  // Waiting strokes belong to the old clip, so they are painted before it changes.
  FillStrokes();
  if (!Clip) {
    Clip_.reset();
    return;
  }
  const TPoint A = Map({Clip->Left, Clip->Top}), B = Map({Clip->Right, Clip->Bottom});
  Clip_ = TPixelRect{std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

void TRasterPainter::End() { FillStrokes(); }
