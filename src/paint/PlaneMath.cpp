// Arc tangent by halving the angle until a short series holds.
#include "paint/PlaneMath.h"

#include <cmath>
#include <numbers>

#include "survey/SineCosine.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The arc tangent of T, 0 <= T <= 1, in radians.
double ArcTangentOfFraction(double T) {
  // Above tan(pi/8) the angle is taken from pi/4: atan(t) = pi/4 + atan((t - 1) / (t + 1)).
  double Base = 0;
  if (T > 0.41421356237309503) {
    Base = Pi / 4;
    T = (T - 1) / (T + 1);
  }
  // Halved twice: atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), leaving |t| below 0.1.
  for (int i = 0; i < 2; ++i)
    T = T / (1 + std::sqrt(1 + T * T));
  // t - t^3/3 + t^5/5 - ...: at |t| < 0.1 eight terms reach below the last bit.
  const double Square = T * T;
  double Sum = 0;
  for (int n = 15; n >= 1; n -= 2)
    Sum = 1.0 / n - Square * Sum;
  return Base + 4 * T * Sum;
}

}  // namespace

TDirection DegreesDirection(double Degrees) {
  long double Sine = 0, Cosine = 1;
  SineCosine(static_cast<long double>(Degrees) * (std::numbers::pi_v<long double> / 180), Sine, Cosine);
  return {static_cast<double>(Sine), static_cast<double>(Cosine)};
}

double AngleDegrees(double Y, double X) {
  const double AX = std::abs(X), AY = std::abs(Y);
  if (AX == 0 && AY == 0)
    return 0;
  // The first octant's angle, then turned into the quadrant of (X, Y).
  double Angle = AY <= AX ? ArcTangentOfFraction(AY / AX) : Pi / 2 - ArcTangentOfFraction(AX / AY);
  if (X < 0)
    Angle = Pi - Angle;
  if (Y < 0)
    Angle = -Angle;
  return Angle * (180 / Pi);
}

double Hypotenuse(double X, double Y) { return std::sqrt(X * X + Y * Y); }
