// kestovar-map with its window, on a file it cannot read: without --watch the run fails before any
// window, as when writing a file; a watching window opens all the same, saying why, and waits for
// the file.
#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

TEST(MapWindowCommand, AFileThatCannotBeReadFailsTheRunUnlessAWindowWatchesIt) {
  TTempDir Dir;
  WriteBytes(Dir / "junk.cir", "$SurvProg\r\n\r\njunk\r\n");
  const struct {
    std::vector<std::string> Arguments;
    int Status;  // 124: still showing its window when timeout ended it
    std::string Stderr;
  } Cases[] = {
      {{KESTOVAR_MAP, "none.txt"}, 1, "none.txt: File not found.\n"},
      {{KESTOVAR_MAP, "junk.cir"}, 1, "junk.cir:4: expected \"$Head\", found the end of the file.\n"},
      {{KESTOVAR_MAP, "none.txt", "--watch"}, 124, "none.txt: File not found.\n"},
      {{KESTOVAR_MAP, "junk.cir", "--watch", "--view", "sf"}, 124,
       "junk.cir:4: expected \"$Head\", found the end of the file.\n"},
  };
  TTempDir Settings;
  for (const auto& Case : Cases) {
    std::vector<std::string> Arguments{"3"};
    Arguments.insert(Arguments.end(), Case.Arguments.begin(), Case.Arguments.end());
    // The window's settings in a folder of the test's, not the user's.
    const TRun Run = RunProgram(Dir.Path(), "/usr/bin/timeout", Arguments,
                                {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + Settings.Path()});
    EXPECT_EQ(Run.Status, Case.Status) << Case.Arguments.back();
    // Qt's own warnings may follow the window's start.
    EXPECT_TRUE(Run.Stderr.starts_with(Case.Stderr)) << Run.Stderr;
    if (Case.Status == 1) {
      EXPECT_EQ(Run.Stderr, Case.Stderr);
    }
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "junk.cir");
}

}  // namespace
