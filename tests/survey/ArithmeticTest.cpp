// The extended arithmetic and its faults.
#include "survey/Arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "survey/Errors.h"

// Pins down the results and fault texts of the extended-precision helpers. Exact comparisons are
// used where the result must be exact, a tolerance where rounding is expected, and the faults are
// compared by the text of the exception they throw.
TEST(ArithmeticTest, AngleConversionUsesTheExtendedPiOver180) {
  EXPECT_EQ(DegreesToRadians, 0.0174532925199432957692369076848861L);
  EXPECT_EQ(DegToRad(0), 0.0L);
  EXPECT_EQ(StoreDouble(Cos(DegToRad(0))), 1.0);
  EXPECT_EQ(StoreDouble(Sin(DegToRad(0))), 0.0);
  EXPECT_NEAR(static_cast<double>(Cos(DegToRad(60))), 0.5, 1e-15);
  // From 2^63 on in magnitude the expected result is a plain 0, not the true cosine or sine.
  EXPECT_EQ(Cos(9223372036854775808.0L), 0.0L);
  EXPECT_EQ(Sin(-1e30L), 0.0L);
}

TEST(ArithmeticTest, TruncationAndIntegerDivisionGoTowardZero) {
  EXPECT_EQ(Trunc64(2.9L), 2);
  EXPECT_EQ(Trunc64(-2.9L), -2);
  EXPECT_EQ(Trunc64(-0.5L), 0);
  // -2^63 still fits a 64-bit integer; +2^63 does not and is a fault below.
  EXPECT_EQ(Trunc64(-9223372036854775808.0L), INT64_MIN);
  // -1.3 becomes -1, where rounding down would give -2.
  EXPECT_EQ(IntDiv64(-130, 100), -1);
  EXPECT_EQ(IntDiv64(-30, 100), 0);
  EXPECT_EQ(IntDiv64(250, 100), 2);
  EXPECT_EQ(IntDiv64(-150, 100), -1);
}

TEST(ArithmeticTest, FaultsCarryTheirMessages) {
  auto MessageOf = [](auto Operation) -> std::string {
    try {
      Operation();
    } catch (const EMathError& Error) {
      return Error.what();
    }
    // Returned when nothing is thrown, so a missing fault shows up as a text mismatch.
    return "no fault";
  };
  EXPECT_EQ(MessageOf([] { Trunc64(1e300L); }), "Invalid floating point operation");
  EXPECT_EQ(MessageOf([] { Trunc64(9223372036854775808.0L); }), "Invalid floating point operation");
  EXPECT_EQ(MessageOf([] { Trunc64(std::numeric_limits<TExtended>::quiet_NaN()); }),
            "Invalid floating point operation");
  EXPECT_EQ(MessageOf([] { Divide(1, 0); }), "Floating point division by zero");
  EXPECT_EQ(MessageOf([] { Divide(0, 0); }), "Invalid floating point operation");
  EXPECT_EQ(MessageOf([] { IntDiv64(1, 0); }), "Floating point division by zero");
  // 1e309 fits the extended type but exceeds the largest double, about 1.8e308.
  EXPECT_EQ(MessageOf([] { StoreDouble(1e308L * 10); }), "Floating point overflow");
  EXPECT_EQ(MessageOf([] { Divide(1e4000L, 1e-4000L); }), "Floating point overflow");
  EXPECT_EQ(MessageOf([] { StoreDouble(std::nanl("")); }), "Invalid floating point operation");
  // Below the smallest normal double, the value is kept as a denormal and raises no fault.
  EXPECT_EQ(StoreDouble(1e-320L), 1e-320);
}
