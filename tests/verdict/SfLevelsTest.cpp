// Warning levels as the user writes them, the bands they make, and SFs printed so that none reads
// as safer than it is.
#include <gtest/gtest.h>

#include "verdict/SfLevels.h"

namespace {

// Wraps the values as they stand, without the checks ParseSfLevels makes, so rows must list them
// in ascending order.
TSfLevels Levels(std::vector<double> Values) { return TSfLevels{std::move(Values)}; }

// An SF, the levels in force and the text it must print as.
struct TSfText {
  double Sf;
  std::vector<double> Levels;
  const char* Expected;
};

// The SF is rounded to hundredths, and if that reaches a level the SF itself is below, the text is
// one hundredth lower. For 240 / 47 = 5.106... the rounded 5.11 stands with levels 1.0 and 1.5,
// but with a level of 5.11 it becomes 5.10. Rounding up is left alone while it stays short of the
// level, as 1.99999 does under 2.005.
TEST(FormatSf, TwoDecimalsHalfUpNeverReachingALevelFromBelow) {
  // Halves are decided on the stored double: 1.125 is exact and goes up, while 1.005 is stored
  // slightly lower and goes down. The last row needs plain digits without an exponent, and a
  // hundred times its value no longer fits a signed 64-bit integer.
  const TSfText Rows[] = {
      {0.9996, {1.0, 1.5}, "0.99"},     // below the first level, rounding would reach it
      {1.0, {1.0, 1.5}, "1.00"},        // at the level
      {1.0004, {1.0, 1.5}, "1.00"},     // above it
      {1.4996, {1.0, 1.5}, "1.49"},     // below the last level
      {1.5, {1.0, 1.5}, "1.50"},
      {1.5049, {1.0, 1.5}, "1.50"},
      {1.125, {1.0, 1.5}, "1.13"},      // exactly half: up
      {1.005, {1.0, 1.5}, "1.00"},      // stored a little below half
      {0.125, {1.0, 1.5}, "0.13"},
      {252.0 / 55, {1.0, 1.5}, "4.58"},
      {240.0 / 47, {1.0, 1.5}, "5.11"},
      {1.2496, {1.0, 1.25, 1.5}, "1.24"},  // the middle of three levels
      {1.2509, {1.0, 1.251}, "1.25"},      // 1.25 is below the level already
      {1.99999, {2.005}, "2.00"},          // 2.00 is below 2.005
      {2.0049, {2.005}, "2.00"},
      {2.00499999, {2.005}, "2.00"},
      {240.0 / 47, {1.0, 5.11}, "5.10"},  // the level as written, not the double above it
      {0.2899, {0.29}, "0.28"},
      {0.0, {1.0}, "0.00"},
      {1e17, {1.0, 1.5}, "100000000000000000.00"},
  };
  for (const TSfText& Row : Rows)
    EXPECT_EQ(FormatSf(Row.Sf, Levels(Row.Levels)), Row.Expected) << Row.Sf;
}

TEST(FormatHundredths, TwoDecimalsHalfUpOnTheExactValue) {
  // Negative halves go away from zero, so -0.125 gives -0.13. A value that rounds to zero loses
  // its minus sign, as -0.004 shows.
  const std::pair<double, const char*> Rows[] = {
      {1748.0, "1748.00"}, {9850.0, "9850.00"}, {0.125, "0.13"}, {2.675, "2.67"},
      {-0.004, "0.00"},    {-1.25, "-1.25"},    {-0.125, "-0.13"}, {1777.5, "1777.50"},
  };
  for (const auto& [Value, Expected] : Rows)
    EXPECT_EQ(FormatHundredths(Value), Expected) << Value;
}

// Name is checked beside the band because DeepCaution and Caution share the word "caution"; the
// text alone could not tell them apart.
struct TBandRow {
  std::optional<double> Sf;
  std::vector<double> Levels;
  TBand Expected;
  const char* Name;
};

// An SF equal to a level belongs to the band above it. One level leaves only stop and clear, two
// put caution between them, and a third splits off DeepCaution just above the lowest.
TEST(BandOf, BelowAtAndAboveEachLevel) {
  const TBandRow Rows[] = {
      {0.99, {1.0, 1.5}, TBand::Stop, "stop"},
      {1.0, {1.0, 1.5}, TBand::Caution, "caution"},
      {1.49, {1.0, 1.5}, TBand::Caution, "caution"},
      {1.5, {1.0, 1.5}, TBand::Clear, "clear"},
      {std::nullopt, {1.0, 1.5}, TBand::NoErrorModel, "no error model"},
      {0.5, {1.0}, TBand::Stop, "stop"},
      {1.0, {1.0}, TBand::Clear, "clear"},
      {0.99, {1.0, 1.5, 2.0}, TBand::Stop, "stop"},
      {1.0, {1.0, 1.5, 2.0}, TBand::DeepCaution, "caution"},
      {1.5, {1.0, 1.5, 2.0}, TBand::Caution, "caution"},
      {1.99, {1.0, 1.5, 2.0}, TBand::Caution, "caution"},
      {2.0, {1.0, 1.5, 2.0}, TBand::Clear, "clear"},
  };
  for (const TBandRow& Row : Rows) {
    // The -1 only labels a row without an SF in a failure message.
    EXPECT_EQ(BandOf(Row.Sf, Levels(Row.Levels)), Row.Expected) << Row.Sf.value_or(-1);
    EXPECT_STREQ(BandName(BandOf(Row.Sf, Levels(Row.Levels))), Row.Name);
  }
}

// Accepted text gives Levels; refused text leaves Levels empty and gives an Error that quotes the
// input unchanged.
TEST(ParseSfLevels, OneToThreeAscendingNumbersAboveZero) {
  const std::pair<const char*, std::vector<double>> Good[] = {
      {"1.0,1.5", {1.0, 1.5}}, {"1", {1.0}}, {"1,1.5,2", {1.0, 1.5, 2.0}}, {"0.25,3", {0.25, 3.0}}};
  for (const auto& [Text, Expected] : Good) {
    const TParsedLevels Parsed = ParseSfLevels(Text);
    ASSERT_TRUE(Parsed.Levels) << Text;
    EXPECT_EQ(Parsed.Levels->Values, Expected) << Text;
  }
  // Equal neighbours are refused as not ascending, and an empty item is refused in the middle or
  // at the end. Exponents, "inf" and "nan" are refused although the C library's number parsers
  // accept them, and so is a space after the comma.
  for (const char* Text : {"", "1,1", "1.5,1", "0,1", "-1", "1,2,3,4", "1,,2", "abc", "1e0", "inf", "nan", "1, 1.5",
                           "1,"}) {
    const TParsedLevels Parsed = ParseSfLevels(Text);
    EXPECT_FALSE(Parsed.Levels) << Text;
    EXPECT_EQ(Parsed.Error,
              std::string("expected one to three numbers above 0 in ascending order, such as 1.0,1.5: \"") + Text + "\"");
  }
}

// The whole text has to be the number. "1748,5" must give no value, not 1748 with the rest
// ignored, and blanks on either side or a leading plus are refused too.
TEST(ParseDecimal, PlainDecimalsWithAFullStop) {
  const std::pair<const char*, double> Good[] = {{"1748", 1748}, {"1750.25", 1750.25}, {"-0.5", -0.5}, {"0", 0}};
  for (const auto& [Text, Expected] : Good)
    EXPECT_EQ(ParseDecimal(Text), Expected) << Text;
  for (const char* Text : {"", "1748,5", "1e3", "inf", "nan", " 1748", "1748 ", "+1", "deep", "0x10"})
    EXPECT_EQ(ParseDecimal(Text), std::nullopt) << Text;
}

}  // namespace
