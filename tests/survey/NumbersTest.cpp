// The number rule and the number forms, row by row.
#include "survey/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

#include "survey/Errors.h"

namespace {

struct TFixedRow {
  double Value;
  int Decimals;
  const char* Text;

  friend void PrintTo(const TFixedRow& Row, std::ostream* Out) {
    *Out << std::setprecision(17) << Row.Value << " to " << Row.Decimals;
  }
};

// The worked examples of the fixed-point form, and the rows that catch its traps.
const TFixedRow FixedRows[] = {
    {1234.5678, 2, "1235.00"},
    {123.456, 2, "123.50"},
    {12.3456789, 6, "12.350000"},
    {0.1234567, 6, "0.123500"},
    {0.0123456, 3, "0.012"},
    {0.00001234, 6, "0.000012"},
    {0.0000004, 6, "0.000000"},
    {-0.000000000000001, 6, "0.000000"},
    {-0.0000006, 6, "-0.000001"},
    {1000, 2, "1000.00"},
    {20, 2, "20.00"},
    {-5.5, 2, "-5.50"},
    {0.0, 2, "0.00"},
    {-0.0, 2, "0.00"},
    {-0.004, 2, "0.00"},
    {-0.005, 2, "-0.01"},
    {0.125, 2, "0.13"},
    {1.0625, 3, "1.063"},
    {2.675, 2, "2.67"},
    // Stored just below the tie, but within half a unit of the 18th digit: the 18 digits round
    // onto the tie, which then rounds up.
    {0.2495, 3, "0.250"},
    {1.3105, 6, "1.311000"},
    // One step of a double below and above a power of ten.
    {0.0009999999999999998, 6, "0.001000"},
    {0.0010000000000000002, 6, "0.001000"},
    {99999.999999999985, 2, "1E5"},
    {9.9999999999999982, 2, "10.00"},
    {9.9999999999999991e-05, 3, "0.000"},
    {0.99995, 3, "1.000"},
    {9999.4, 2, "9999.00"},
    {9999.5, 2, "1E4"},
    {10000, 2, "1E4"},
    {12345.6, 2, "1.235E4"},
    {-12345.6, 2, "-1.235E4"},
    {150000, 3, "1.5E5"},
    {123456789, 6, "1.235E8"},
    // The carry out of the first digit inside the fixed form.
    {999.96, 2, "1000.00"},
    {0.0999996, 6, "0.100000"},
    // K = 0: only the first digit decides, rounding up to one unit of the last decimal.
    {0.005, 2, "0.01"},
    {0.0049, 2, "0.00"},
    {0.5, 0, "1"},
    {0.4, 0, "0"},
    // K below 0: zero, whatever the digits.
    {0.0009, 2, "0.00"},
    {-0.0009, 2, "0.00"},
    // A negative value that rounds to zero loses its sign; one that rounds away keeps it.
    {-0.0000004, 6, "0.000000"},
    {-0.0049, 2, "0.00"},
    // Exact binary values, including a tie of the 18-digit rounding's neighbourhood.
    {5.08, 6, "5.080000"},
    {0.08, 6, "0.080000"},
    {-9999.9, 2, "-1E4"},
    {10099.9, 6, "1.01E4"},
    {1e300, 2, "1E300"},
    {4.9406564584124654e-324, 6, "0.000000"},
    {std::numeric_limits<double>::max(), 2, "1.798E308"},
};

class FixedForm : public ::testing::TestWithParam<TFixedRow> {};

TEST_P(FixedForm, WritesTheRoundedText) {
  const TFixedRow& Row = GetParam();
  EXPECT_EQ(FormatFixed(Row.Value, 4, Row.Decimals, '.'), Row.Text) << "value " << Row.Value;
}

INSTANTIATE_TEST_SUITE_P(Rows, FixedForm, ::testing::ValuesIn(FixedRows));

TEST(FixedFormTest, UsesTheGivenSeparatorInBothForms) {
  EXPECT_EQ(FormatFixed(-5.5, 4, 3, ','), "-5,500");
  EXPECT_EQ(FormatFixed(12345.6, 4, 2, ','), "1,235E4");
}

TEST(FixedFormTest, HoldsPrecisionAndDecimalsToTheirRange) {
  EXPECT_EQ(FormatFixed(123.456, 1, 2, '.'), FormatFixed(123.456, 2, 2, '.'));
  EXPECT_EQ(FormatFixed(0.1, 40, 30, '.'), FormatFixed(0.1, 18, 18, '.'));
  EXPECT_EQ(FormatFixed(0.1, 18, 18, '.'), "0.100000000000000006");
}

TEST(FixedFormTest, NamesWhatHasNoDigits) {
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  for (const int Decimals : {0, 2, 6}) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 4, Decimals, '.'), "NAN");
    EXPECT_EQ(FormatFixed(Infinity, 4, Decimals, '.'), "INF");
    EXPECT_EQ(FormatFixed(-Infinity, 4, Decimals, '.'), "-INF");
  }
}

