// The painters' own arc tangent, sine and cosine of degrees and hypotenuse, against the C library
// where it is exact enough to judge them, and at the points where the answer is known exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "paint/PlaneMath.h"

namespace {

TEST(PlaneMath, AnglesOfKnownPointsAndOfEveryOctant) {
  const struct {
    double Y, X, Degrees;
  } Known[] = {{0, 1, 0},    {1, 1, 45},     {1, 0, 90},          {1, -1, 135}, {0, -1, 180},
               {-1, -1, -135}, {-1, 0, -90}, {std::sqrt(3.0), 1, 60}, {0, 0, 0},  {1e-300, 1e300, 0}};
  for (const auto& Row : Known)
    EXPECT_NEAR(AngleDegrees(Row.Y, Row.X), Row.Degrees, 1e-12) << Row.Y << "," << Row.X;
  // Round the circle in steps that land in every octant and near each of its edges.
  for (int Step = 0; Step < 3600; ++Step) {
    const double Radians = (Step * 0.1 + 0.037) * std::numbers::pi / 180;
    const double Y = 3.7 * std::sin(Radians), X = 3.7 * std::cos(Radians);
    EXPECT_NEAR(AngleDegrees(Y, X), std::atan2(Y, X) * 180 / std::numbers::pi, 1e-12) << Step;
  }
}

TEST(PlaneMath, DirectionsOfDegrees) {
  const struct {
    double Degrees, Sine, Cosine;
  } Rows[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {-90, -1, 0}, {30, 0.5, std::sqrt(3.0) / 2}, {405, std::sqrt(0.5), std::sqrt(0.5)}};
  for (const auto& Row : Rows) {
    const TDirection Direction = DegreesDirection(Row.Degrees);
    EXPECT_NEAR(Direction.Sine, Row.Sine, 1e-15) << Row.Degrees;
    EXPECT_NEAR(Direction.Cosine, Row.Cosine, 1e-15) << Row.Degrees;
  }
}

TEST(PlaneMath, Hypotenuse) { EXPECT_EQ(Hypotenuse(3, 4), 5); }

}  // namespace
