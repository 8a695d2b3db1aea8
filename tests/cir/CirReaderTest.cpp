// The CIR reader: a well-formed file becomes the map model; every way of breaking the layout is
// named by file, line and what was expected.
#include "cir/CirReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace {

// A complete file with two wells, the second one empty. It includes the awkward but valid forms:
// quotes and commas inside quoted texts, exponents, negative numbers. The numbers at the right are
// the ones WithLine and FirstLines take and the error messages name, so inserting or removing a
// line shifts the expectations in the error table.
const std::vector<std::string> GoodLines = {
    "$SurvProg",                                                  // 1
    "   0.00  1500.00  Gyro survey (Well A)",                     // 2
    "1500.00  3000.00  MWD, \"standard\"",                        // 3
    "$Head",                                                      // 4
    "\"Quarlex\",\"Well A\",\"North \"Field\"\",\"myRig\"",       // 5
    "\"xxM-xxx\",\"x\"",                                          // 6
    "\"20\",\"2\"",                                               // 7
    "\"1000\",\"3000\"",                                          // 8
    "$Circle",                                                    // 9
    "2,\"All Circles\"",                                          // 10
    "5.000000,0.000000,2.000000",                                 // 11
    "1.235E4,-1.5E5,-0.500000",                                   // 12
    "$Well",                                                      // 13
    "2,\"Offset, \"B\" 1\"",                                      // 14
    "5.000000,0.000000",                                          // 15
    "-6.000000,1E4",                                              // 16
    "$Tics",                                                      // 17
    "1",                                                          // 18
    "5.000000,0.000000,5.080000,0.080000,0.000000,1000.000000",   // 19
    "$Circle",                                                    // 20
    "0,\"All Circles\"",                                          // 21
    "$Well",                                                      // 22
    "0,\"\"",                                                     // 23
    "$Tics",                                                      // 24
    "0",                                                          // 25
};

// Ends every line, the last one included; an empty string in Lines becomes a blank line.
std::string Join(const std::vector<std::string>& Lines, const std::string& LineEnd = "\r\n") {
  std::string Text;
  for (const auto& Line : Lines)
    Text += Line + LineEnd;
  return Text;
}

// The good file with line Number (from 1) replaced by Text.
std::string WithLine(std::size_t Number, const std::string& Text) {
  // Works on a copy, so GoodLines stays whole for the other rows. Number must be from 1 to 25.
  auto Lines = GoodLines;
  Lines[Number - 1] = Text;
  return Join(Lines);
}

// The good file's first Count lines.
std::string FirstLines(std::size_t Count) {
  return Join(std::vector<std::string>(GoodLines.begin(), GoodLines.begin() + static_cast<long>(Count)));
}

// The model GoodLines must give, written out by hand so that it does not depend on the reader.
TCirMap GoodMap() {
  TCirMap Map;
  // Survey lines are kept as they stand, leading blanks and quotes included.
  Map.SurveyProgram = {GoodLines[1], GoodLines[2]};
  Map.Header = {"Quarlex", "Well A", "North \"Field\"", "myRig", "xxM-xxx", "x", "20", "2", "1000", "3000"};
  TMapWell First;
  First.Name = "Offset, \"B\" 1";
  First.Circles = {{5, 0, 2}, {12350, -150000, -0.5}};
  First.Points = {{5, 0}, {-6, 10000}};
  First.Tics = {{5, 0, 5.08, 0.08, 0, 1000}};
  // The second well's counts are 0 and its name is empty, so it must equal a default-constructed
  // well.
  Map.Wells = {First, TMapWell{}};
  return Map;
}

TEST(CirReader, ReadsEverySectionOfEveryWell) {
  EXPECT_EQ(ParseCir(Join(GoodLines), "map.cir"), GoodMap());
}

TEST(CirReader, AcceptsEachLineEndAndALastLineWithoutOne) {
  // A lone CR and a lone LF; the CR LF pair is Join's default and is covered by the test above. A
  // failure prints the character's code, 13 or 10, because the character itself would not be
  // visible.
  for (const std::string LineEnd : {"\r", "\n"})
    EXPECT_EQ(ParseCir(Join(GoodLines, LineEnd), "map.cir"), GoodMap()) << static_cast<int>(LineEnd[0]);
  std::string Text = Join(GoodLines);
  // Drops the final CR LF, two characters, so the text ends right after the last count.
  Text.resize(Text.size() - 2);
  EXPECT_EQ(ParseCir(Text, "map.cir"), GoodMap());
}

TEST(CirReader, EmptySurveyProgramAndNoWells) {
  // The blank line between the two marks counts as one survey line with empty text, not as none.
  // The file ends after the header, which is valid and means no wells.
  const TCirMap Map = ParseCir(Join({"$SurvProg", "", "$Head", "\"\",\"\",\"\",\"\"", "\"\",\"\"",
                                     "\"20\",\"2\"", "\"\",\"\""}),
                               "map.cir");
  EXPECT_EQ(Map.SurveyProgram, std::vector<std::string>{""});
  // The first text of the header's third line, which shows that the empty texts before it still
  // take their places.
  EXPECT_EQ(Map.Header.Scale, "20");
  EXPECT_TRUE(Map.Wells.empty());
}

struct TBadCir {
  std::string Text;
  // The whole message is compared, so a change of wording in the reader needs the same change in
  // this table.
  std::string Message;
};

void PrintTo(const TBadCir& Row, std::ostream* Out) { *Out << Row.Message; }

class CirReaderErrors : public testing::TestWithParam<TBadCir> {};

