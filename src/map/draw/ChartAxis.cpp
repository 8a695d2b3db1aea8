// Round steps for chart axes.
#include "map/draw/ChartAxis.h"

#include <cmath>
#include <initializer_list>

#include "paint/DecimalText.h"

// Picks a step by rounding the raw one up to 1, 2, 5 or 10 times its power of ten, then moves an
// axis's ends outwards to multiples of that step.
double RoundStep(double Span, int Ticks) {
  const double Raw = Span / Ticks;
  const double Power = PowerOfTen(FloorDecimalExponent(Raw));
  for (const double Multiple : {1.0, 2.0, 5.0})
    if (Multiple * Power >= Raw)
      return Multiple * Power;
  return 10 * Power;
}

TAxis RoundAxis(double Low, double High, int Ticks) {
  if (!std::isfinite(Low) || !std::isfinite(High) || !std::isfinite(High - Low) || High < Low)
    return {0, 1, 0.2};
  if (High == Low) {
    // One value: a span of its own size round it, or 0 to 1 round 0.
    const double Half = Low == 0 ? 0.5 : std::abs(Low) / 2;
    Low -= Half;
    High += Half;
  }
  const double Step = RoundStep(High - Low, Ticks);
  // For 3 to 47 in 6 ticks the raw step 7.33 becomes 10, and the axis runs from 0 to 50.
  const double Bottom = std::floor(Low / Step) * Step;
  double Top = std::ceil(High / Step) * Step;
  if (!(Top > Bottom) || !std::isfinite(Top - Bottom) || (Top - Bottom) / Step > 4.0 * Ticks)
    return {0, 1, 0.2};
  return {Bottom, Top, Step};
}
