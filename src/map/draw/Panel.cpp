// The panel's blocks stacked and shrunk by one rule.
#include "map/draw/Panel.h"

#include <algorithm>
#include <vector>

// Shares a panel's height among its blocks: the first of the stack keeps its full size, and the
// room left under it sets one shrink for all the others, foot included. Blocks that still overflow
// are trimmed before anything is drawn, since the foot's starting height is summed from the
// trimmed sizes.
TPanelColumn ColumnOf(const TRect& Panel, double H) { return {Panel, H, PanelPadShare * H}; }

// Fixed parts of 2 and shrinking parts of 20 in a Room of 20 give (20 - 2) / 20 = 0.9; a Room of
// 14 would give 0.6 and is held at LeastShrink, so the result can still exceed Room.
double PanelShrink(std::span<const TBlockHeight> Heights, double Room) {
  double Fixed = 0, Shrinking = 0;
  for (const TBlockHeight& Height : Heights) {
    Fixed += Height.Fixed;
    Shrinking += Height.Shrinking;
  }
  if (Fixed + Shrinking <= Room || Shrinking <= 0)
    return 1;
  return std::max(LeastShrink, (Room - Fixed) / Shrinking);
}

double DrawPanel(TPainter& Painter, const TPanelColumn& Column, std::span<TPanelBlock* const> Stack,
                 std::span<TPanelBlock* const> Foot) {
  double Y = Column.Panel.Top - Column.Pad;
  if (Stack.empty())
    return 1;
  std::vector<TPanelBlock*> Below(Stack.begin() + 1, Stack.end());
  Below.insert(Below.end(), Foot.begin(), Foot.end());
  const auto Heights = [&Below, &Column] {
    std::vector<TBlockHeight> Sizes;
    for (const TPanelBlock* Block : Below)
      Sizes.push_back(Block->Height(Column));
    return Sizes;
  };
  const double Room = Y - Stack.front()->Height(Column).Fixed - (Column.Panel.Bottom + Column.Pad);
  const double Shrink = PanelShrink(Heights(), Room);
  for (TPanelBlock* Block : Below) {
    double Over = -Room;
    // Measured again for each block, because an earlier Trim may already have removed part or all
    // of the excess.
    for (const TBlockHeight& Size : Heights())
      Over += At(Size, Shrink);
    if (Over <= 0)
      break;
    Block->Trim(Column, At(Block->Height(Column), Shrink) - Over, Shrink);
  }

  Y = Stack.front()->Draw(Painter, Column, Y, 1);
  for (const TPanelBlock* Block : Stack.subspan(1))
    Y = Block->Draw(Painter, Column, Y, Shrink);
  // Foot is drawn downwards like the stack, so its top is found first by adding its heights to the
  // bottom margin.
  double FootY = Column.Panel.Bottom + Column.Pad;
  for (const TPanelBlock* Block : Foot)
    FootY += At(Block->Height(Column), Shrink);
  for (const TPanelBlock* Block : Foot)
    FootY = Block->Draw(Painter, Column, FootY, Shrink);
  return Shrink;
}
