// The depth cursor without a window: its steps through the station depths, the depth typed, and
// what it tells.
#include <gtest/gtest.h>

#include "map/window/WindowCursor.h"
#include "support/ChainRows.h"
#include "verdict/AtDepthTable.h"

namespace {

// Stations at 100, 200 (twice: two wells) and 300.
TWindowSource Source() {
  // The depths come from both wells together: A gives 100 and 300, B gives 200 between them.
  TWellChain Chain;
  AddWell(Chain, "A", {{100, 0, 50, 25}, {300, 0, 60, 20}});
  AddWell(Chain, "B", {{200, 90, 80, 40}});
  return TWindowSource(TCirMap{}, ScanChain(Chain.Root(), 20));
}

struct TStepRow {
  // None: no cursor is set before the step.
  std::optional<double> From;
  int Steps;
  std::optional<double> To;  // none: it does not move
};

TEST(DepthCursor, StepsThroughTheStationDepths) {
  // Without a cursor a step forward enters at the first depth and a step back at the last. From
  // between stations, one step goes to the neighbour on that side: 150 gives 200 or 100. Too many
  // steps stop at the end, so 10 from 100 gives 300, but a step that cannot move at all answers
  // false.
  const TStepRow Rows[] = {
      {std::nullopt, 1, 100},   {std::nullopt, -1, 300}, {100, 1, 200},  {200, 1, 300}, {300, 1, std::nullopt},
      {200, -1, 100},           {100, -1, std::nullopt}, {150, 1, 200},  {150, -1, 100}, {50, -1, std::nullopt},
      {50, 1, 100},             {400, 1, std::nullopt},  {400, -1, 300}, {100, 10, 300}, {300, -10, 100},
      {std::nullopt, 10, 300},
  };
  for (const TStepRow& Row : Rows) {
    TDepthCursor Cursor;
    Cursor.Offer(Source());
    if (Row.From)
      Cursor.Set(*Row.From);
    EXPECT_EQ(Cursor.Step(Row.Steps), Row.To.has_value()) << Row.From.value_or(-1) << " " << Row.Steps;
    // A refused step leaves the depth as it was, even one outside the stations such as 50 or 400.
    EXPECT_EQ(Cursor.Depth(), Row.To ? Row.To : Row.From) << Row.From.value_or(-1) << " " << Row.Steps;
  }
}

TEST(DepthCursor, ACirFileHasNoDepthsToStepToAndAReloadKeepsTheDepth) {
  TDepthCursor Cursor;
  Cursor.Offer(TWindowSource(TCirMap{}));
  EXPECT_FALSE(Cursor.Step(1));
  EXPECT_EQ(Cursor.Depth(), std::nullopt);
  Cursor.Offer(Source());
  // No station lies at 250: a depth that is set is not pulled to the nearest station, and neither
  // is it when the source is offered again.
  Cursor.Set(250);
  Cursor.Offer(Source());
  EXPECT_EQ(Cursor.Depth(), 250);
  Cursor.Clear();
  EXPECT_EQ(Cursor.Depth(), std::nullopt);
}

// A full stop always; the computer's own separator too, where it is another.
TEST(DepthCursor, TheTypedDepthIsReadAsAtReadsItWithTheComputersSeparatorToo) {
  const struct {
    const char* Text;
    char Separator;
    std::optional<double> Depth;
    const char* Error;
  } Rows[] = {
      {"1748.5", '.', 1748.5, ""},
      {" 1750 ", '.', 1750, ""},
      {"1748,5", ',', 1748.5, ""},
      {"1748.5", ',', 1748.5, ""},
      {"1748,5", '.', std::nullopt, "Expected a reference depth such as 1748.5, with a full stop: \"1748,5\""},
      {"", '.', std::nullopt, "Expected a reference depth such as 1748.5, with a full stop: \"\""},
      {"deep", '.', std::nullopt, "Expected a reference depth such as 1748.5, with a full stop: \"deep\""},
      {"1e3", '.', std::nullopt, "Expected a reference depth such as 1748.5, with a full stop: \"1e3\""},
      {"1.748,5", ',', std::nullopt, "Expected a reference depth such as 1748.5 or 1748,5: \"1.748,5\""},
      {"1748,5,0", ',', std::nullopt, "Expected a reference depth such as 1748.5 or 1748,5: \"1748,5,0\""},
  };
  for (const auto& Row : Rows) {
    // Either a depth or an error comes back. The separators do not mix, so "1.748,5" is refused
    // even where the comma is accepted, and the message names the comma form only there. Exponents
    // are refused, and the error quotes the text as typed.
    const TTypedDepth Typed = ReadTypedDepth(Row.Text, Row.Separator);
    EXPECT_EQ(Typed.Depth, Row.Depth) << Row.Text;
    EXPECT_EQ(Typed.Error, Row.Error) << Row.Text;
  }
}

// The depth held is the depth shown, to two decimals: its readout is --at's of the shown depth.
TEST(DepthCursor, TheDepthHeldIsTheDepthShown) {
  const TWindowSource S = Source();
  const struct {
    double Set;
    double Held;
    const char* Shown;
  } Rows[] = {{2706.2749, 2706.27, "2706.27"}, {2706.276, 2706.28, "2706.28"}, {150.004, 150, "150.00"},
              {199.996, 200, "200.00"}};
  for (const auto& Row : Rows) {
    TDepthCursor Cursor;
    Cursor.Offer(S);
    Cursor.Set(Row.Set);
    // Compared exactly, so the rounding has to give the very double that the two-decimal literal
    // stands for: 199.996 must become 200, not something close to it.
    EXPECT_EQ(Cursor.Depth(), std::optional(Row.Held)) << Row.Set;
    EXPECT_EQ(DepthShown(Cursor), Row.Shown) << Row.Set;
    // Made from the rounded depth, not from the one passed to Set.
    EXPECT_EQ(CursorText(S, Cursor), AtDepthTable(*S.Scan, Row.Held, S.Levels, {})) << Row.Set;
  }
}

TEST(DepthCursor, ItTellsTheAtText) {
  TDepthCursor Cursor;
  const TWindowSource S = Source();
  // No cursor gives an empty text, not an error.
  EXPECT_EQ(CursorText(S, Cursor), "");
  Cursor.Set(200);
  // A has no station at 200, so its values are taken halfway between 100 and 300: distance (50 +
  // 60) / 2 = 55, separation (25 + 20) / 2 = 22.5. The SF is 55 / (55 - 22.5) = 1.69, below B's 80
  // / (80 - 40) = 2.00, so A is the closest though B has the only station there.
  EXPECT_EQ(CursorLine(S, Cursor), "At 200.00: A, SF 1.69, closest");
  EXPECT_EQ(CursorText(S, Cursor),
            "Rules: Kestovar's defaults\n"
            "At 200.00: A, SF 1.69, closest\n"
            "Well    SF   Band  Distance  Separation  Bearing  Stations          Drawn as\n"
            "A     1.69  clear     55.00       22.50     0.00  100.00 to 300.00  -\n"
            "B     2.00  clear     80.00       40.00    90.00  200.00            circle and trace point\n"
            "Ahead of 200.00: caution none in the report; stop none in the report\n");
}

}  // namespace
