// How wells are told apart: seven colours, each with four line styles, so that 28 wells have
// strokes of their own.
#pragma once

#include <cstddef>

#include "paint/Painter.h"

struct TWellStroke {
  TRgb Colour;
  TDash Dash;
  bool operator==(const TWellStroke&) const = default;
};

// By the well's place in the file: the colours go round first, then the line styles; after 28
// wells the strokes repeat.
TWellStroke WellStroke(std::size_t Index);
