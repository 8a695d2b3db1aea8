// Keeps the drawings' labels apart and off the wells' lines: every label is a box on the sheet, and
// a new label takes the first of its candidate places that meets neither a box taken before it nor
// a line, else the first that meets no box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paint/Painter.h"
#include "paint/PlaneMath.h"

// The width of Text in Style, as the fonts the programs carry advance it: what every drawing
// measures its texts by, whatever the output.
double TextWidth(std::string_view Text, const TTextStyle& Style);

// The box that Text, anchored at At in Style, covers on the sheet: its width as TextWidth, its
// height from below the descenders to above the capitals, with room for the halo.
TRect TextBox(TPoint At, std::string_view Text, const TTextStyle& Style);

// The directions of Degrees (counter-clockwise from the X axis), by the exact route once: the
// placers try the same few turns at every gap, and each place's text depends on them.
template <std::size_t Count>
std::array<TDirection, Count> DirectionsOf(const std::array<double, Count>& Degrees) {
  std::array<TDirection, Count> Directions;
  for (std::size_t i = 0; i < Count; ++i)
    Directions[i] = DegreesDirection(Degrees[i]);
  return Directions;
}

bool Overlap(const TRect& A, const TRect& B);
// Whether the segment from A to B passes through the inside of Box.
bool SegmentMeets(TPoint A, TPoint B, const TRect& Box);
// Whether the segments from A to B and from C to D cross (touching ends do not).
bool SegmentsCross(TPoint A, TPoint B, TPoint C, TPoint D);

class TLabelPlacer {
public:
  // Cell: the side of the squares that boxes and lines are sorted into, about the size of a label.
  explicit TLabelPlacer(double Cell) : Cell_(Cell) {}

  // Takes Box whether or not it meets others: texts and areas whose place is fixed.
  void Take(const TRect& Box);
  // A well's line through Points, which labels keep off where they can.
  void TakeLine(std::span<const TPoint> Points);
  // A leader from A to B, which labels keep off as they keep off lines, and other leaders do not cross.
  void TakeLeader(TPoint A, TPoint B);
  // Meets no box taken.
  bool IsFree(const TRect& Box) const;
  // Meets no box and no line.
  bool IsClear(const TRect& Box) const;
  // The segment from A to B (a leader) meets no box and crosses no leader.
  bool IsFree(TPoint A, TPoint B) const;
  // The index of the first clear box among the first ClearAmong of Candidates, else of the first
  // free one of them all, which is taken; nothing when none is free.
  std::optional<std::size_t> TakeFirstFree(std::span<const TRect> Candidates, std::size_t ClearAmong = SIZE_MAX);

private:
  struct TCells {
    int64_t Left, Bottom, Right, Top;
  };
  struct TSegment {
    TPoint A, B;
  };
  // Items sorted into the cells their bounds span; those too large or too far out to sort kept
  // aside.
  struct TGrid {
    std::unordered_map<int64_t, std::vector<std::size_t>> Cells;
    std::vector<std::size_t> Unsorted;
  };
  // The cells Box spans; nothing for a box too large or too far out to sort.
  std::optional<TCells> CellsOf(const TRect& Box) const;
  static int64_t Key(int64_t X, int64_t Y) { return X * 4000003 + Y; }
  void Sort(TGrid& Grid, std::size_t Index, const TRect& Bounds);
  // Whether Meets holds for one of Items in Grid that may lie within Area.
  template <typename TItem, typename TMeets>
  bool Any(const std::vector<TItem>& Items, const TGrid& Grid, const TRect& Area, TMeets Meets) const;

  double Cell_;
  std::vector<TRect> Boxes_;
  TGrid BoxGrid_;
  std::vector<TSegment> Segments_;
  TGrid SegmentGrid_;
  std::vector<TSegment> Leaders_;
};
