// The recent-files list: newest first, eight at most, a file opened again moved to the top, kept
// across runs, a missing file marked, and cleared.
#include "map/desktop/RecentFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/MemorySettings.h"
#include "support/TempDir.h"

using ::testing::ElementsAre;

namespace {

// Path whole, with the system's separators, as the list keeps it.
std::string Whole(const std::string& Path) {
  const std::u8string Text = std::filesystem::absolute(std::u8string(Path.begin(), Path.end())).lexically_normal().u8string();
  return {Text.begin(), Text.end()};
}

std::string Name(int Index) { return Whole("/maps/plan" + std::to_string(Index) + ".txt"); }

TEST(RecentFiles, KeepsTheEightNewestFirstAcrossRuns) {
  TMemorySettings Store;
  {
    TRecentFiles FirstRun(Store);
    for (int i = 1; i <= 10; ++i)
      FirstRun.Add(Name(i));
    // Opened again: to the top, not twice.
    FirstRun.Add(Name(5));
  }
  const TRecentFiles SecondRun(Store);
  EXPECT_THAT(SecondRun.Paths(),
              ElementsAre(Name(5), Name(10), Name(9), Name(8), Name(7), Name(6), Name(4), Name(3)));
}

// A file named from the folder the window started in is listed whole, to be found from any other.
TEST(RecentFiles, ARelativePathIsKeptWhole) {
  TMemorySettings Store;
  TRecentFiles Recent(Store);
  Recent.Add("plan7.txt");
  ASSERT_EQ(Recent.Paths().size(), 1U);
  EXPECT_EQ(Recent.Paths()[0], Whole((std::filesystem::current_path() / "plan7.txt").string()));
  EXPECT_NE(Recent.Paths()[0], "plan7.txt");
}

TEST(RecentFiles, ClearEmptiesTheListForTheNextRun) {
  TMemorySettings Store;
  TRecentFiles FirstRun(Store);
  FirstRun.Add(Name(1));
  FirstRun.Add(Name(2));
  FirstRun.Clear();
  EXPECT_TRUE(FirstRun.Paths().empty());
  EXPECT_TRUE(TRecentFiles(Store).Paths().empty());
  EXPECT_TRUE(Store.Texts.empty());
}

TEST(RecentFiles, AMissingFileIsGreyedWithItsPathKept) {
  TTempDir Folder;
  WriteBytes(Folder / "there.cir", "");
  TMemorySettings Store;
  TRecentFiles Recent(Store);
  Recent.Add(Folder / "gone.txt");
  Recent.Add(Folder / "there.cir");
  const std::vector<TRecentItem> Items = Recent.Items();
  ASSERT_EQ(Items.size(), 2U);
  EXPECT_EQ(Items[0].Path, Whole(Folder / "there.cir"));
  EXPECT_EQ(Items[0].Text, "there.cir");
  EXPECT_TRUE(Items[0].Enabled);
  EXPECT_EQ(Items[1].Path, Whole(Folder / "gone.txt"));
  EXPECT_EQ(Items[1].Text, "gone.txt (missing)");
  EXPECT_FALSE(Items[1].Enabled);
}

TEST(RecentFiles, ForeignEntriesAreDropped) {
  TMemorySettings Store;
  Store.Texts = {{"Recent1", ""}, {"Recent2", Name(1)}, {"Recent3", Name(1)}, {"Recent9", Name(9)},
                 {"Recent4", Name(2)}};
  TRecentFiles Recent(Store);
  EXPECT_THAT(Recent.Paths(), ElementsAre(Name(1), Name(2)));
  Recent.Add(Name(3));
  EXPECT_THAT(TRecentFiles(Store).Paths(), ElementsAre(Name(3), Name(1), Name(2)));
}

}  // namespace
