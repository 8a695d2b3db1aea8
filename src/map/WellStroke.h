// How wells are told apart: seven colours, each with four line styles, so that 28 wells have
// strokes of their own; and the dash patterns the outputs draw those styles with.
#pragma once

#include <cstddef>
#include <span>

#include "map/Painter.h"

// The dash pattern of Dash in line widths, dash and gap in turn, for round-capped lines (a
// dash's caps stick out half a width at either end); empty for a solid line.
std::span<const double> DashPattern(TDash Dash);

struct TWellStroke {
  TRgb Colour;
  TDash Dash;
  bool operator==(const TWellStroke&) const = default;
};

// By the well's place in the file: the colours go round first, then the line styles; after 28
// wells the strokes repeat.
TWellStroke WellStroke(std::size_t Index);
