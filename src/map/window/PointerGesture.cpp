// Clicks and drags.
#include "map/window/PointerGesture.h"

#include <cmath>

// Tells a click from a drag: Press sets the origin, Move returns pan steps once the slop is passed
// on either axis, and Release reports a click only if that never happened.
void TPointerGesture::Press(TPoint At, double Slop) {
  Pressed_ = true;
  Dragging_ = false;
  From_ = Last_ = At;
  Slop_ = Slop;
}

std::optional<TPoint> TPointerGesture::Move(TPoint At) {
  if (!Pressed_)
    return std::nullopt;
  if (!Dragging_ && std::fabs(At.X - From_.X) <= Slop_ && std::fabs(At.Y - From_.Y) <= Slop_)
    return std::nullopt;
  Dragging_ = true;
  const TPoint Pan{At.X - Last_.X, At.Y - Last_.Y};
  Last_ = At;
  return Pan;
}

bool TPointerGesture::Release() {
  const bool Click = Pressed_ && !Dragging_;
  Pressed_ = Dragging_ = false;
  return Click;
}