// FAIL is reached only if the reader accepts the broken text. An exception of another type is not
// caught here, and GoogleTest reports it as a failure.
TEST_P(CirReaderErrors, NameFileLineAndWhatWasExpected) {
  try {
    ParseCir(GetParam().Text, "map.cir");
    FAIL() << "no error for: " << GetParam().Message;
  } catch (const ECirFormatError& Error) {
    EXPECT_EQ(std::string(Error.what()), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CirReaderErrors,
    testing::Values(
        TBadCir{"", "map.cir:1: expected \"$SurvProg\", found the end of the file"},
        TBadCir{WithLine(1, "$SurvProgram"), "map.cir:1: expected \"$SurvProg\""},
        TBadCir{FirstLines(3), "map.cir:4: expected \"$Head\", found the end of the file"},
        TBadCir{WithLine(5, "\"Quarlex\",\"Well A\",\"myRig\""), "map.cir:5: expected 4 quoted texts, found 3"},
        TBadCir{WithLine(6, "xxM-xxx,x"), "map.cir:6: expected 2 quoted texts, found none"},
        TBadCir{FirstLines(6), "map.cir:7: expected 2 quoted texts, found the end of the file"},
        TBadCir{WithLine(9, "$circle"), "map.cir:9: expected \"$Circle\""},
        TBadCir{WithLine(10, "two,\"All Circles\""), "map.cir:10: expected a count, found \"two\""},
        TBadCir{WithLine(10, "99999999999999999999,\"All Circles\""),
                "map.cir:10: expected a count, found \"99999999999999999999\""},
        TBadCir{WithLine(10, "-2,\"All Circles\""), "map.cir:10: expected a count of 0 or more, found -2"},
        TBadCir{WithLine(10, "2 \"All Circles\""), "map.cir:10: expected a count, a comma and a quoted name"},
        TBadCir{WithLine(14, "2,Offset B"), "map.cir:14: expected a count, a comma and a quoted name"},
        TBadCir{WithLine(11, "5.000000,0.000000"), "map.cir:11: expected 3 numbers, found 2"},
        TBadCir{WithLine(11, ""), "map.cir:11: expected 3 numbers, found 0"},
        TBadCir{WithLine(11, "5,000000,0,000000,2,000000"), "map.cir:11: expected 3 numbers, found 6"},
        TBadCir{WithLine(12, "1.235E4,-1.5E5,x"), "map.cir:12: expected a number, found \"x\""},
        TBadCir{WithLine(15, "5.000000, 0.000000"), "map.cir:15: expected a number, found \" 0.000000\""},
        TBadCir{WithLine(16, "+6.000000,1E4"), "map.cir:16: expected a number, found \"+6.000000\""},
        TBadCir{WithLine(19, "5,0,5.08,0.08,0,1E999"), "map.cir:19: expected a number, found \"1E999\""},
        TBadCir{WithLine(19, "5,0,5.08,0.08,0,nan"), "map.cir:19: expected a number, found \"nan\""},
        TBadCir{WithLine(15, "1e307,0"), "map.cir:15: expected a number between -1e100 and 1e100, found \"1e307\""},
        TBadCir{WithLine(11, "5,0,-1.0000000001e100"),
                "map.cir:11: expected a number between -1e100 and 1e100, found \"-1.0000000001e100\""},
        TBadCir{WithLine(10, "3,\"All Circles\""), "map.cir:13: expected 3 circle lines, found 2"},
        TBadCir{WithLine(10, "1000000,\"All Circles\""), "map.cir:13: expected 1000000 circle lines, found 2"},
        TBadCir{FirstLines(15), "map.cir:16: expected 2 well-point lines, found 1"},
        TBadCir{WithLine(18, "2"), "map.cir:20: expected 2 tic lines, found 1"},
        TBadCir{WithLine(17, "$Tic"), "map.cir:17: expected \"$Tics\""},
        TBadCir{FirstLines(17), "map.cir:18: expected a count, found the end of the file"},
        TBadCir{WithLine(18, "1,\"x\""), "map.cir:18: expected a count, found \"1,\"x\"\""},
        TBadCir{FirstLines(21), "map.cir:22: expected \"$Well\", found the end of the file"},
        TBadCir{Join(GoodLines) + "\r\n", "map.cir:26: expected \"$Circle\""}));

TEST(CirReader, ReadsAFileAndNamesItByItsPath) {
  TTempDir Dir;
  const std::string Path = Dir / "plan7.cir";
  WriteBytes(Path, Join(GoodLines));
  EXPECT_EQ(ReadCirFile(Path), GoodMap());
  // Puts a broken file at the same path, so the second read must look at the disk again.
  WriteBytes(Path, WithLine(11, "5.000000,0.000000"));
  try {
    ReadCirFile(Path);
    FAIL() << "no error";
  } catch (const ECirFormatError& Error) {
    // The message begins with the path as it was passed in, where ParseCir uses the name given by
    // its caller.
    EXPECT_EQ(std::string(Error.what()), Path + ":11: expected 3 numbers, found 2");
  }
}

TEST(CirReader, AFileThatCannotBeReadIsAnInputOutputError) {
  TTempDir Dir;
  // Three different causes, each with its own message: a missing file in an existing folder, a
  // path through a missing folder, and a folder in place of a file.
  for (const auto& [Path, Message] : {std::pair{Dir / "none.cir", "File not found"},
                                      std::pair{Dir / "no/plan.cir", "Invalid filename"},
                                      std::pair{Dir.Path(), "File access denied"}}) {
    try {
      ReadCirFile(Path);
      // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining paths are still tried.
      ADD_FAILURE() << "no error for " << Path;
    } catch (const EInOutError& Error) {
      EXPECT_EQ(std::string(Error.what()), Message);
    }
  }
}

}  // namespace
