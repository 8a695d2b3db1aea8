// Each shape's work spread over its rows. The weights are the raster painter's costs as measured
// on big maps, roughly: an edge set up and cut into its rows, a piece of edge in a row, and the
// pixels a row's sweep walks.
#include "paint/RowWork.h"

#include <algorithm>
#include <cmath>

#include "paint/StrokeOutline.h"

namespace {

// What a piece of an edge in a row costs, what an edge costs to set up, and what a pixel of a
// sweep costs, against one another.
constexpr double PerPiece = 4, PerEdge = 8, PerPixel = 1;

// A circle's polygon has about this many sides at this radius (in pixels), as the strokes cut it.
double CircleSides(double Radius) { return std::clamp(7 * std::sqrt(std::max(Radius, 0.2)), 8.0, 8192.0); }

TPixelRect Around(TPoint Centre, double Reach) {
  return {Centre.X - Reach, Centre.Y - Reach, Centre.X + Reach, Centre.Y + Reach};
}

}  // namespace

TRowWork::TRowWork(int Width, int Height)
    : Width_(std::max(Width, 1)), Height_(std::max(Height, 1)),
      Clip_{0, 0, static_cast<double>(Width_), static_cast<double>(Height_)},
      Steps_(static_cast<std::size_t>(Height_) + 1, 0.0) {}

void TRowWork::Begin(const TRect& Sheet) { Fit_ = FitSheet(Sheet, Width_, Height_); }

void TRowWork::SetClip(const std::optional<TRect>& Clip) {
  const TPixelRect Picture{0, 0, static_cast<double>(Width_), static_cast<double>(Height_)};
  if (!Clip) {
    Clip_ = Picture;
    return;
  }
  const TPoint A = Fit_.Pixel({Clip->Left, Clip->Top}), B = Fit_.Pixel({Clip->Right, Clip->Bottom});
  Clip_ = {std::max(std::min(A.X, B.X), Picture.Left), std::max(std::min(A.Y, B.Y), Picture.Top),
           std::min(std::max(A.X, B.X), Picture.Right), std::min(std::max(A.Y, B.Y), Picture.Bottom)};
}

void TRowWork::Add(TPixelRect Box, double PerRow, double Fixed) {
  if (!(Box.Right >= Clip_.Left && Box.Left <= Clip_.Right))
    return;
  const double Top = std::max(Box.Top, Clip_.Top), Bottom = std::min(Box.Bottom, Clip_.Bottom);
  if (!(Top <= Bottom))
    return;
  const int First = static_cast<int>(Top), End = std::min(static_cast<int>(std::ceil(Bottom)) + 1, Height_);
  if (First >= End)
    return;
  const double Each = PerRow + Fixed / (End - First);
  Steps_[static_cast<std::size_t>(First)] += Each;
  Steps_[static_cast<std::size_t>(End)] -= Each;
}

void TRowWork::Stroke(std::span<const TPoint> Points, double Width) {
  const double Half = Width / 2;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const TPoint A = Fit_.Pixel(Points[i]);
    Add(Around(A, Half), 2 * PerPiece + Width * PerPixel, CircleSides(Half) * PerEdge);
    if (i + 1 == Points.size())
      break;
    const TPoint B = Fit_.Pixel(Points[i + 1]);
    const TPixelRect Box{std::min(A.X, B.X) - Half, std::min(A.Y, B.Y) - Half, std::max(A.X, B.X) + Half,
                         std::max(A.Y, B.Y) + Half};
    // A row of a slanting segment holds its width and what it runs across in that row.
    const double Across = (Box.Right - Box.Left) / std::max(Box.Bottom - Box.Top, 1.0);
    Add(Box, 2 * PerPiece + (Width + Across) * PerPixel, 4 * PerEdge);
  }
}

void TRowWork::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole) {
  const TPoint Points[] = {From, To};
  this->Stroke(Points, Stroke.Width * Fit_.Scale);
}

void TRowWork::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  this->Stroke(Points, Stroke.Width * Fit_.Scale);
  if (Closed && Points.size() > 1) {
    const TPoint Last[] = {Points.back(), Points.front()};
    this->Stroke(Last, Stroke.Width * Fit_.Scale);
  }
}

void TRowWork::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  const double R = Radius * Fit_.Scale, Width = Stroke.Width * Fit_.Scale;
  // A ring's two outlines cross each row twice each; its sweep walks its width in the row.
  Add(Around(Fit_.Pixel(Centre), CircleReach * R + Width), 4 * PerPiece + 2 * R * PerPixel,
      2 * CircleSides(R) * PerEdge);
}

void TRowWork::Discs(std::span<const TDisc> Discs, const TFill&, TRole) {
  for (const TDisc& Disc : Discs) {
    const double R = Disc.Radius * Fit_.Scale;
    Add(Around(Fit_.Pixel(Disc.Centre), CircleReach * R), 2 * PerPiece + 2 * R * PerPixel, CircleSides(R) * PerEdge);
  }
}

void TRowWork::Polygon(std::span<const TPoint> Points, const TFill&, TRole) {
  if (Points.empty())
    return;
  TPixelRect Box{Width_ * 1.0, Height_ * 1.0, 0, 0};
  for (const TPoint& Point : Points) {
    const TPoint At = Fit_.Pixel(Point);
    Box = {std::min(Box.Left, At.X), std::min(Box.Top, At.Y), std::max(Box.Right, At.X), std::max(Box.Bottom, At.Y)};
  }
  Add(Box, 2 * PerPiece + (Box.Right - Box.Left) * PerPixel, static_cast<double>(Points.size()) * PerEdge);
}

void TRowWork::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  // A letter is some thirty edges and crosses a row about four times; a text's rows lie within
  // an em of its anchor.
  const double Size = Style.Height * Fit_.Scale / CapitalShare, Letters = static_cast<double>(Text.size());
  const TPoint Anchor = Fit_.Pixel(At);
  Add({0, Anchor.Y - Size, static_cast<double>(Width_), Anchor.Y + Size},
      Letters * (4 * PerPiece + Size * PerPixel), Letters * 30 * PerEdge);
}

std::vector<TRowBand> TRowWork::Bands(int Count) const {
  Count = std::clamp(Count, 1, Height_);
  std::vector<double> Before(static_cast<std::size_t>(Height_) + 1, 0.0);
  double Row = 0;
  for (int i = 0; i < Height_; ++i) {
    Row += Steps_[static_cast<std::size_t>(i)];
    // Every row costs a little of its own, so that an empty picture is cut by its height.
    Before[static_cast<std::size_t>(i) + 1] = Before[static_cast<std::size_t>(i)] + std::max(Row, 0.0) + 1;
  }
  std::vector<TRowBand> Bands;
  int First = 0;
  for (int Band = 1; Band <= Count; ++Band) {
    int End = Height_;
    if (Band < Count) {
      const double Share = Before.back() * Band / Count;
      End = static_cast<int>(std::lower_bound(Before.begin(), Before.end(), Share) - Before.begin());
      // Each band keeps a row at least, and leaves one to each band after it.
      End = std::clamp(End, First + 1, Height_ - (Count - Band));
    }
    Bands.push_back({First, End});
    First = End;
  }
  return Bands;
}
