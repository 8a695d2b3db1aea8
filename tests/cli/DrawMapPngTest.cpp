// kestovar-convert --draw-map in a build with Qt: PNG drawn by the kestovar-map beside it.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

TEST(ConvertAndDrawWithQt, PngByTheMapToolBesideIt) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--draw-map", "m.png", "a.txt"}, {"PATH=/nonexistent"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  // The signature, then the header's width and height: 1600 x 1000.
  EXPECT_EQ(ReadBytes(Dir / "m.png").substr(0, 24),
            std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x06\x40\0\0\x03\xe8", 24));

  Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--draw-map", "no/m.png", "a.txt"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("\nno/m.png: Invalid filename. (there is no folder no/)\n")) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "a.bla a.cir a.txt m.png");
}

}  // namespace
