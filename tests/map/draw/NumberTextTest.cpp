// The powers of ten the drawings' steps are made of.
#include <gtest/gtest.h>

#include <cmath>

#include "map/draw/NumberText.h"

namespace {

TEST(NumberText, FloorDecimalExponentsAndPowersOfTen) {
  const struct {
    double Value;
    int Exponent;
  } Rows[] = {{1, 0}, {9.999, 0}, {10, 1}, {0.1, -1}, {0.05, -2}, {123456, 5}, {1e300, 300}, {1e-300, -300}};
  for (const auto& Row : Rows)
    EXPECT_EQ(FloorDecimalExponent(Row.Value), Row.Exponent) << Row.Value;
  // Beyond the doubles' range it stops at its ends.
  EXPECT_EQ(FloorDecimalExponent(INFINITY), 308);
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(22), 1e22);
  EXPECT_EQ(PowerOfTen(-3), 0.001);
}

}  // namespace