TEST(IntegerFormTest, WritesPlainDigits) {
  for (const auto& [Value, Text] : {std::pair<int64_t, const char*>{0, "0"}, {-3, "-3"}, {2147483647, "2147483647"},
                                    {-2147483648LL, "-2147483648"}}) {
    std::string Out;
    AppendInteger(Out, Value);
    EXPECT_EQ(Out, Text);
  }
}

struct TNumberRow {
  const char* Field;
  char Separator;
  double Value;

  friend void PrintTo(const TNumberRow& Row, std::ostream* Out) {
    *Out << '"' << Row.Field << "\" with " << Row.Separator;
  }
};

const TNumberRow NumberRows[] = {
    {"  1234.56 ", '.', 1234.56},
    {"-0.5", '.', -0.5},
    {"+7", '.', 7},
    {"  -9999.90", '.', -9999.9},
    {"1234,56", ',', 1234.56},
    {"5.", '.', 5},
    {".25", '.', 0.25},
    {"1.5E3", '.', 1500},
    {"1e-2", '.', 0.01},
    {"0.1", '.', 0.1},
    {"1e-400", '.', 0},
    {"1e300", '.', 1e300},
    // Correct rounding where a naive digit-by-digit sum goes wrong.
    {"9007199254740993", '.', 9007199254740992.0},
    {"2.2250738585072011e-308", '.', 2.2250738585072011e-308},
    {"12345.6789012345", '.', 12345.6789012345},
    {"0.30000000000000", '.', 0.3},
    {"+0000000000001234,5678", ',', 1234.5678},
};

class NumberRule : public ::testing::TestWithParam<TNumberRow> {};

TEST_P(NumberRule, ReadsTheValue) {
  const TNumberRow& Row = GetParam();
  EXPECT_EQ(ReadNumber(Row.Field, Row.Separator), Row.Value) << '"' << Row.Field << '"';
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberRule, ::testing::ValuesIn(NumberRows));

TEST(NumberRuleTest, RefusesWhatIsNoNumber) {
  const std::pair<const char*, char> Bad[] = {
      {"", '.'},       {"          ", '.'}, {"abc", '.'},     {"1.2.3", '.'},  {"1 2", '.'},
      {"\t5", '.'},    {"5\t", '.'},        {"-", '.'},       {".", '.'},      {"1e", '.'},
      {"1e+", '.'},    {"nan", '.'},        {"inf", '.'},     {"0x10", '.'},   {"1e400", '.'},
      {"1.5", ','},    {"1,5", '.'},        {"--1", '.'},     {"5-", '.'},     {"1_000", '.'},
  };
  for (const auto& [Field, Separator] : Bad) {
    try {
      ReadNumber(Field, Separator);
      ADD_FAILURE() << '"' << Field << "\" was read as a number";
    } catch (const EConvertError& Error) {
      EXPECT_STREQ(Error.what(), "Invalid variant type conversion");
    }
  }
}

TEST(NumberRuleTest, KeepsTheSignOfNegativeZero) {
  EXPECT_TRUE(std::signbit(ReadNumber("-0", '.')));
}

}  // namespace

