// The extended sine and cosine against quad-precision references (libquadmath), which are exact
// far beyond the 64 bits checked here: every bearing of the plot, and the arguments where a
// reduction or a polynomial is most likely to go wrong.
#include "survey/SineCosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <quadmath.h>

#include "survey/Arithmetic.h"

namespace {

// How far Got lies from Want, in units of the last place of an extended value the size of Want
// (the subnormals' fixed unit below the normal range).
long double UlpsFrom(long double Got, __float128 Want) {
  if (Want == 0)
    return Got == 0 ? 0 : HUGE_VALL;
  int Exponent = 0;
  frexpq(Want, &Exponent);
  const __float128 Unit = ldexpq(1, std::max(Exponent - 64, -16445));
  return static_cast<long double>(fabsq(static_cast<__float128>(Got) - Want) / Unit);
}

// Both results of Angle within one unit of the last place; gives the larger error.
long double CheckAngle(long double Angle) {
  long double Sine = 0, Cosine = 0;
  SineCosine(Angle, Sine, Cosine);
  const __float128 Exact = Angle;
  const long double SineError = UlpsFrom(Sine, sinq(Exact)), CosineError = UlpsFrom(Cosine, cosq(Exact));
  EXPECT_LT(SineError, 1) << "sin of " << static_cast<double>(Angle);
  EXPECT_LT(CosineError, 1) << "cos of " << static_cast<double>(Angle);
  return std::max(SineError, CosineError);
}

}  // namespace

TEST(SineCosineTest, EveryBearingInThousandthsOfADegree) {
  long double Worst = 0;
  for (int Thousandths = 0; Thousandths <= 360000; ++Thousandths)
    Worst = std::max(Worst, CheckAngle(DegToRad(Thousandths / 1000.0L)));
  EXPECT_LT(Worst, 0.8L);
}

TEST(SineCosineTest, EdgeCases) {
  const long double Cases[] = {
    0x1p-16445L,                  // the smallest subnormal
    1e-300L,
    0x1p-33L,                     // the square's split still exact
    0.785398163397448309615L,     // pi/4, either side of the polynomial's bound
    0.785398163397448309561L,
    1.57079632679489661926L,      // pi/2 and pi, nearest extended values: cosine and sine near zero
    3.14159265358979323851L,
    3.14159265358979323830L,
    4.71238898038468985769L,
    6.28318530717958647703L,
    -6.28318530717958647703L,
    1e6L * 3.14159265358979323851L,
    0x1.921fb54442d18469p+40L,    // 2^39 pi: far from 0 but a whole number of half turns away
    1e10L,
    1e18L,
    0x1.fffffffffffffffep62L,     // the largest argument below 2^63
    -0x1.fffffffffffffffep62L,
  };
  for (const long double Angle : Cases)
    CheckAngle(Angle);
}

TEST(SineCosineTest, ArgumentsAcrossTheWholeRange) {
  for (long double Angle = 0.5L; Angle < 0x1p63L; Angle *= 1.0137L)
    CheckAngle(Angle);
}

TEST(SineCosineTest, SignsFollowTheArgument) {
  long double Sine = 1, Cosine = 0;
  SineCosine(-0.0L, Sine, Cosine);
  EXPECT_TRUE(std::signbit(Sine));
  EXPECT_EQ(Cosine, 1.0L);
  SineCosine(-1.0L, Sine, Cosine);
  long double PlusSine = 0, PlusCosine = 0;
  SineCosine(1.0L, PlusSine, PlusCosine);
  EXPECT_EQ(Sine, -PlusSine);
  EXPECT_EQ(Cosine, PlusCosine);
}
