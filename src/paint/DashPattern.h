// The dash patterns the painters draw their line styles with.
#pragma once

#include <span>

#include "paint/Painter.h"

// The dash pattern of Dash in line widths, dash and gap in turn, for round-capped lines (a
// dash's caps stick out half a width at either end); empty for a solid line.
std::span<const double> DashPattern(TDash Dash);