namespace {

// The quick route of the fixed-point form must give the plain route's text for every value: random
// magnitudes across the range it takes, values a few units in the last place from a rounding half,
// and every precision and decimals count.
TEST(FixedFormTest, QuickRouteAgreesWithThePlainRoute) {
  std::mt19937_64 Random(20261215);
  std::uniform_int_distribution<int> PowerOfTen(-16, 17);
  std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> DecimalsOfUse(0, 2);
  std::uniform_int_distribution<int> AnyPrecision(0, 20);
  std::uniform_int_distribution<int> AnyDecimals(0, 19);
  std::uniform_int_distribution<int> UlpSteps(-3, 3);
  const int UsedDecimals[] = {2, 3, 6};
  int Mismatches = 0;
  for (int i = 0; i < 1000000 && Mismatches < 5; ++i) {
    double Value = Mantissa(Random) * std::pow(10.0, PowerOfTen(Random));
    if (i % 3 == 1) {
      // A value next to a rounding half of the kept digits, e.g. 12.345 for 2 decimals.
      const double Unit = std::pow(10.0, -UsedDecimals[DecimalsOfUse(Random)]);
      Value = (std::floor(Value / Unit) + 0.5) * Unit;
      for (int Step = UlpSteps(Random); Step != 0; Step += Step > 0 ? -1 : 1)
        Value = std::nextafter(Value, Step > 0 ? INFINITY : 0.0);
    }
    if (i % 2 == 0)
      Value = -Value;
    const bool Everyday = i % 4 != 3;
    const int Precision = Everyday ? 4 : AnyPrecision(Random);
    const int Decimals = Everyday ? UsedDecimals[DecimalsOfUse(Random)] : AnyDecimals(Random);
    const std::string Quick = FormatFixed(Value, Precision, Decimals, '.');
    const std::string Plain = FormatFixedBy(TFixedRoute::Plain, Value, Precision, Decimals, '.');
    if (Quick != Plain) {
      ++Mismatches;
      ADD_FAILURE() << std::hexfloat << Value << " (" << Precision << ", " << Decimals << "): " << Quick
                    << " but " << Plain;
    }
  }
}

// The double-precision route decides only where the scaled value's fraction lies more than its
// margin from a half: on both sides of that margin, at a half itself (where the 18 digits often
// round to the half while the value lies below it) and at a whole unit, each route must give the
// plain route's text, with as many digits kept as the route takes and more.
TEST(FixedFormTest, EveryRouteAgreesAtTheDoubleRoutesMargins) {
  std::mt19937_64 Random(20270105);
  std::uniform_int_distribution<int> Scale(-14, 10);
  std::uniform_int_distribution<int> UlpSteps(-2, 2);
  const double Offsets[] = {0.5, 0.5 - 1e-6, 0.5 + 1e-6, 0.5 - 1.5e-6, 0.5 + 1.5e-6, 0.5 - 5e-7, 0.0, 1.0 - 1e-6};
  // Precision and decimals: the writers' forms, and every digit of the value kept.
  const int Forms[][2] = {{4, 6}, {4, 3}, {4, 2}, {4, 18}, {6, 18}, {9, 18}, {10, 18}, {15, 18}};
  int Mismatches = 0;
  for (int i = 0; i < 400000 && Mismatches < 5; ++i) {
    const auto [Precision, Decimals] = Forms[static_cast<std::size_t>(i) % std::size(Forms)];
    const double Offset = Offsets[static_cast<std::size_t>(i / 8) % std::size(Offsets)];
    // A whole number of Precision digits, moved by Offset of a unit and a few units in the last
    // place, then scaled.
    const double Lowest = std::pow(10.0, Precision - 1);
    const double Units = std::floor(std::uniform_real_distribution<double>(Lowest, 10 * Lowest)(Random));
    double Value = (Units + Offset) * std::pow(10.0, Scale(Random));
    for (int Step = UlpSteps(Random); Step != 0; Step += Step > 0 ? -1 : 1)
      Value = std::nextafter(Value, Step > 0 ? INFINITY : 0.0);
    const std::string Plain = FormatFixedBy(TFixedRoute::Plain, Value, Precision, Decimals, '.');
    for (const TFixedRoute Route : {TFixedRoute::Quickest, TFixedRoute::WholeNumbers}) {
      const std::string Text = FormatFixedBy(Route, Value, Precision, Decimals, '.');
      if (Text != Plain) {
        ++Mismatches;
        ADD_FAILURE() << std::hexfloat << Value << " (" << Precision << ", " << Decimals << ") by route "
                      << static_cast<int>(Route) << ": " << Text << " but " << Plain;
      }
    }
  }
}

}  // namespace

