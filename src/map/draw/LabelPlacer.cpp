// Label boxes and the wells' line segments, sorted into a grid of cells so that a crowded drawing
// costs little more per label than an empty one.
#include "map/draw/LabelPlacer.h"

#include <algorithm>
#include <cmath>

#include "paint/RasterFonts.h"

namespace {

// Below the baseline for descenders, above the capitals for accents, and round it all the halo.
constexpr double DescentShare = 0.25;
constexpr double AscentShare = 0.15;

// Cells a box may span before it is kept aside; and how far out a cell may lie.
constexpr int64_t MostCells = 4096;
// Checked before the cast to int64_t, which is undefined for a value out of range; it also keeps
// Key's product near 4e15, well inside 64 bits.
constexpr double FarthestCell = 1e9;

TRect BoundsOf(TPoint A, TPoint B) {
  return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

}  // namespace

// Style.Height measures the capitals, so it is divided by their share of the font size to get the
// size that TextAdvance takes.
double TextWidth(std::string_view Text, const TTextStyle& Style) {
  return TextAdvance(Style.Font, Text, Style.Height / CapitalShare);
}

// The anchor is first turned into a left edge and a baseline, and the box is built from those.
// Without the halo it is 1.4 H tall: 0.25 H below the baseline, H of capitals and 0.15 H above
// them.
TRect TextBox(TPoint At, std::string_view Text, const TTextStyle& Style) {
  const double H = Style.Height;
  const double Width = TextWidth(Text, Style);
  const double Left = Style.Horizontal == THorizontal::Left     ? At.X
                      : Style.Horizontal == THorizontal::Centre ? At.X - Width / 2
                                                                : At.X - Width;
  const double Baseline = Style.Vertical == TVertical::Baseline ? At.Y
                          : Style.Vertical == TVertical::Middle ? At.Y - H / 2
                                                                : At.Y - H;
  const double Pad = HaloShare / 2 * H;
  return {Left - Pad, Baseline - DescentShare * H - Pad, Left + Width + Pad, Baseline + (1 + AscentShare) * H + Pad};
}

// The comparisons are strict, so boxes that merely share an edge may lie side by side.
bool Overlap(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Bottom < B.Top && B.Bottom < A.Top;
}

bool SegmentMeets(TPoint A, TPoint B, const TRect& Box) {
  // The part of the segment inside each pair of the box's sides, as fractions of its length.
  double Enter = 0, Leave = 1;
  const auto Within = [&](double From, double Step, double Low, double High) {
    // A segment parallel to these sides would divide by zero; it is either between them all along
    // or not at all.
    if (Step == 0)
      return From > Low && From < High;
    double T1 = (Low - From) / Step, T2 = (High - From) / Step;
    if (T1 > T2)
      std::swap(T1, T2);
    Enter = std::max(Enter, T1);
    Leave = std::min(Leave, T2);
    return Enter < Leave;
  };
  return Within(A.X, B.X - A.X, Box.Left, Box.Right) && Within(A.Y, B.Y - A.Y, Box.Bottom, Box.Top);
}

// A touching end or a shared line makes a product zero, so leaders that start from the same point
// do not cross.
bool SegmentsCross(TPoint A, TPoint B, TPoint C, TPoint D) {
  // Each segment's ends on strictly opposite sides of the other's line.
  const auto Side = [](TPoint P, TPoint Q, TPoint R) { return (Q.X - P.X) * (R.Y - P.Y) - (Q.Y - P.Y) * (R.X - P.X); };
  return Side(A, B, C) * Side(A, B, D) < 0 && Side(C, D, A) * Side(C, D, B) < 0;
}

// Floor, unlike a plain cast, keeps cells of equal size on both sides of zero. With cells of 4, a
// box from 3 to 9 across and 1 to 2 up spans columns 0 to 2 of row 0.
std::optional<TLabelPlacer::TCells> TLabelPlacer::CellsOf(const TRect& Box) const {
  const double Left = std::floor(Box.Left / Cell_), Right = std::floor(Box.Right / Cell_);
  const double Bottom = std::floor(Box.Bottom / Cell_), Top = std::floor(Box.Top / Cell_);
  // Also false for a box with a coordinate that is no number.
  if (!(Left >= -FarthestCell && Right <= FarthestCell && Bottom >= -FarthestCell && Top <= FarthestCell &&
        (Right - Left + 1) * (Top - Bottom + 1) <= MostCells))
    return std::nullopt;
  return TCells{static_cast<int64_t>(Left), static_cast<int64_t>(Bottom), static_cast<int64_t>(Right),
                static_cast<int64_t>(Top)};
}

// Index is the item's place in its own vector, so items must never be removed or reordered once
// sorted.
void TLabelPlacer::Sort(TGrid& Grid, std::size_t Index, const TRect& Bounds) {
  const auto Cells = CellsOf(Bounds);
  if (!Cells) {
    Grid.Unsorted.push_back(Index);
    return;
  }
  for (int64_t X = Cells->Left; X <= Cells->Right; ++X)
    for (int64_t Y = Cells->Bottom; Y <= Cells->Top; ++Y)
      Grid.Cells[Key(X, Y)].push_back(Index);
}

// Area must enclose whatever Meets tests against, so that an item it can meet shares a cell with
// it or is in Unsorted. Meets may see the same item several times, once per shared cell, and so
// must have no side effects.
template <typename TItem, typename TMeets>
bool TLabelPlacer::Any(const std::vector<TItem>& Items, const TGrid& Grid, const TRect& Area, TMeets Meets) const {
  for (const std::size_t Index : Grid.Unsorted)
    if (Meets(Items[Index]))
      return true;
  const auto Cells = CellsOf(Area);
  // An area too large to walk by cells is compared with every item instead.
  if (!Cells)
    return std::any_of(Items.begin(), Items.end(), Meets);
  for (int64_t X = Cells->Left; X <= Cells->Right; ++X)
    for (int64_t Y = Cells->Bottom; Y <= Cells->Top; ++Y) {
      // Two cells may share a key when their rows lie millions apart; that costs extra tests but
      // no wrong answer, as Meets checks the item itself.
      const auto Found = Grid.Cells.find(Key(X, Y));
      if (Found == Grid.Cells.end())
        continue;
      for (const std::size_t Index : Found->second)
        if (Meets(Items[Index]))
          return true;
    }
  return false;
}

void TLabelPlacer::Take(const TRect& Box) {
  Boxes_.push_back(Box);
  Sort(BoxGrid_, Boxes_.size() - 1, Box);
}

// Each segment is sorted by its own bounds, as one box round a whole trace would fill many cells
// it never passes. Fewer than two points add nothing.
void TLabelPlacer::TakeLine(std::span<const TPoint> Points) {
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const TPoint A = Points[i - 1], B = Points[i];
    Segments_.push_back({A, B});
    Sort(SegmentGrid_, Segments_.size() - 1, BoundsOf(A, B));
  }
}

