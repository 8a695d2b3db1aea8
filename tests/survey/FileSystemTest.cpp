// The existence test, a path's folder and name, and the last-three-characters path rule.
#include "survey/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

// A folder exists but does not pass, while a file of no bytes does.
TEST(FileSystemTest, ExistenceTestPassesFilesOnly) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", "");
  EXPECT_TRUE(FileExists(Dir / "r.txt"));
  EXPECT_FALSE(FileExists(Dir.Path()));
  EXPECT_FALSE(FileExists(Dir / "missing.txt"));
  EXPECT_FALSE(FileExists(""));
}

// A path without a separator lies in ".", and a file in the root keeps "/" as its folder instead
// of an empty one. A closing separator leaves the name empty.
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

// Only a dot in the name counts: the one in "/data.d/plan7" belongs to the folder, so the
// extension is empty.
TEST(FileSystemTest, ExtensionIsTheNamesLastPartInLowerCase) {
  const struct {
    const char* Path;
    const char* Extension;
  } Cases[] = {
      {"plan7.txt", "txt"}, {"/data/Plan7.TXT", "txt"}, {"map.v2.Cir", "cir"},
      {"plan7", ""},        {"/data.d/plan7", ""},      {"plan7.", ""},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ExtensionOf(Case.Path), Case.Extension) << Case.Path;
}

TEST(FileSystemTest, ANameInAFolderTakesOneSeparator) {
  // The preferred separator is a wide character on Windows, hence the cast.
  const std::string Separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  EXPECT_EQ(PathInFolder("maps", "plan7.png"), "maps" + Separator + "plan7.png");
  // A separator already there is kept as written, not turned into the system's own.
  EXPECT_EQ(PathInFolder("maps/", "plan7.png"), "maps/plan7.png");
  EXPECT_EQ(PathInFolder("", "plan7.png"), "plan7.png");
}

// The rule counts characters and ignores the dot: "plan7.text" loses "ext" and becomes
// "plan7.tcir". A path of three characters is replaced whole, and an empty one gives just the new
// ending.
TEST(FileSystemTest, ReportOutputPathsSwapTheLastThreeCharacters) {
  EXPECT_EQ(ReportCirPath("C:\\Data\\plan7.txt"), "C:\\Data\\plan7.cir");
  EXPECT_EQ(ReportCirPath("/data/plan7.text"), "/data/plan7.tcir");
  EXPECT_EQ(ReportSidePath("report"), "repbla");
  EXPECT_EQ(ReportSidePath("abc"), "bla");
  EXPECT_EQ(ReportCirPath(""), "cir");
}
