// kestovar-map NEW --against OLD: the example report against a revision of it in which ALPHA-1
// came closer, CHARLIE-7 is gone and ECHO-9 new, as text and as CSV; the old curves and the page of
// what changed in the drawings; reports in different units, and a CIR file, refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

// Replaces the first occurrence. If From is missing the test is marked failed but runs on with the
// text unchanged, as an ASSERT can't be used in a function that returns a value.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  const std::size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
}

// Plan 4: ALPHA-1's separation at 720 down from 193 to 70 (SF 240 / 170 = 1.41, caution), and
// CHARLIE-7 become ECHO-9; the columns as they were.
std::string Plan4() {
  // The table rows are read by their columns, so the new text is as long as the old: 70.00 gets
  // one more blank than 193.00, and ECHO-9, three letters shorter in two places, is followed by
  // six blanks.
  std::string Text = Replaced(Example(), "Wellpath NP-04 Plan 3)", "Wellpath NP-04 Plan 4)");
  Text = Replaced(Text, "   240.00   25.1    193.00", "   240.00   25.1     70.00");
  return Replaced(Text, "CHARLIE-7 (Offset Design: CHARLIE-7 Rev A)", "ECHO-9 (Offset Design: ECHO-9 Rev A)      ");
}

const std::string Usage =
    "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for "
    "more)\n";

struct TAgainstCase {
  const char* What;
  std::vector<std::string> Arguments;
  int Status;
  std::string Stdout;
  // Compared with the end of stderr. An empty string ends every text, so for the runs that succeed
  // stderr is not checked.
  std::string StderrEnd;
};

TEST(AgainstCommand, WhatChangedAsTextOrCsv) {
  TTempDir Dir;
  WriteBytes(Dir / "plan3.txt", Example());
  WriteBytes(Dir / "plan4.txt", Plan4());
  // Just the heading's unit changes, with a blank to keep its width; the numbers are those of
  // plan3.txt. The refusal therefore rests on the unit alone.
  WriteBytes(Dir / "metres.txt", Replaced(Example(), "Dist (ft)", "Dist (m) "));
  WriteBytes(Dir / "plan3.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir"));
  // SF is distance / (distance - separation), so ALPHA-1 goes from 240 / 47 = 5.106 to 240 / 170 =
  // 1.412. The change is taken before rounding: -3.69, where the printed 1.41 and 5.11 would give
  // -3.70. Wells keep the new report's order and a gone well comes last, with its old values
  // alone; a new well has no old values.
  const TAgainstCase Cases[] = {
      {"text", {"plan4.txt", "--against", "plan3.txt", "--closest"}, 0,
       "Rules: Kestovar's defaults\n"
       "Against plan3.txt: 1 well closer, 1 new, 1 gone; ALPHA-1 clear -> caution; NP-04 Plan 4 against NP-04 Plan 3\n"
       "Well           SF    SF at  Old SF  Old SF at  Change  Band     Old band\n"
       "ALPHA-1      1.41   720.00    5.11     720.00   -3.69  caution  clear\n"
       "BRAVO-3      4.58  1748.00    4.58    1748.00    0.00  clear    clear\n"
       "ECHO-9      12.20  3120.00       -          -       -  clear    new\n"
       "D\xC3\x98LE-2 ST1   7.20  9850.00    7.20    9850.00    0.00  clear    clear\n"
       "CHARLIE-7       -        -   12.20    3120.00       -  gone     clear\n",
       ""},
      {"csv", {"plan4.txt", "--against", "plan3.txt", "--closest=csv"}, 0,
       "well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules,"
       "old_sf,old_sf_depth,sf_change,old_band\n"
       "ALPHA-1,1.41,720.00,caution,240.00,720.00,70.00,720.00,0,sf,Kestovar's defaults,5.11,720.00,-3.69,clear\n"
       "BRAVO-3,4.58,1748.00,clear,252.00,1748.00,197.00,1748.00,4,sf,Kestovar's defaults,4.58,1748.00,0.00,clear\n"
       "ECHO-9,12.20,3120.00,clear,610.00,3120.00,560.00,3120.00,0,sf,Kestovar's defaults,,,,new\n"
       "D\xC3\x98LE-2 ST1,7.20,9850.00,clear,180.00,9850.00,155.00,9850.00,0,sf,Kestovar's defaults,7.20,9850.00,"
       "0.00,clear\n"
       "CHARLIE-7,,,gone,,,,,,,Kestovar's defaults,12.20,3120.00,,clear\n",
       ""},
      {"the same plan: nothing closer, no well line told", {"plan3.txt", "--against", "plan3.txt", "--closest"}, 0,
       "Rules: Kestovar's defaults\n"
       "Against plan3.txt: 0 wells closer, 0 new, 0 gone\n"
       "Well           SF    SF at  Old SF  Old SF at  Change  Band   Old band\n"
       "ALPHA-1      5.11   720.00    5.11     720.00    0.00  clear  clear\n"
       "BRAVO-3      4.58  1748.00    4.58    1748.00    0.00  clear  clear\n"
       "CHARLIE-7   12.20  3120.00   12.20    3120.00    0.00  clear  clear\n"
       "D\xC3\x98LE-2 ST1   7.20  9850.00    7.20    9850.00    0.00  clear  clear\n",
       ""},
      {"different units", {"plan4.txt", "--against", "metres.txt", "--closest"}, 2, "",
       Usage + "--against: plan4.txt gives its lengths in ft, metres.txt in m: reports in different units are not "
               "compared\n"},
      {"a CIR file", {"plan4.txt", "--against", "plan3.cir", "--closest"}, 2, "",
       Usage + "plan3.cir: --against needs the report: a CIR file holds no separations\n"},
  };
  for (const TAgainstCase& Case : Cases) {
    std::string Stdout;
    // The configuration home is a folder this test doesn't create, because the expected tables
    // name the default rules and a user's own settings must not decide the outcome.
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout,
                                             {"XDG_CONFIG_HOME=" + Dir / "config"});
    EXPECT_EQ(Run.Status, Case.Status) << Case.What << ": " << Run.Stderr;
    EXPECT_EQ(Stdout, Case.Stdout) << Case.What;
    EXPECT_TRUE(Run.Stderr.ends_with(Case.StderrEnd)) << Case.What << ": " << Run.Stderr;
  }
}