bool TLabelPlacer::IsFree(const TRect& Box) const {
  return !Any(Boxes_, BoxGrid_, Box, [&Box](const TRect& Other) { return Overlap(Box, Other); });
}

// Stored twice: among the segments, where IsClear finds it, and among the leaders, which alone are
// tested for crossings.
void TLabelPlacer::TakeLeader(TPoint A, TPoint B) {
  const TPoint Ends[] = {A, B};
  TakeLine(Ends);
  Leaders_.push_back({A, B});
}

// Wells' lines are not consulted, so a leader may run across a trace.
bool TLabelPlacer::IsFree(TPoint A, TPoint B) const {
  return std::none_of(Leaders_.begin(), Leaders_.end(),
                      [A, B](const TSegment& Leader) { return SegmentsCross(A, B, Leader.A, Leader.B); }) &&
         !Any(Boxes_, BoxGrid_, BoundsOf(A, B), [A, B](const TRect& Other) { return SegmentMeets(A, B, Other); });
}

bool TLabelPlacer::IsClear(const TRect& Box) const {
  return IsFree(Box) &&
         !Any(Segments_, SegmentGrid_, Box, [&Box](const TSegment& S) { return SegmentMeets(S.A, S.B, Box); });
}

// With ClearAmong 48, a clear place 40 wins over a place 3 that is free but lies on a line. If
// none of the 48 is clear, the second pass starts again from 0 and takes place 3.
std::optional<std::size_t> TLabelPlacer::TakeFirstFree(std::span<const TRect> Candidates, std::size_t ClearAmong) {
  std::optional<std::size_t> Chosen;
  for (std::size_t i = 0; i < std::min(Candidates.size(), ClearAmong) && !Chosen; ++i)
    if (IsClear(Candidates[i]))
      Chosen = i;
  for (std::size_t i = 0; i < Candidates.size() && !Chosen; ++i)
    if (IsFree(Candidates[i]))
      Chosen = i;
  // Taking the box here makes later labels avoid it, so the order of calls decides who gets the
  // better place. When nothing is free the placer is unchanged.
  if (Chosen)
    Take(Candidates[*Chosen]);
  return Chosen;
}
