// Dashes, dots and dash-dots, as lengths in line widths.
#include "paint/DashPattern.h"

#include <array>

namespace {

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
