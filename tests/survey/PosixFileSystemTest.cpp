// What only POSIX has: the same-file test through symbolic links, and the decimal separator from
// the locale variables.
#include "survey/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "support/TempDir.h"
#include "survey/os/Os.h"

TEST(FileSystemTest, SameFileSeesThroughSpellingsAndLinks) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", "");
  // The link's target must be a full path: a relative one would be looked up from the link's own
  // folder.
  ASSERT_EQ(symlink((Dir / "r.txt").c_str(), (Dir / "link.txt").c_str()), 0);
  EXPECT_TRUE(SameFile(Dir / "r.txt", Dir / "./r.txt"));
  EXPECT_TRUE(SameFile(Dir / "r.txt", Dir / "link.txt"));
  // new.cir is never created, so the answer has to come from its folder. For a folder /tmp/abc the
  // second spelling is /tmp/abc/../abc/new.cir.
  EXPECT_TRUE(SameFile(Dir / "new.cir", Dir / "../" + Dir.Path().substr(Dir.Path().rfind('/') + 1) + "/new.cir"));
  EXPECT_FALSE(SameFile(Dir / "r.txt", Dir / "r.cir"));
}

TEST(LocaleTest, FullStopWithoutALocaleOrForOneNotInstalled) {
  // Cleared first, or the locale of whoever runs the test would decide the separator.
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    unsetenv(Variable);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
}
