// Finding wellpath blocks: the key, the name, which blocks continue a well and which start one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ReadReport.h"
#include "support/ReportBuilder.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Reads reports with wellpath lines in various places and forms, and checks which wells the chain
// gets and which rows go to them. A block's name is compared with the name kept in the status
// panel: an equal name continues the current well, another one appends a well. The panel is thus
// both an input of a read and a result of it, and each test needs its own TReadRun.
std::string Row(const char* RefDepth) { return DataRow({.RefDepth = RefDepth}); }

std::string Report(const std::vector<std::string>& Body) { return ReportText({"MWD 0-3000"}, Body); }

TEST(WellpathScan, BlocksNamedAABAGiveThreeWells) {
  TReadRun Run;

  EXPECT_TRUE(Run.Read(Report(Lines({WellpathBlock("A", {Row("100"), Row("200")}),
                                     {"", "  Page 2"},
                                     WellpathBlock("A", {Row("300")}),
                                     WellpathBlock("B", {Row("400")}),
                                     WellpathBlock("A", {Row("500")})}))));

  // The two adjacent A blocks join, 2 + 1 = 3 stations, despite the page lines between them. The
  // last A follows B, so it gets a new well and not the earlier one.
  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:3", "B:1", "A:1"));
  EXPECT_THAT(RefDepths(Run.Well(1)), ElementsAre(100, 200, 300));
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelWellName), "A");
  // The name is shown once for each block, also when the block continues its well, so A appears
  // twice in a row.
  EXPECT_THAT(Run.Window.EventsOf("status1: "), ElementsAre("A", "A", "B", "A"));
}

TEST(WellpathScan, ABlockNamedAsTheKeptNameContinuesTheRootWell) {
  TReadRun Run;
  // Must come before Read, as it stands for a name left in the panel by earlier work.
  Run.Window.SetStatusText(StatusPanelWellName, "A");

  EXPECT_TRUE(Run.Read(Report(Lines({WellpathBlock("A", {Row("100")}), WellpathBlock("B", {Row("200")})}))));

  // The root takes the row but its own WellName stays empty, hence ":1" and not "A:1".
  EXPECT_THAT(Run.Summary(), ElementsAre(":1", "B:1"));
}

TEST(WellpathScan, ABlockWithoutDataRowsStillAddsItsWell) {
  TReadRun Run;

  EXPECT_TRUE(Run.Read(Report(Lines({WellpathBlock("A", {}), WellpathBlock("B", {Row("200")})}))));

  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:0", "B:1"));
}

TEST(WellpathScan, AWellpathLineInsideABlockIsAnOrdinaryLine) {
  TReadRun Run;

  // Inside a block the line for B is just a short line and is skipped. It neither ends the block
  // nor changes the name, so the row at 200 still goes to A.
  EXPECT_TRUE(Run.Read(Report(WellpathBlock("A", {Row("100"), WellpathLine("B"), Row("200")}))));

  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:2"));
}

TEST(WellpathScan, AWellpathLineThatIsTheLastLineStartsNoBlock) {
  for (const char* LastLineEnd : {"", "\r\n"}) {
    SCOPED_TRACE(std::string("last line end: ") + (*LastLineEnd ? "CR LF" : "none"));
    TReadRun Run;
    // The last line is appended by hand because the report builder gives each line a CR LF, and
    // the case without one has to be tested too.
    const std::string Text = Report(WellpathBlock("A", {Row("100")})) + WellpathLine("B") + LastLineEnd;

    EXPECT_TRUE(Run.Read(Text));

    EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:1"));
    // The kept name shows that B was not even taken as the current name.
    EXPECT_EQ(Run.Window.GetStatusText(StatusPanelWellName), "A");
  }
}

TEST(WellpathScan, ADataRowThatIsTheLastLineIsRead) {
  for (const char* LastLineEnd : {"", "\r\n"}) {
    SCOPED_TRACE(std::string("last line end: ") + (*LastLineEnd ? "CR LF" : "none"));
    TReadRun Run;
    // No site line closes this block: the end of the report does, and the row before it must not
    // be lost.
    const std::string Text = JoinLines(Lines({HeaderLines(), {"MWD", "", WellpathLine("A")}, HeadingLines()})) +
                             Row("100") + LastLineEnd;

    EXPECT_TRUE(Run.Read(Text));

    EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:1"));
  }
}

struct TKeyCase {
  const char* Name;
  std::string Line;
  std::vector<std::string> Wells;

  friend void PrintTo(const TKeyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class WellpathKey : public ::testing::TestWithParam<TKeyCase> {};

// The line stands where a block's wellpath line would; the rest of the block follows it.
TEST_P(WellpathKey, DecidesTheBlockAndItsName) {
  TReadRun Run;

  // When the line is not accepted as a wellpath line, no block is open and the row at 100 is
  // ignored, which leaves only ":0".
  EXPECT_TRUE(Run.Read(Report(Lines({{GetParam().Line}, HeadingLines(), {Row("100"), SiteLine()}}))));

  EXPECT_THAT(Run.Summary(), ElementsAreArray(GetParam().Wells));
}

// The key must match exactly, case included, from column 3. The name is taken from columns 13 to
// 82: 70 letters N fill that range, and XYZ in columns 83 to 85 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, WellpathKey,
    ::testing::Values(
        TKeyCase{"Exact", "  Wellpath: NS7-B3 (OH)", {":0", "NS7-B3 (OH):1"}},
        TKeyCase{"CapitalP", "  WellPath: NS7-B3", {":0"}},
        TKeyCase{"LowerCase", "  wellpath: NS7-B3", {":0"}},
        TKeyCase{"StartsInColumn4", "   Wellpath: NS7-B3", {":0"}},
        TKeyCase{"StartsInColumn2", " Wellpath:  NS7-B3", {":0"}},
        // The name is trimmed, blanks and tabs alike; blanks between its words stay.
        TKeyCase{"NameTrimmed", "  Wellpath: \t  NS7  B3 \t ", {":0", "NS7  B3:1"}},
        // A name past column 82 is cut there.
        TKeyCase{"LongNameCut", "  Wellpath: " + std::string(70, 'N') + "XYZ", {":0", std::string(70, 'N') + ":1"}},
        // No name at all equals the empty kept name of a fresh window: the rows go to the root.
        TKeyCase{"EndsBeforeColumn13", "  Wellpath:", {":1"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
