// kestovar-map --view end to end: every view of a report in every format the build draws without
// Qt, the four pages of --view all, and the usage errors with their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Draws the example report once for every pair of view and file format, then all views into one
// PDF, and checks that wrong combinations of view, input and output are refused. The drawings are
// only checked for being there and not empty, and the PDF for its number of pages; what they show
// is not compared. The refusals are compared word for word, with this usage line in front.
constexpr const char* Usage =
    "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for more)\n";

TEST(ViewCommand, EachViewOfAReportInSvgPdfAndDxf) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  for (const char* View : {"map", "ladder", "sf", "table"})
    for (const char* Extension : {".svg", ".pdf", ".dxf"}) {
      // The extension picks the format, and each of the 12 runs gets a name of its own, such as
      // ladder.pdf, so a file left by an earlier run cannot pass for this one's.
      const std::string Out = std::string(View) + Extension;
      const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--view", View, "-o", Out});
      EXPECT_EQ(Run.Status, 0) << Out << ": " << Run.Stderr;
      EXPECT_FALSE(ReadBytes(Dir / Out).empty()) << Out;
    }
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--view=all", "-o", "all.pdf"}).Status, 0);
  // The closing brackets are part of the search so that 4 is the whole number of pages: "/Count 40
  // >>" would not match.
  EXPECT_NE(ReadBytes(Dir / "all.pdf").find("/Count 4 >>"), std::string::npos);
}

TEST(ViewCommand, UsageErrorsSayWhatIsWrong) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  const std::pair<std::vector<std::string>, std::string> Cases[] = {
      {{"plan.cir", "--view", "ladder", "-o", "l.svg"},
       "plan.cir: --view ladder needs the report: a CIR file holds no separations\n"},
      {{"plan.cir", "--view", "all", "-o", "a.pdf"},
       "plan.cir: --view all needs the report: a CIR file holds no separations\n"},
      {{"np04.txt", "--view", "all", "-o", "a.svg"},
       "--view: all draws one page per view: write a PDF file (--output FILE.pdf)\n"},
      {{"np04.txt", "--view", "pie", "-o", "a.svg"}, "--view: expected map, ladder, sf, table or all: \"pie\"\n"},
      // The window too shows only the map of a CIR file.
      {{"plan.cir", "--view", "sf"}, "plan.cir: --view sf needs the report: a CIR file holds no separations\n"},
  };
  for (const auto& [Arguments, Message] : Cases) {
    // The last case gives no -o, so it asks for the window. DISPLAY is set because a run without
    // any display could end with the usage error about that instead of the one expected here.
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, Arguments, {"DISPLAY=:kestovar-none"});
    EXPECT_EQ(Run.Status, 2) << Message;
    EXPECT_EQ(Run.Stderr, Usage + Message);
  }
  // Four of the cases name an output file, and none of them may be left behind: a usage error
  // comes before anything is written.
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.txt plan.cir");
}

}  // namespace
