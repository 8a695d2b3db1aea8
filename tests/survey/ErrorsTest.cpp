// The error box's full-stop rule.
#include "survey/Errors.h"

#include <gtest/gtest.h>

TEST(ErrorBoxTextTest, AppendsAFullStopAfterCharactersAboveIt) {
  const std::pair<std::string, std::string> Rows[] = {
      {"File not found", "File not found."},
      {"I/O error 103", "I/O error 103."},
      {"Ends with a stop.", "Ends with a stop."},
      {"Ends with a dash -", "Ends with a dash -"},
      {"Ends with a slash/", "Ends with a slash/."},
      {"", ""},
      {"Umlaut \xFC", "Umlaut \xFC."},
  };
  for (const auto& [Message, Shown] : Rows)
    EXPECT_EQ(ErrorBoxText(Message), Shown);
}

TEST(ErrorsTest, EveryErrorCarriesItsOwnText) {
  EXPECT_STREQ(EConvertError().what(), "Invalid variant type conversion");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_EQ(EInOutError(28, "I/O error 28").Code(), 28);
}
