// The double sine and cosine of degrees against quad-precision references (libquadmath): within
// the bound its comment proves, over every bearing of a plot, the turns either way and far out, and
// exact where the true value is 0 or 1.
#include "survey/DegreeSineCosine.h"

#include <gtest/gtest.h>

#include <quadmath.h>

namespace {

// The larger of the two errors of Degrees; each checked against the bound. The reference reduces
// the degrees to a turn first, exactly, so that the quad product with pi/180 keeps its 113 bits.
double Worst(double Degrees) {
  const TDegreeSineCosine Got = DegreeSineCosine(Degrees);
  static const __float128 Pi = acosq(-1);
  const __float128 Radians = fmodq(static_cast<__float128>(Degrees), 360) * Pi / 180;
  const auto SineError = static_cast<double>(fabsq(Got.Sin - sinq(Radians)));
  const auto CosineError = static_cast<double>(fabsq(Got.Cos - cosq(Radians)));
  EXPECT_LE(SineError, DegreeSineCosineError) << "sin of " << Degrees;
  EXPECT_LE(CosineError, DegreeSineCosineError) << "cos of " << Degrees;
  return std::max(SineError, CosineError);
}

}  // namespace

TEST(DegreeSineCosineTest, EveryBearingInThousandthsOfADegreeBothWays) {
  double Largest = 0;
  for (int Thousandths = -400000; Thousandths <= 400000; ++Thousandths)
    Largest = std::max(Largest, Worst(Thousandths / 1000.0));
  // The proof allows 3 units of 2^-53; the polynomials are far better than it.
  EXPECT_LT(Largest, 0x1p-52);
}

TEST(DegreeSineCosineTest, AwkwardArguments) {
  const double Cases[] = {0x1p-1074, 1e-300, 1e-9, 44.999999999999993, 45, 45.000000000000007, 134.99999999999997,
                          135, 1023.99, -1024, 0x1p30, -0x1p30, 123456789.123, 0.1 + 0.2};
  for (const double Degrees : Cases)
    Worst(Degrees);
}

TEST(DegreeSineCosineTest, QuarterTurnsAreExact) {
  struct {
    double Degrees, Sin, Cos;
  } const Cases[] = {{0, 0, 1},   {90, 1, 0},   {180, 0, -1}, {270, -1, 0},
                     {360, 0, 1}, {-90, -1, 0}, {450, 1, 0},  {-720, 0, 1}};
  for (const auto& Case : Cases) {
    const TDegreeSineCosine Got = DegreeSineCosine(Case.Degrees);
    EXPECT_EQ(Got.Sin, Case.Sin) << Case.Degrees;
    EXPECT_EQ(Got.Cos, Case.Cos) << Case.Degrees;
  }
}
