// The bound, with u = 2^-53 and v = 2^-64 (the double's and the extended format's half unit of
// the last place at 1), R = Distance / PlotScale exactly and B the bearing:
// - Both routes aim at R sin(B) for X and R cos(B) for Y (cos(90 - B) = sin(B)).
// - Here: Reach = R (1 + e), |e| <= u; DegreeSineCosine is off by 4 u at most; the product rounds
//   by u. |X - R sin(B)| <= |R| (4 u + u + u + u^2) < 6.01 u |R|, and Y alike.
// - The extended route: its angle (90 - B) pi/180 is rounded three times (the difference, the
//   constant pi/180, the product), so it lies within 3.01 v |angle| of the true one, |angle| <=
//   (90 + 1024) pi/180 < 19.45, which moves the cosine by 58.6 v at most; its SineCosine is within
//   one unit of the last place (v, counted as 4 v here); its reach and product round by v each.
//   Before the store it is within 67 v |R| < 0.04 u |R| of R sin(B); the store rounds by at most
//   u (|R| (1 + 0.04 u)), so the stored X is within 1.05 u |R| of it, and Y alike.
// So the two places lie within 7.06 u |R| of each other, and Slack = 8 u |Reach| (exact, as Reach
// is normal) holds it. The reach's limits keep every product normal and far from overflow.
#include "cir/FastStationPlace.h"

#include <cmath>

#include "survey/DegreeSineCosine.h"

namespace {

constexpr double SmallestReach = 0x1p-900;
constexpr double LargestReach = 0x1p900;
constexpr double SlackPerReach = 0x1p-50;
static_assert(MaxFastBearing <= MaxKernelDegrees);

}  // namespace

std::optional<TBoundedPlace> FastStationPlace(const TCSurveyRpt& Station, double PlotScale) {
  if (!std::isfinite(PlotScale) || PlotScale == 0 || !(std::fabs(Station.Bearing) <= MaxFastBearing))
    return std::nullopt;
  const double Reach = Station.Distance / PlotScale;
  const double Size = std::fabs(Reach);
  if (Station.Distance != 0 && !(Size >= SmallestReach && Size <= LargestReach))
    return std::nullopt;
  const TDegreeSineCosine Turn = DegreeSineCosine(Station.Bearing);
  // On a quarter turn the place is the reach itself, often a decimal (hundredths over the scale)
  // that lies on a rounding boundary of its text; the last bit of the extended route's value then
  // decides the text, which no bound can tell, so such a station goes the extended way.
  if (Turn.Sin == 0 || Turn.Cos == 0)
    return std::nullopt;
  return TBoundedPlace{{Reach * Turn.Sin, Reach * Turn.Cos}, Size * SlackPerReach};
}
