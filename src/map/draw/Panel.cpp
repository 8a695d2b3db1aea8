// The panel's blocks stacked and shrunk by one rule.
#include "map/draw/Panel.h"

#include <algorithm>
#include <vector>

TPanelColumn ColumnOf(const TRect& Panel, double H) { return {Panel, H, PanelPadShare * H}; }

double PanelShrink(std::span<const TBlockHeight> Heights, double Room) {
  double Fixed = 0, Shrinking = 0;
  for (const TBlockHeight& Height : Heights) {
    Fixed += Height.Fixed;
    Shrinking += Height.Shrinking;
  }
  if (Fixed + Shrinking <= Room || Shrinking <= 0)
    return 1;
  return std::max(Room - Fixed, 0.0) / Shrinking;
}

double DrawPanel(TPainter& Painter, const TPanelColumn& Column, std::span<const TPanelBlock* const> Stack,
                 std::span<const TPanelBlock* const> Foot) {
  double Y = Column.Panel.Top - Column.Pad;
  if (Stack.empty())
    return 1;
  const TBlockHeight Head = Stack.front()->Height(Column);
  std::vector<TBlockHeight> Heights;
  for (const TPanelBlock* Block : Stack.subspan(1))
    Heights.push_back(Block->Height(Column));
  for (const TPanelBlock* Block : Foot)
    Heights.push_back(Block->Height(Column));
  const double Room = Y - Head.Fixed - (Column.Panel.Bottom + Column.Pad);
  const double Shrink = PanelShrink(Heights, Room);

  Y = Stack.front()->Draw(Painter, Column, Y, 1);
  for (const TPanelBlock* Block : Stack.subspan(1))
    Y = Block->Draw(Painter, Column, Y, Shrink);
  double FootY = Column.Panel.Bottom + Column.Pad;
  for (std::size_t i = Stack.size() - 1; i < Heights.size(); ++i)
    FootY += Heights[i].Fixed + Shrink * Heights[i].Shrinking;
  for (const TPanelBlock* Block : Foot)
    FootY = Block->Draw(Painter, Column, FootY, Shrink);
  return Shrink;
}