namespace {

struct THoldsRow {
  double Value, Slack;
  int Precision, Decimals;
  bool Holds;
};

// Cells of the fixed form as the writer's numbers meet them: 4 digits with 6 or 3 decimals.
const THoldsRow HoldsRows[] = {
  {1.2344, 1e-9, 4, 6, true},           // "1.234000" from 1.2335 to 1.2345
  {1.2344, 1e-4, 4, 6, false},          // 1.2345 gives "1.235000"
  {1.2345, 1e-15, 4, 6, false},         // on the half itself
  {-1.2344, 9e-5, 4, 6, true},          // the sign aside, the same cell
  {1e-7, 3.9e-7, 4, 6, true},           // every value from -2.9e-7 to 4.9e-7 gives "0.000000"
  {1e-7, 4.1e-7, 4, 6, false},          // 5.1e-7 gives "0.000001"
  {4.9e-7, 2e-8, 4, 6, false},
  {10.0, 4e-4, 4, 6, true},             // 9.9996 rounds to 10.00 as well
  {10.0, 6e-4, 4, 6, false},            // 9.9994 gives "9.999000"
  {10.0, 4.9e-3, 4, 6, false},          // the slack reaches both ways: 9.9951 gives "9.995000"
  {10.004, 9e-4, 4, 6, true},           // "10.000000" up to 10.005
  {0.0004, 9e-5, 4, 3, true},           // "0.000" at 3 decimals below 0.0005
  {0.0004, 1.1e-4, 4, 3, false},
  {123456.7, 1, 4, 6, true},            // "1.235E5" from 123450 to 123550
  {123456.7, 94, 4, 6, false},
  {std::numeric_limits<double>::infinity(), 0, 4, 6, false},
  {1e15, 1, 4, 6, false},               // beyond the magnitudes it works out
};

TEST(FixedTextHoldsTest, KnowsTheCellsOfTheWritersForms) {
  for (const THoldsRow& Row : HoldsRows)
    EXPECT_EQ(FixedTextHolds(Row.Value, Row.Slack, Row.Precision, Row.Decimals), Row.Holds)
        << Row.Value << " +- " << Row.Slack << " (" << Row.Precision << ", " << Row.Decimals << ")";
}

// Wherever it says the text holds, the values at both ends of the slack and between give the same
// text: random values of every magnitude it takes, many right beside a rounding half, and slacks
// from far below to far above a unit of the last place.
TEST(FixedTextHoldsTest, NeverClaimsACellItDoesNotHave) {
  std::mt19937_64 Random(20261216);
  std::uniform_int_distribution<int> PowerOfTen(-10, 14);
  std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> SlackPower(-17, -3);
  std::uniform_int_distribution<int> AnyDecimals(0, 8);
  std::uniform_int_distribution<int> UlpSteps(-40, 40);
  int Held = 0;
  constexpr int Draws = 300000;
  for (int i = 0; i < Draws; ++i) {
    const int Precision = i % 5 == 4 ? 2 + AnyDecimals(Random) : 4;
    const int Decimals = i % 3 == 0 ? 3 : i % 3 == 1 ? 6 : AnyDecimals(Random);
    double Value = Mantissa(Random) * std::pow(10.0, PowerOfTen(Random));
    if (i % 2 == 1) {
      const double Unit = std::pow(10.0, -Decimals);
      Value = (std::floor(Value / Unit) + 0.5) * Unit;
      for (int Step = UlpSteps(Random); Step != 0; Step += Step > 0 ? -1 : 1)
        Value = std::nextafter(Value, Step > 0 ? INFINITY : 0.0);
    }
    if (i % 4 >= 2)
      Value = -Value;
    const double Slack = std::fabs(Value) * std::pow(10.0, SlackPower(Random));
    if (!FixedTextHolds(Value, Slack, Precision, Decimals))
      continue;
    ++Held;
    const std::string Text = FormatFixed(Value, Precision, Decimals, '.');
    for (const double Moved : {Value - Slack, Value - Slack / 3, Value + Slack / 7, Value + Slack})
      ASSERT_EQ(FormatFixed(Moved, Precision, Decimals, '.'), Text)
          << std::hexfloat << Value << " +- " << Slack << " (" << Precision << ", " << Decimals << ")";
  }
  // Most draws lie well inside their cells: a check that said no to everything would be useless.
  EXPECT_GT(Held, Draws / 3);
}

}  // namespace
