// Discs cut into pixel runs row by row, the runs of each row sorted and merged.
#include "map/DiscSpans.h"

#include <algorithm>
#include <cmath>

std::vector<TPixelSpan> DiscSpans(std::span<const TDisc> Discs, int Width, int Height) {
  std::vector<std::vector<std::pair<int, int>>> Rows(static_cast<std::size_t>(std::max(0, Height)));
  for (const TDisc& Disc : Discs) {
    const double R = Disc.Radius;
    // Also false for a disc whose numbers are no numbers.
    if (!(R > 0))
      continue;
    // Rows whose centres (Row + 0.5) lie within the disc's reach, kept to the picture.
    const double Top = std::max(0.0, std::ceil(Disc.Centre.Y - R - 0.5));
    const double Bottom = std::min(static_cast<double>(Height) - 1, std::floor(Disc.Centre.Y + R - 0.5));
    for (double Row = Top; Row <= Bottom; ++Row) {
      const double Dy = Row + 0.5 - Disc.Centre.Y;
      const double Half = std::sqrt(std::max(0.0, R * R - Dy * Dy));
      const double Left = std::max(0.0, std::ceil(Disc.Centre.X - Half - 0.5));
      const double Right = std::min(static_cast<double>(Width), std::floor(Disc.Centre.X + Half - 0.5) + 1);
      if (Left < Right)
        Rows[static_cast<std::size_t>(Row)].emplace_back(static_cast<int>(Left), static_cast<int>(Right));
    }
  }
  std::vector<TPixelSpan> Spans;
  for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
    auto& Runs = Rows[Row];
    std::sort(Runs.begin(), Runs.end());
    for (std::size_t i = 0; i < Runs.size();) {
      auto [Left, Right] = Runs[i];
      for (++i; i < Runs.size() && Runs[i].first <= Right; ++i)
        Right = std::max(Right, Runs[i].second);
      Spans.push_back({static_cast<int>(Row), Left, Right});
    }
  }
  return Spans;
}
