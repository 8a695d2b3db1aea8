// Keeps the map's labels apart: every label is a box on the sheet, and a new label takes the first
// of its candidate places whose box meets no box taken before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paint/Painter.h"

// The box that Text, anchored at At in Style, covers on the sheet: the width from an average
// advance per character of the map's fonts, the height from below the descenders to above the
// capitals, with room for the halo.
TRect TextBox(TPoint At, std::string_view Text, const TTextStyle& Style);

bool Overlap(const TRect& A, const TRect& B);

class TLabelPlacer {
public:
  // Cell: the side of the squares that boxes are sorted into, about the size of a label.
  explicit TLabelPlacer(double Cell) : Cell_(Cell) {}

  // Takes Box whether or not it meets others: texts and areas whose place is fixed.
  void Take(const TRect& Box);
  bool IsFree(const TRect& Box) const;
  // The index of the first free box of Candidates, which is taken; nothing when none is free.
  std::optional<std::size_t> TakeFirstFree(std::span<const TRect> Candidates);

private:
  struct TCells {
    int64_t Left, Bottom, Right, Top;
  };
  // The cells Box spans; nothing for a box too large or too far out to sort, kept aside instead.
  std::optional<TCells> CellsOf(const TRect& Box) const;
  static int64_t Key(int64_t X, int64_t Y) { return X * 4000003 + Y; }

  double Cell_;
  std::vector<TRect> Boxes_;
  std::unordered_map<int64_t, std::vector<std::size_t>> Grid_;
  std::vector<std::size_t> Unsorted_;
};
