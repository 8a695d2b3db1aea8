// The existence test, the same-file test and the last-three-characters path rule.
#include "survey/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "support/TempDir.h"
#include "survey/os/Os.h"

TEST(FileSystemTest, ExistenceTestPassesFilesOnly) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", "");
  EXPECT_TRUE(FileExists(Dir / "r.txt"));
  EXPECT_FALSE(FileExists(Dir.Path()));
  EXPECT_FALSE(FileExists(Dir / "missing.txt"));
  EXPECT_FALSE(FileExists(""));
}

TEST(FileSystemTest, SameFileSeesThroughSpellingsAndLinks) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", "");
  ASSERT_EQ(symlink((Dir / "r.txt").c_str(), (Dir / "link.txt").c_str()), 0);
  EXPECT_TRUE(SameFile(Dir / "r.txt", Dir / "./r.txt"));
  EXPECT_TRUE(SameFile(Dir / "r.txt", Dir / "link.txt"));
  EXPECT_TRUE(SameFile(Dir / "new.cir", Dir / "../" + Dir.Path().substr(Dir.Path().rfind('/') + 1) + "/new.cir"));
  EXPECT_FALSE(SameFile(Dir / "r.txt", Dir / "r.cir"));
}

TEST(FileSystemTest, FolderAndNameSplitAtTheLastSeparator) {
  struct TCase {
    const char* Path;
    const char* Folder;
    const char* Name;
  };
  const TCase Cases[] = {
    {"plan7.txt", ".", "plan7.txt"},
    {"data/plan7.txt", "data", "plan7.txt"},
    {"/data/maps/plan7.txt", "/data/maps", "plan7.txt"},
    {"/plan7.txt", "/", "plan7.txt"},
    {"data/", "data", ""},
    {"", ".", ""},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(FolderOf(Case.Path), Case.Folder) << Case.Path;
    EXPECT_EQ(BaseNameOf(Case.Path), Case.Name) << Case.Path;
  }
}

TEST(FileSystemTest, SwapLastThreeCountsCharacters) {
  EXPECT_EQ(SwapLastThree("C:\\Data\\plan7.txt", "cir"), "C:\\Data\\plan7.cir");
  EXPECT_EQ(SwapLastThree("/data/plan7.text", "cir"), "/data/plan7.tcir");
  EXPECT_EQ(SwapLastThree("report", "bla"), "repbla");
  EXPECT_EQ(SwapLastThree("abc", "bla"), "bla");
  EXPECT_EQ(SwapLastThree("", "cir"), "cir");
}

TEST(LocaleTest, FullStopWithoutALocaleOrForOneNotInstalled) {
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    unsetenv(Variable);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
}
