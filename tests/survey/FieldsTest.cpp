// The column rule, trim and exact comparison.
#include "survey/Fields.h"

#include <gtest/gtest.h>

// Columns count from 1 and both ends belong to the field: 3 to 7 is five characters, cut to "cde"
// when the line ends at column 5.
TEST(CutFieldTest, TakesOnlyTheColumnsTheLineHas) {
  struct {
    const char* Line;
    int First, Last;
    const char* Field;
  } Rows[] = {
      {"ab", 3, 7, ""},
      {"abcde", 3, 7, "cde"},
      {"abcdefghij", 3, 7, "cdefg"},
      {"  Site: x", 3, 7, "Site:"},
      {"a  b  c", 2, 6, "  b  "},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(CutField(Row.Line, Row.First, Row.Last), Row.Field) << Row.Line;
  EXPECT_EQ(CutField(std::string(20, 'x'), 21), "");
  EXPECT_EQ(CutField(std::string(20, 'x') + "yz", 21), "yz");
}

TEST(TrimTest, RemovesControlCodesAndBlanksFromBothEndsOnly) {
  EXPECT_EQ(Trim("          "), "");
  EXPECT_EQ(Trim("\tword "), "word");
  // The length of 16 keeps the leading null in the view and takes in the literal's closing null,
  // so both ends have one to trim.
  EXPECT_EQ(Trim(std::string_view("\0\r\n two  words\x1f", 16)), "two  words");
  EXPECT_EQ(Trim("\xA0name\xFF"), "\xA0name\xFF");
}

TEST(ExactComparisonTest, CaseAndBlanksCount) {
  const std::string_view Key = "Site:";
  EXPECT_EQ(CutField("  Site: A", 3, 7), Key);
  EXPECT_NE(CutField("  site: A", 3, 7), Key);
  // One blank more shifts the columns, and the field becomes " Site".
  EXPECT_NE(CutField("   Site:", 3, 7), Key);
  EXPECT_NE(std::string_view("Site: "), Key);
}
