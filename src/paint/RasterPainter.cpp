// Drawing into pixels: every shape becomes outlines, scan converted and filled at once.
#include "paint/RasterPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "paint/RasterFonts.h"
#include "paint/StrokeOutline.h"
#include "paint/DashPattern.h"

namespace {

constexpr TRgb White{255, 255, 255};

// Rounded half up; the sum is never negative, so cutting off its fraction is its floor.
uint8_t Blend(uint8_t Under, uint8_t Over, double Alpha) {
  // White under black at half coverage gives 255 - 127.5 + 0.5 = 128. Alpha has to lie between 0
  // and 1 for the result to fit a byte.
  return static_cast<uint8_t>(static_cast<int>(Under + (Over - Under) * Alpha + 0.5));
}

}  // namespace

// The smaller ratio wins, so the whole sheet fits and the other direction gets equal margins. A
// sheet from (0, 0) to (100, 50) in 200 x 200 pixels gets Scale 2, Left 0 and Top 150: its y runs
// from pixel row 150 up to 50. Sheet needs a width and a height above zero.
TSheetFit FitSheet(const TRect& Sheet, int Width, int Height) {
  const double W = std::max(Width, 1), H = std::max(Height, 1);
  const double Scale = std::min(W / Sheet.Width(), H / Sheet.Height());
  return {Scale, W / 2.0 - Scale * (Sheet.Left + Sheet.Right) / 2, H / 2.0 + Scale * (Sheet.Bottom + Sheet.Top) / 2};
}

TRasterPainter::TRasterPainter(int Width, int Height, TRowBand Rows)
    : Width_(std::max(Width, 1)), Height_(std::max(Height, 1)),
      First_(std::clamp(Rows.First, 0, Height_)), End_(std::clamp(Rows.End, First_, Height_)),
      Pixels_(static_cast<std::size_t>(Width_) * static_cast<std::size_t>(End_ - First_) * 4, 255),
      Drawable_{0, 0, static_cast<double>(Width_), static_cast<double>(Height_)},
      Converter_(Width_, Height_, {First_, End_}) {}

TPoint TRasterPainter::Map(TPoint At) const { return Fit_.Pixel(At); }

std::vector<TPoint> TRasterPainter::Mapped(std::span<const TPoint> Points) const {
  std::vector<TPoint> Out;
  Out.reserve(Points.size());
  for (const TPoint& At : Points)
    Out.push_back(Map(At));
  return Out;
}

// Shapes are mapped as they arrive, so this must precede them. It leaves the pixels as they are.
void TRasterPainter::Begin(const TRect& Sheet) {
  Fit_ = FitSheet(Sheet, Width_, Height_);
}

// Pending strokes stay pending across layers, so strokes of one colour can merge over a layer's
// start.
void TRasterPainter::BeginLayer(const TLayer&) {}

// Call this before adding a stroke's outlines to the converter; added earlier, they would be
// filled in the previous colour.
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

// Leaves the converter empty either way, since Sweep resets it and giving up clears it; otherwise
// the next shape would include this one. Once GiveUp_ has answered true it is not asked again.
void TRasterPainter::Fill(TRgb Colour, double Opacity) {
  GivenUp_ = GivenUp_ || (GiveUp_ && GiveUp_());
  if (GivenUp_) {
    Converter_.Clear();
    return;
  }
  const double Strength = std::clamp(Opacity, 0.0, 1.0);
  for (const TCoverageSpan& Span : Converter_.Sweep()) {
    const double Alpha = Span.Coverage * Strength;
    // Spans count rows from the picture's top, the buffer from the band's. With First_ 40 and
    // Width_ 200, row 42 and column 10 start at byte (2 * 200 + 10) * 4 = 1640.
    uint8_t* Pixel = Pixels_.data() + (static_cast<std::size_t>(Span.Row - First_) * static_cast<std::size_t>(Width_) +
                                       static_cast<std::size_t>(Span.Left)) * 4;
    for (int Column = Span.Left; Column < Span.Right; ++Column, Pixel += 4) {
      Pixel[0] = Blend(Pixel[0], Colour.R, Alpha);
      Pixel[1] = Blend(Pixel[1], Colour.G, Alpha);
      Pixel[2] = Blend(Pixel[2], Colour.B, Alpha);
    }
  }
}

void TRasterPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) {
  const TPoint Points[] = {From, To};
  Polyline(Points, false, Stroke, Role);
}

std::span<const TPoint> TRasterPainter::Reaching(std::span<const TPoint> Points, double HalfWidth) const {
  // A solid line is a disc at each point and a rectangle round each segment, each on its own: those
  // before the first that reaches the band's rows and after the last add nothing there.
  const auto Point = [&](std::size_t i) {
    const double Y = Map(Points[i]).Y, Round = CircleReach * HalfWidth;
    return Converter_.Reaches(Y - Round, Y + Round);
  };
  const auto Segment = [&](std::size_t i) {
    const double From = Map(Points[i]).Y, To = Map(Points[i + 1]).Y;
    return Converter_.Reaches(std::min(From, To) - HalfWidth, std::max(From, To) + HalfWidth);
  };
  std::size_t First = 0;
  while (First < Points.size() && !Point(First) && (First + 1 == Points.size() || !Segment(First)))
    ++First;
  if (First == Points.size())
    return {};
  std::size_t Last = Points.size() - 1;
  while (Last > First && !Point(Last) && !Segment(Last - 1))
    --Last;
  return Points.subspan(First, Last - First + 1);
}

void TRasterPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  StrokeIn(Stroke.Colour);
  const double Width = Stroke.Width * Fit_.Scale;
  // A dashed line's dashes count from its start, and a closed one comes back to it: those are
  // given whole.
  const std::span<const TPoint> Drawn =
      Stroke.Dash == TDash::Solid && !Closed && Width > 0 ? Reaching(Points, Width / 2) : Points;
  AddStroke(Converter_, Mapped(Drawn), Closed, Width, DashPattern(Stroke.Dash));
}

void TRasterPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  // Joined to its colour's strokes before anything is skipped: what is filled together then does
  // not depend on what a painter can reach, and painters of a band give a whole painter's pixels.
  StrokeIn(Stroke.Colour);
  const TPoint At = Map(Centre);
  const double R = Radius * Fit_.Scale, Width = Stroke.Width * Fit_.Scale;
  // A circle wholly outside what can be drawn on, or round all of it, leaves no mark; one above or
  // below the band's rows, none in them.
  const double Reach = R + Width;
  if (!Reaches(At, Reach))
    return;
  const double FarX = std::max(At.X - Drawable_.Left, Drawable_.Right - At.X);
  const double FarY = std::max(At.Y - Drawable_.Top, Drawable_.Bottom - At.Y);
  if (R - Width > std::sqrt(FarX * FarX + FarY * FarY))
    return;
  const double Rows = CircleReach * R + Width;
  if (!Converter_.Reaches(At.Y - Rows, At.Y + Rows))
    return;
  if (Stroke.Dash == TDash::Solid)
    AddRing(Converter_, At, R, Width / 2);
  else
    AddStroke(Converter_, CirclePoints(At, R), true, Width, DashPattern(Stroke.Dash));
}

// The discs are filled in one go, so where translucent ones overlap the colour is laid on once,
// not twice.
void TRasterPainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole) {
  FillStrokes();
  for (const TDisc& Disc : Discs) {
    const TPoint At = Map(Disc.Centre);
    const double R = Disc.Radius * Fit_.Scale;
    if (Reaches(At, R))
      AddDisc(Converter_, At, R);
  }
  // The parameter Fill hides the method of that name, hence "this".
  this->Fill(Fill.Colour, Fill.Opacity);
}

void TRasterPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole) {
  FillStrokes();
  const std::vector<TPoint> Outline = Mapped(Points);
  // Points that are no number are left out of the heights: their edges add nothing anywhere.
  double Top = std::numeric_limits<double>::infinity(), Bottom = -Top;
  for (const TPoint& Point : Outline) {
    Top = Point.Y < Top ? Point.Y : Top;
    Bottom = Point.Y > Bottom ? Point.Y : Bottom;
  }
  if (!Converter_.Reaches(Top, Bottom))
    return;
  Converter_.Outline(Outline);
  this->Fill(Fill.Colour, Fill.Opacity);
}

void TRasterPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  FillStrokes();
  const double Height = Style.Height * Fit_.Scale, Size = Height / CapitalShare;
  TPoint Anchor = Map(At);
  if (Style.Vertical == TVertical::Middle)
    Anchor.Y += Height / 2;
  else if (Style.Vertical == TVertical::Top)
    Anchor.Y += Height;
  // No letter of the fonts reaches two ems from its baseline, halo and all.
  const double Reach = 2 * Size + HaloShare * Height;
  if (!Converter_.Reaches(Anchor.Y - Reach, Anchor.Y + Reach))
    return;
  TTextOutline Outline = TextOutline(Style.Font, Text, Size);
  if (Style.Horizontal == THorizontal::Centre)
    Anchor.X -= Outline.Advance / 2;
  else if (Style.Horizontal == THorizontal::Right)
    Anchor.X -= Outline.Advance;
  for (auto& Contour : Outline.Contours)
    for (TPoint& Point : Contour)
      Point = {Point.X + Anchor.X, Point.Y + Anchor.Y};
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
  FillStrokes();
  const TPixelRect Picture{0, 0, static_cast<double>(Width_), static_cast<double>(Height_)};
  if (!Clip) {
    Drawable_ = Picture;
    Converter_.Confine(std::nullopt);
    return;
  }
  const TPoint A = Map({Clip->Left, Clip->Top}), B = Map({Clip->Right, Clip->Bottom});
  const TPixelRect Clipped{std::max(std::min(A.X, B.X), Picture.Left), std::max(std::min(A.Y, B.Y), Picture.Top),
                           std::min(std::max(A.X, B.X), Picture.Right), std::min(std::max(A.Y, B.Y), Picture.Bottom)};
  Drawable_ = Clipped;
  Converter_.Confine(Clipped);
}

// Tests the square around At, so a shape near a corner may pass and still leave no mark.
bool TRasterPainter::Reaches(TPoint At, double Reach) const {
  return At.X + Reach >= Drawable_.Left && At.Y + Reach >= Drawable_.Top && At.X - Reach <= Drawable_.Right &&
         At.Y - Reach <= Drawable_.Bottom;
}

// The last strokes are still waiting in the converter; without this call they would be absent from
// Pixels.
void TRasterPainter::End() { FillStrokes(); }