std::size_t Count(const std::string& Text, const std::string& Part) {
  std::size_t Found = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
    ++Found;
  return Found;
}

TEST(AgainstCommand, TheOldCurvesBehindTheNewAndAPageOfWhatChanged) {
  TTempDir Dir;
  WriteBytes(Dir / "plan3.txt", Example());
  WriteBytes(Dir / "plan4.txt", Plan4());
  const std::vector<std::string> Env{"XDG_CONFIG_HOME=" + Dir / "config"};
  // The table's figures are tested above; here the same two reports go through both charts, each
  // run writing over v.svg from the one before.
  for (const char* View : {"ladder", "sf"}) {
    TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"plan4.txt", "--against", "plan3.txt", "--view", View, "-o", "v.svg"},
                          Env);
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    const std::string Svg = ReadBytes(Dir / "v.svg");
    // A line a run of the old report's four wells, drawn before the new report's first curve.
    EXPECT_GE(Count(Svg, "class=\"old-curve\""), 4u) << View;
    // SVG paints in document order, so what comes first lies behind. The quote before curve in the
    // second pattern keeps it from matching inside old-curve.
    EXPECT_LT(Svg.find("class=\"old-curve\""), Svg.find("class=\"curve\"")) << View;
    EXPECT_NE(Svg.find(">plan3.txt, the older report</text>"), std::string::npos) << View;
    EXPECT_NE(Svg.find(">Against</text>"), std::string::npos) << View;
    // The same view without --against is the counter-check: the old curves must come from the
    // option and not be part of the chart itself. The bare word is counted here, so a style rule
    // for it would fail the test as well.
    Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"plan4.txt", "--view", View, "-o", "alone.svg"}, Env);
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    EXPECT_EQ(Count(ReadBytes(Dir / "alone.svg"), "old-curve"), 0u) << View;
  }
  // A PDF's page tree gives its number of pages as /Count. The view "all" makes four pages, one
  // each for map, ladder, sf and table, and --against adds the page of what changed as the fifth.
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"plan4.txt", "--against", "plan3.txt", "--view", "all", "-o",
                                                         "all.pdf"}, Env);
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_NE(ReadBytes(Dir / "all.pdf").find("/Count 5"), std::string::npos);
}

}  // namespace
