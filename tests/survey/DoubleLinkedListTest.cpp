// The chain of wells and stations: links, counts and release.
#include "survey/DoubleLinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the chain by walking it from both ends and comparing the depths found with those added.
// The stations of a well are linked both ways, while wells are linked forward through NextWell.
// Release is watched through a well type that records its name in a shared list when destroyed, so
// each test that reads the list clears it first. A single well leaves its successor alone; the
// chain object releases every well hung on its root.
std::vector<double> DepthsForward(const TCWell& Well) {
  std::vector<double> Depths;
  for (const TCSurveyRpt* S = Well.FirstStation; S != nullptr; S = S->Next)
    Depths.push_back(S->RefDepth);
  return Depths;
}

// Inserts at the front, so that a sound chain gives the same list as the forward walk; a broken
// Prev link makes the two differ.
std::vector<double> DepthsBackward(const TCWell& Well) {
  std::vector<double> Depths;
  for (const TCSurveyRpt* S = Well.LastStation; S != nullptr; S = S->Prev)
    Depths.insert(Depths.begin(), S->RefDepth);
  return Depths;
}

TEST(TCWellTest, NewWellAndStationAreEmpty) {
  TCWell Well;
  EXPECT_EQ(Well.NextWell, nullptr);
  EXPECT_EQ(Well.FirstStation, nullptr);
  EXPECT_EQ(Well.LastStation, nullptr);
  EXPECT_EQ(Well.StationCount, 0);
  EXPECT_TRUE(Well.WellName.empty());
  EXPECT_TRUE(DepthsForward(Well).empty());
  TCSurveyRpt Station;
  EXPECT_EQ(Station.Next, nullptr);
  EXPECT_EQ(Station.Prev, nullptr);
  EXPECT_EQ(Station.Separation, 0);
}

TEST(TCWellTest, AddStationKeepsBothDirectionsInOrder) {
  TCWell Well;
  Well.AddStation(1, 2, 3, 4, 5, 6, 7, 8);
  // A lone station is both ends of the list, with no neighbour on either side.
  ASSERT_EQ(Well.FirstStation, Well.LastStation);
  EXPECT_EQ(Well.FirstStation->Next, nullptr);
  EXPECT_EQ(Well.FirstStation->Prev, nullptr);
  const TCSurveyRpt& S = *Well.FirstStation;
  EXPECT_EQ((std::vector<double>{S.RefDepth, S.Value2, S.Value3, S.Value4, S.Bearing, S.Value6, S.Distance,
                                 S.Separation}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Only RefDepth matters from here on, since the two walks compare depths alone.
  Well.AddStation(20, 0, 0, 0, 0, 0, 0, 0);
  Well.AddStation(30, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Well.StationCount, 3);
  EXPECT_EQ(Well.FirstStation->Next->Prev, Well.FirstStation);
  EXPECT_EQ(Well.LastStation->Next, nullptr);
  EXPECT_EQ(DepthsForward(Well), (std::vector<double>{1, 20, 30}));
  EXPECT_EQ(DepthsBackward(Well), (std::vector<double>{1, 20, 30}));
}

// Stations come from the well's own first place and then from blocks of growing size: across every
// block's edge the links, the order and each station's values hold, in both directions.
class TCWellStationsTest : public ::testing::TestWithParam<int> {};

TEST_P(TCWellStationsTest, LinksEveryStationInOrderAcrossTheBlocks) {
  const int Count = GetParam();
  TCWell Well;
  // Each station gets values derived from its index, so one overwritten or misplaced at a block's
  // edge is noticed. Station 5, for example, holds 5, 5.25 and -5, all exact in a double.
  for (int i = 0; i < Count; ++i)
    Well.AddStation(i, i + 0.25, 0, 0, 0, 0, 0, -i);
  ASSERT_EQ(Well.StationCount, Count);
  std::vector<double> Expected;
  for (int i = 0; i < Count; ++i)
    Expected.push_back(i);
  EXPECT_EQ(DepthsForward(Well), Expected);
  EXPECT_EQ(DepthsBackward(Well), Expected);
  int i = 0;
  for (const TCSurveyRpt* S = Well.FirstStation; S != nullptr; S = S->Next, ++i) {
    ASSERT_EQ(S->Value2, i + 0.25);
    ASSERT_EQ(S->Separation, -i);
    // Only the first station may lack a predecessor; a null Prev later on would mean a block was
    // started without being linked to the one before.
    ASSERT_EQ(S->Prev == nullptr, i == 0);
  }
  EXPECT_EQ(Well.FirstStation->Prev, nullptr);
  EXPECT_EQ(Well.LastStation->Next, nullptr);
}

// One station, the first block's edges (1 + 4, 1 + 4 + 8), and past the largest block's size.
INSTANTIATE_TEST_SUITE_P(Counts, TCWellStationsTest, ::testing::Values(1, 2, 5, 6, 13, 14, 4096, 9000, 20000));

// Counts destructions so that the release order and completeness can be seen.
std::vector<std::string> Destroyed;

// The name is recorded in the derived destructor, while the base's WellName still exists. Deleting
// through a TCWell pointer reaches it because the destructor is virtual.
class TCountedWell : public TCWell {
public:
  explicit TCountedWell(std::string Name) { WellName = std::move(Name); }
  ~TCountedWell() override { Destroyed.push_back(WellName); }
};

TEST(TCWellTest, DestroyingAWellLeavesTheNextOneIntact) {
  TCWell First;
  auto* Second = new TCountedWell("B");
  First.NextWell = Second;
  First.AddStation(1, 0, 0, 0, 0, 0, 0, 0);
  Second->AddStation(2, 0, 0, 0, 0, 0, 0, 0);
  Destroyed.clear();
  {
    TCountedWell Alone("A");
    // First and Alone both point to Second here, so a well that released its successor would add
    // "B" to the list and leave First with a dangling link.
    Alone.NextWell = Second;
    for (int i = 0; i < 3; ++i)
      Alone.AddStation(i, 0, 0, 0, 0, 0, 0, 0);
  }
  EXPECT_EQ(Destroyed, std::vector<std::string>{"A"});
  EXPECT_EQ(DepthsForward(*Second), std::vector<double>{2});
  // Unlinked before the delete, so that First never points to a destroyed well.
  First.NextWell = nullptr;
  delete Second;
}

TEST(TWellChainTest, ReleasesEveryWellInChainOrder) {
  Destroyed.clear();
  {
    TWellChain Chain;
    TCWell* Last = Chain.Root();
    for (const char* Name : {"A", "B", "C"}) {
      // The chain takes over the new well; nothing in the test deletes it.
      Last->NextWell = new TCountedWell(Name);
      Last = Last->NextWell;
      Last->AddStation(1, 0, 0, 0, 0, 0, 0, 0);
    }
  }
  // The root is no TCountedWell, so it leaves no name here.
  EXPECT_EQ(Destroyed, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(TWellChainTest, ReleasesTheChainWhenAnErrorLeavesTheScope) {
  Destroyed.clear();
  try {
    TWellChain Chain;
    Chain.Root()->NextWell = new TCountedWell("A");
    // Unwinding destroys Chain before the handler is entered, so the list is complete when it is
    // checked.
    throw std::runtime_error("reading failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Destroyed, std::vector<std::string>{"A"});
}

}  // namespace
