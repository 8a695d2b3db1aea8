// Label boxes, sorted into a grid of cells so that a crowded map costs little more per label than
// an empty one.
#include "map/draw/LabelPlacer.h"

#include <cmath>

namespace {

// Advance of an average character, in capital heights: DejaVu Sans and its bold, and the
// monospaced face (0.6 of the font size, capitals being 0.73 of it).
double AdvanceShare(TFont Font) {
  switch (Font) {
  case TFont::Sans: return 0.9;
  case TFont::Bold: return 1.0;
  case TFont::Mono: return 0.83;
  }
  return 1;
}

// Below the baseline for descenders, above the capitals for accents, and round it all the halo.
constexpr double DescentShare = 0.25;
constexpr double AscentShare = 0.15;

// Cells a box may span before it is kept aside; and how far out a cell may lie.
constexpr int64_t MostCells = 4096;
constexpr double FarthestCell = 1e9;

}  // namespace

TRect TextBox(TPoint At, std::string_view Text, const TTextStyle& Style) {
  const double H = Style.Height;
  const double Width = AdvanceShare(Style.Font) * H * static_cast<double>(Text.size());
  const double Left = Style.Horizontal == THorizontal::Left     ? At.X
                      : Style.Horizontal == THorizontal::Centre ? At.X - Width / 2
                                                                : At.X - Width;
  const double Baseline = Style.Vertical == TVertical::Baseline ? At.Y
                          : Style.Vertical == TVertical::Middle ? At.Y - H / 2
                                                                : At.Y - H;
  const double Pad = HaloShare / 2 * H;
  return {Left - Pad, Baseline - DescentShare * H - Pad, Left + Width + Pad, Baseline + (1 + AscentShare) * H + Pad};
}

bool Overlap(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Bottom < B.Top && B.Bottom < A.Top;
}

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

void TLabelPlacer::Take(const TRect& Box) {
  const std::size_t Index = Boxes_.size();
  Boxes_.push_back(Box);
  const auto Cells = CellsOf(Box);
  if (!Cells) {
    Unsorted_.push_back(Index);
    return;
  }
  for (int64_t X = Cells->Left; X <= Cells->Right; ++X)
    for (int64_t Y = Cells->Bottom; Y <= Cells->Top; ++Y)
      Grid_[Key(X, Y)].push_back(Index);
}

bool TLabelPlacer::IsFree(const TRect& Box) const {
  for (const std::size_t Index : Unsorted_)
    if (Overlap(Box, Boxes_[Index]))
      return false;
  const auto Cells = CellsOf(Box);
  if (!Cells) {
    for (const TRect& Other : Boxes_)
      if (Overlap(Box, Other))
        return false;
    return true;
  }
  for (int64_t X = Cells->Left; X <= Cells->Right; ++X)
    for (int64_t Y = Cells->Bottom; Y <= Cells->Top; ++Y) {
      const auto Found = Grid_.find(Key(X, Y));
      if (Found == Grid_.end())
        continue;
      for (const std::size_t Index : Found->second)
        if (Overlap(Box, Boxes_[Index]))
          return false;
    }
  return true;
}

std::optional<std::size_t> TLabelPlacer::TakeFirstFree(std::span<const TRect> Candidates) {
  for (std::size_t i = 0; i < Candidates.size(); ++i)
    if (IsFree(Candidates[i])) {
      Take(Candidates[i]);
      return i;
    }
  return std::nullopt;
}
