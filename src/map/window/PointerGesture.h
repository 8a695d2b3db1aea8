// What a press of the left button in a map window's drawing area becomes, apart from any toolkit: a
// click while the pointer stays within the system's drag distance of where it was pressed, a drag
// that pans from the moment it leaves it.
#pragma once

#include <optional>

#include "paint/Geometry.h"

class TPointerGesture {
public:
  // Slop: the system's drag distance, pixels.
  void Press(TPoint At, double Slop);
  bool Pressed() const { return Pressed_; }
  // The pan the move to At asks for, from where the pointer was last (the press, for the first):
  // nothing while the press is still a click, or without a press.
  std::optional<TPoint> Move(TPoint At);
  // Ends the press: true when it was a click.
  bool Release();

private:
  bool Pressed_ = false, Dragging_ = false;
  TPoint From_{0, 0}, Last_{0, 0};
  double Slop_ = 0;
};
