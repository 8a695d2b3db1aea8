// A label's width in a font the design did not know.
#include "form/LabelFit.h"

#include "form/DisplayScale.h"

#include <algorithm>

namespace {

// Designed pixels kept free between a grown label and the control beside it, and inside a group
// box's frame.
constexpr int Gap = 4;

// How far right Label may reach, in designed pixels of its container.
int FreeRightEdge(const TControlSpec& Label) {
  const TBounds& Own = Label.Bounds;
  int Edge = Label.Parent.empty() ? MainWindow.ClientWidth : ControlSpec(Label.Parent).Bounds.Width - Gap;
  for (const TControlSpec& Other : Controls()) {
    const TBounds& B = Other.Bounds;
    const bool SharesRows = B.Top < Own.Top + Own.Height && Own.Top < B.Top + B.Height;
    if (&Other != &Label && Other.Parent == Label.Parent && SharesRows && B.Left >= Own.Left + Own.Width)
      Edge = std::min(Edge, B.Left - Gap);
  }
  return Edge;
}

}  // namespace

int FittedLabelWidth(const TControlSpec& Label, int TextWidth, int Dpi) {
  const TBounds Designed = ScaledBounds(Label.Bounds, Dpi);
  if (TextWidth <= Designed.Width)
    return Designed.Width;
  const int Room = ScaledLength(FreeRightEdge(Label), Dpi) - Designed.Left;
  return std::max(Designed.Width, std::min(TextWidth, Room));
}
