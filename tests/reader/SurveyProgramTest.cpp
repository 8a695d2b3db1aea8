// The survey-program block from line 20 into the memo, and where the wellpath scan goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ReadReport.h"
#include "support/ReportBuilder.h"

using ::testing::ElementsAreArray;

namespace {

struct TSurveyCase {
  const char* Name;
  std::vector<std::string> FromLine20;  // the report's lines from line 20 on
  bool EndedByLineEnd;                  // the last line carries a line end
  std::string Memo;
  std::vector<std::string> Wells;

  friend void PrintTo(const TSurveyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SurveyProgram : public ::testing::TestWithParam<TSurveyCase> {};

TEST_P(SurveyProgram, IsCopiedIntoTheMemo) {
  const TSurveyCase& Case = GetParam();
  TReadRun Run;
  Run.Window.SetSurveyProgram("typed by the user\r\n");
  std::string Report = JoinLines(Lines({HeaderLines(), Case.FromLine20}));
  if (!Case.EndedByLineEnd)
    Report.resize(Report.size() - 2);

  EXPECT_TRUE(Run.Read(Report));

  EXPECT_EQ(Run.Window.GetSurveyProgram(), Case.Memo);
  EXPECT_THAT(Run.Summary(), ElementsAreArray(Case.Wells));
}

const std::vector<std::string> BlockA = WellpathBlock("A", {DataRow({})});

INSTANTIATE_TEST_SUITE_P(
    Blocks, SurveyProgram,
    ::testing::Values(
        // The empty line ends the block and is its last line; the scan goes on with the next one.
        TSurveyCase{"TwoLinesThenEmpty", Lines({{"A", "B", "", WellpathLine("A")}, HeadingLines(), {DataRow({})}}),
                    true, "A\r\nB\r\n", {":0", "A:1"}},
        // An empty line 20 empties the memo; the scan starts with line 21.
        TSurveyCase{"Line20Empty", Lines({{""}, BlockA}), true, "", {":0", "A:1"}},
        // The end of the report ends the block like an empty line.
        TSurveyCase{"RunsToTheEnd", {"A", "B"}, false, "A\r\nB\r\n", {":0"}},
        TSurveyCase{"RunsToTheEndWithLineEnd", {"A", "B"}, true, "A\r\nB\r\n", {":0"}},
        // Blanks are not empty: a line of blanks is part of the block.
        TSurveyCase{"BlankLineInside", Lines({{"A", "   ", "B", ""}, BlockA}), true, "A\r\n   \r\nB\r\n",
                    {":0", "A:1"}},
        TSurveyCase{"NoWellpathAfterIt", {"MWD 0-3000", "", "nothing else"}, true, "MWD 0-3000\r\n", {":0"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SurveyProgram, AReportShorterThanTwentyLinesEmptiesTheMemo) {
  TReadRun Run;

  EXPECT_TRUE(Run.Read(JoinLines({"line 1", "line 2", "line 3"})));

  EXPECT_EQ(Run.Window.GetSurveyProgram(), "");
  EXPECT_THAT(Run.Summary(), ElementsAreArray({":0"}));
}

} // namespace
