// A watched report's map on the disk, looked at on a clock of the test's own: what is kept and what
// the notice says when the report is half written, truncated, held open, gone, or holds no
// wellpath, before and after a good read. Nothing here waits: the clock is simulated.
#include "map/files/WatchedMap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/ClockedEyes.h"
#include "support/TempDir.h"

namespace {

constexpr int Settle = 3000;

std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

// The wells of the map last handed on to be shown.
std::size_t WellsOf(TWatchedMap& Watched, std::size_t& Shown) {
  if (const std::optional<TLoadedMap> Taken = Watched.TakeShown())
    Shown = Taken->Map.Wells.size();
  return Shown;
}

// What a step of a watch did: the change, the wells shown, the notice.
struct TSeen {
  TWatchedMap::TChange Change;
  std::size_t Wells;
  std::string Notice;
  bool operator==(const TSeen&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TSeen& Seen) {
  return Out << "{change " << static_cast<int>(Seen.Change) << ", " << Seen.Wells << " wells, \"" << Seen.Notice
             << "\"}";
}

struct TStep {
  int64_t At;
  // Written to the file first, unless it is "-" (left as it is); "<gone>" removes the file.
  std::string Content;
  bool Held;
  TSeen Seen;
};

using TChange = TWatchedMap::TChange;

TEST(WatchedMap, WhatIsShownAndWhatTheNoticeSays) {
  const std::string Whole = Example();
  const std::string HalfInRow = Whole.substr(0, Whole.find("1748.00") + 3);
  const std::size_t Wells = 4;
  const std::string Written = "Not current: watch.txt is being written. Shown: the map read at 14:00:03";
  const struct {
    const char* What;
    std::vector<TStep> Steps;
  } Cases[] = {
      {"a report written half, paused, then whole",
       {{0, Whole, false, {TChange::None, 0, ""}},
        {3000, "-", false, {TChange::Shown, Wells, ""}},
        {60000, HalfInRow, false, {TChange::Notice, Wells, "Not current: watch.txt is being written. Shown: the map read at 14:00:03"}},
        {62000, "-", false, {TChange::None, Wells, "Not current: watch.txt is being written. Shown: the map read at 14:00:03"}},
        {64000, Whole, false, {TChange::None, Wells, "Not current: watch.txt is being written. Shown: the map read at 14:00:03"}},
        {67000, "-", false, {TChange::Shown, Wells, ""}}}},
      {"truncated to 0 bytes after a good read",
       {{0, Whole, false, {TChange::None, 0, ""}},
        {3000, "-", false, {TChange::Shown, Wells, ""}},
        {10000, "", false, {TChange::Notice, Wells, Written}},
        {19000, "-", false, {TChange::Notice, Wells, "Not current: watch.txt holds no wellpath. Shown: the map read at 14:00:03"}}}},
      {"held open by a writer",
       {{0, Whole, false, {TChange::None, 0, ""}},
        {3000, "-", false, {TChange::Shown, Wells, ""}},
        {10000, Whole + "\r\n", true, {TChange::Notice, Wells, Written}},
        {16000, "-", true,
         {TChange::Notice, Wells,
          "Not current: watch.txt is being written (open in another program since 14:00:16). Shown: the map read at "
          "14:00:03"}},
        {17000, "-", false, {TChange::Shown, Wells, ""}}}},
      {"gone after a good read",
       {{0, Whole, false, {TChange::None, 0, ""}},
        {3000, "-", false, {TChange::Shown, Wells, ""}},
        {5000, "<gone>", false, {TChange::Notice, Wells, "Not current: watch.txt: File not found. Shown: the map read at 14:00:03"}}}},
      {"a first read that holds no wellpath is shown",
       {{0, "", false, {TChange::None, 0, ""}}, {9000, "-", false, {TChange::Shown, 0, ""}},
        {20000, Whole, false, {TChange::Notice, 0, "Not current: watch.txt is being written. Shown: the map read at 14:00:09"}},
        {23000, "-", false, {TChange::Shown, Wells, ""}}}},
      {"being written before the first read",
       {{0, Whole, false, {TChange::None, 0, ""}},
        {1000, HalfInRow, false,
         {TChange::Notice, 0, "Not current: watch.txt is being written. Nothing shown: the file has not been read yet."}}}},
  };
  for (const auto& Case : Cases) {
    TTempDir Dir;
    // The notices name the file as it was given.
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    TClockedEyes Eyes;
    TWatchedMap Watched("watch.txt", {}, Settle, Eyes);
    std::size_t Shown = 0;
    for (const TStep& Step : Case.Steps) {
      if (Step.Content == "<gone>")
        std::remove("watch.txt");
      else if (Step.Content != "-")
        WriteBytes("watch.txt", Step.Content);
      Eyes.Clock = Step.At;
      Eyes.Held = Step.Held;
      const TChange Change = Watched.Look();
      EXPECT_EQ((TSeen{Change, WellsOf(Watched, Shown), Watched.Notice()}), Step.Seen) << Case.What << ", at " << Step.At;
    }
    std::filesystem::current_path(Before);
  }
}

}  // namespace
