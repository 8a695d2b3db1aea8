// The drawings' numbers: fixed decimals as printf gives them in the C locale, rounded coordinates
// without trailing zeros, the decimals a step needs, and the powers of ten the steps are made of.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "paint/DecimalText.h"

namespace {

std::string Rounded(double Value, int Decimals) {
  std::string Text;
  AppendRounded(Text, Value, Decimals);
  return Text;
}

TEST(DecimalText, FixedRoundedAndStepTexts) {
  const struct {
    double Value;
    int Decimals;
    const char* Fixed;
    const char* Rounded;
  } Rows[] = {
      {1.5, 2, "1.50", "1.5"},
      {11.129999999999999, 6, "11.130000", "11.13"},
      {1234.5, 0, "1234", "1234"},  // a tie rounds to even, as printf does
      {-0.0, 2, "0.00", "0"},
      {-0.0001, 3, "-0.000", "0"},
      {-2.25, 1, "-2.2", "-2.2"},
      {100, 3, "100.000", "100"},
      {1e22, 1, "10000000000000000000000.0", "10000000000000000000000"},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(FixedText(Row.Value, Row.Decimals), Row.Fixed) << Row.Value;
    EXPECT_EQ(Rounded(Row.Value, Row.Decimals), Row.Rounded) << Row.Value;
  }
  EXPECT_EQ(StepText(2.5, 0.5), "2.5");
  EXPECT_EQ(StepText(1500, 250), "1500");
  EXPECT_EQ(StepText(0.30000000000000004, 0.1), "0.3");
  EXPECT_EQ(StepText(-0.0, 0.5), "0.0");
  EXPECT_EQ(ShortestText(0.1), "0.1");
  EXPECT_EQ(ShortestText(1.25), "1.25");
}

TEST(DecimalText, FloorDecimalExponentsAndPowersOfTen) {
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
