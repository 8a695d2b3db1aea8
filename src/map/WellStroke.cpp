// The wells' colours and line styles.
#include "map/WellStroke.h"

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

// A dot is a dash of almost no length: its round caps make it.
constexpr std::array<double, 2> DashedPattern{5, 4};
constexpr std::array<double, 2> DottedPattern{0.01, 3};
constexpr std::array<double, 4> DashDotPattern{5, 3, 0.01, 3};

}  // namespace

std::span<const double> DashPattern(TDash Dash) {
  switch (Dash) {
  case TDash::Solid: return {};
  case TDash::Dashed: return DashedPattern;
  case TDash::Dotted: return DottedPattern;
  case TDash::DashDot: return DashDotPattern;
  }
  return {};
}

TWellStroke WellStroke(std::size_t Index) {
  return {Palette[Index % Palette.size()], Dashes[Index / Palette.size() % Dashes.size()]};
}
