// The wells' colours and line styles.
#include "map/draw/WellStroke.h"

#include <array>

namespace {

// Okabe and Ito's colour-blind-safe set, less its yellow, which is too faint on white.
constexpr std::array<TRgb, 7> Palette{{{0, 114, 178},
                                       {213, 94, 0},
                                       {0, 158, 115},
                                       {204, 121, 167},
                                       {230, 159, 0},
                                       {86, 180, 233},
                                       {0, 0, 0}}};
constexpr std::array<TDash, 4> Dashes{TDash::Solid, TDash::Dashed, TDash::Dotted, TDash::DashDot};

}  // namespace

TWellStroke WellStroke(std::size_t Index) {
  return {Palette[Index % Palette.size()], Dashes[Index / Palette.size() % Dashes.size()]};
}
