// kestovar-convert --draw-map: the map of the CIR file just written, and its usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

TEST(ConvertAndDraw, TheMapOfTheCirFileJustWritten) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"np04.txt", "-o", "plan.cir", "--draw-map", "plan.svg"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.bla np04.txt plan.cir plan.svg");
  EXPECT_NE(ReadBytes(Dir / "plan.svg").find("class=\"well\" data-name=\"BRAVO-3 (Offset Design: BRAVO-3 OH)\""),
            std::string::npos);
}

TEST(ConvertAndDraw, OneReportAMapExtensionAndAWritablePlace) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  for (const auto& Arguments : std::vector<std::vector<std::string>>{{"--draw-map", "m.svg", "a.txt", "a.txt"},
                                                                     {"--draw-map", "m.cir", "a.txt"}})
    EXPECT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT, Arguments).Status, 2);
  EXPECT_EQ(ListFolder(Dir.Path()), "a.txt");

  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--draw-map", "no/m.png", "a.txt"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("\nno/m.png: Invalid filename.\n")) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "a.bla a.cir a.txt");
}

}  // namespace
