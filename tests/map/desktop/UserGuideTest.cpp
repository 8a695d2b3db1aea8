// Help > User's guide: the guide found beside the programs, in a Linux install's share/doc/kestovar/
// or a build tree's docs/, in that order; where it is nowhere, the message names every place.
#include "map/desktop/UserGuide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

using ::testing::ElementsAre;

namespace {

// A path as the system writes it, with its own separators.
std::string Native(const std::string& Path) {
  const std::u8string Text = std::filesystem::path(std::u8string(Path.begin(), Path.end())).lexically_normal().u8string();
  return {Text.begin(), Text.end()};
}

TEST(UserGuide, IsFoundInEachOfItsThreePlaces) {
  const struct {
    const char* Where;
    const char* Guide;
  } Cases[] = {
      {"beside the programs", "bin/kestovar-guide.html"},
      {"a Linux install", "share/doc/kestovar/kestovar-guide.html"},
      {"a build tree", "docs/kestovar-guide.html"},
  };
  for (const auto& Case : Cases) {
    TTempDir Prefix;
    std::filesystem::create_directories(std::filesystem::path(Prefix / Case.Guide).parent_path());
    std::filesystem::create_directories(Prefix / "bin");
    WriteBytes(Prefix / Case.Guide, "<html></html>");
    const TGuideSearch Search = FindUserGuide(Prefix / "bin");
    EXPECT_EQ(Search.Found, Native(Prefix / Case.Guide)) << Case.Where;
  }
}

TEST(UserGuide, BesideTheProgramsComesFirst) {
  TTempDir Prefix;
  std::filesystem::create_directories(Prefix / "bin");
  std::filesystem::create_directories(Prefix / "docs");
  WriteBytes(Prefix / "bin/kestovar-guide.html", "");
  WriteBytes(Prefix / "docs/kestovar-guide.html", "");
  EXPECT_EQ(FindUserGuide(Prefix / "bin").Found, Native(Prefix / "bin/kestovar-guide.html"));
}

TEST(UserGuide, MissingSaysWhereItLooked) {
  TTempDir Prefix;
  std::filesystem::create_directories(Prefix / "bin");
  // A folder of the guide's name is no guide.
  std::filesystem::create_directories(Prefix / "docs/kestovar-guide.html");
  const TGuideSearch Search = FindUserGuide(Prefix / "bin");
  EXPECT_FALSE(Search.Found);
  const std::string Programs = Native(Prefix / "bin/"), Installed = Native(Prefix / "share/doc/kestovar/"),
                    Built = Native(Prefix / "docs/");
  EXPECT_THAT(Search.LookedIn, ElementsAre(Programs, Installed, Built));
  EXPECT_EQ(GuideNotFoundText(Search),
            "The user's guide, kestovar-guide.html, was not found. It was looked for in:\n" + Programs + "\n" +
                Installed + "\n" + Built);
}

}  // namespace
