// The rules file read from its text: a whole file, the faults told with their line and column, the
// globs, the rules each well is judged by, the band a station is in, and the line naming the rules.
#include <gtest/gtest.h>

#include "verdict/RulesFile.h"
#include "support/ChainRows.h"
#include "support/TempDir.h"

namespace {

// Rules come in as TOML text, and ReadRulesText gives back either the rules or a fault with its
// line and column. RulesForWells then matches each well's name against the globs and merges what
// applies into one TWellRules per well, by which Judge rates a depth, distance and SF. WithLevels
// replaces the levels before that merge, and RulesLine words the rules for the reader. The example
// is the documentation's own file, so an edit there has to be matched by the values expected here.
std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/docs/rules-example.toml"); }

TEST(RulesFile, TheExampleFileWholly) {
  // The second argument serves as a name for RulesLine and the fault text; the text itself comes
  // from the example file.
  const TReadRules Read = ReadRulesText(Example(), "acme.toml");
  // Stops the test here, since the next line dereferences the optional, and prints the fault so
  // that a broken example file can be mended from the test's output.
  ASSERT_TRUE(Read.Rules) << FaultText("acme.toml", Read.Fault);
  const TRules& R = *Read.Rules;
  EXPECT_EQ(R.Name, "ACME 2026");
  EXPECT_EQ(R.File, "acme.toml");
  EXPECT_EQ(R.Unit, "ft");
  EXPECT_EQ(R.Levels.Values, (std::vector<double>{1.0, 1.5}));
  EXPECT_EQ(R.Levels.Names, (std::vector<std::string>{"stop", "caution"}));
  EXPECT_EQ(R.Distances, (std::vector<TDistanceRule>{{30, std::nullopt, 2000}}));
  ASSERT_EQ(R.Wells.size(), 1u);
  EXPECT_EQ(R.Wells[0].Glob, "ALPHA-*");
  EXPECT_EQ(R.Wells[0].Levels, (std::vector<double>{1.2, 2.0}));
  EXPECT_EQ(R.Wells[0].Distances, (std::vector<TDistanceRule>{{50, std::nullopt, std::nullopt}}));
  EXPECT_EQ(RulesLine(R), "Rules: ACME 2026 (acme.toml: stop < 1.00, caution < 1.50, distance < 30 ft above 2000 ft; "
                          "ALPHA-*: stop < 1.20, caution < 2.00, distance < 50 ft)");
  // R refers to the const result, so the wells are cleared in a copy. Without them the line must
  // end after the general rules, with no semicolon left over.
  TRules WithoutWells = R;
  WithoutWells.Wells.clear();
  EXPECT_EQ(RulesLine(WithoutWells),
            "Rules: ACME 2026 (acme.toml: stop < 1.00, caution < 1.50, distance < 30 ft above 2000 ft)");
  // Rules that were not read from a file have no name or levels spelled out, only the fixed
  // wording.
  EXPECT_EQ(RulesLine(TRules{}), "Rules: Kestovar's defaults");
}

// Line and Column count from 1. An empty Message leaves the wording open and asks only that there
// is some.
struct TFaultCase {
  const char* What;
  std::string Text;
  int Line, Column;
  std::string Message;
};

const std::string Head = "name = \"ACME\"\nunit = \"ft\"\n";

// An unknown key is told at the key, a bad value at the value: in "below = 1.5" the value starts
// at column 9. A missing key has no place of its own and is told at 1:1. In the case of a well's
// levels the text has no [[level]], so the count of 2 comes from the default stop and caution.
TEST(RulesFile, EachFaultWithItsLineAndColumn) {
  const TFaultCase Cases[] = {
      {"bad TOML", Head + "[[level]\n", 3, 9, ""},
      {"an unknown key", Head + "stop = 1.0\n", 3, 1,
       "unknown key \"stop\" (the keys: name, unit, level, distance, well)"},
      {"a misspelt key in a level", Head + "[[level]]\nname = \"stop\"\nbelwo = 1.0\n", 5, 1,
       "unknown key \"belwo\" in a [[level]] (the keys: name, below)"},
      {"a misspelt key in a distance", Head + "[[distance]]\nbelow = 30\nform = 2000\n", 5, 1,
       "unknown key \"form\" in a [[distance]] (the keys: below, from, to)"},
      {"a misspelt key in a well's distance", Head + "[[well]]\nmatch = \"A*\"\n[[well.distance]]\nbelwo = 3\n", 6, 1,
       "unknown key \"belwo\" in a [[well.distance]] (the keys: below, from, to)"},
      {"caution at the stop level",
       Head + "[[level]]\nname = \"stop\"\nbelow = 1.5\n[[level]]\nname = \"caution\"\nbelow = 1.5\n", 8, 9,
       "each level must be above the one before it (1.5 is not above 1.5)"},
      {"caution below the stop level",
       Head + "[[level]]\nname = \"stop\"\nbelow = 1.5\n[[level]]\nname = \"caution\"\nbelow = 1.2\n", 8, 9,
       "each level must be above the one before it (1.2 is not above 1.5)"},
      {"a negative distance", Head + "[[distance]]\nbelow = -30\n", 4, 9, "a distance must not be negative"},
      {"a glob that does not parse", Head + "[[well]]\nmatch = \"ALPHA-[12\"\n", 4, 9,
       "the glob \"ALPHA-[12\" does not parse: the \"[\" at character 7 is not closed by a \"]\""},
      {"a unit Kestovar does not know", "name = \"ACME\"\nunit = \"furlong\"\n", 2, 8,
       "unknown unit \"furlong\" (Kestovar knows ft and m)"},
      {"no name", "unit = \"ft\"\n", 1, 1, "the key \"name\" is missing"},
      {"a level that is no number", Head + "[[level]]\nname = \"stop\"\nbelow = \"1.0\"\n", 5, 9,
       "\"below\" must be a number"},
      {"a well's levels not as many as the rules'", Head + "[[well]]\nmatch = \"A*\"\nlevels = [1.2]\n", 5, 10,
       "a well's levels must be as many as the rules' (2)"},
      {"a depth range upside down", Head + "[[distance]]\nbelow = 30\nfrom = 2000\nto = 1000\n", 6, 6,
       "\"to\" must not be above \"from\""},
  };
  for (const TFaultCase& Case : Cases) {
    const TReadRules Read = ReadRulesText(Case.Text, "acme.toml");
    EXPECT_FALSE(Read.Rules) << Case.What;
    EXPECT_EQ(Read.Fault.Line, Case.Line) << Case.What;
    EXPECT_EQ(Read.Fault.Column, Case.Column) << Case.What;
    if (!Case.Message.empty())
      EXPECT_EQ(Read.Fault.What, Case.Message) << Case.What;
    else
      EXPECT_FALSE(Read.Fault.What.empty()) << Case.What;
  }
  // The path is printed as given, folder included, then line, column and message parted by colons.
  EXPECT_EQ(FaultText("a/acme.toml", {3, 1, "unknown key"}), "a/acme.toml:3:1: unknown key");
}

// A star may stand for nothing, so "ALPHA-*" takes "ALPHA-", but a question mark needs one
// character, so "?RAVO-2" does not take "RAVO-2". A "]" straight after the opening bracket is a
// member of the set, and "!" there turns the set round.
TEST(Glob, MatchesTheWholeName) {
  const struct {
    const char* Glob;
    const char* Name;
    bool Matches;
  } Cases[] = {
      {"ALPHA-*", "ALPHA-1", true},     {"ALPHA-*", "ALPHA-", true},      {"ALPHA-*", "XALPHA-1", false},
      {"*-1", "BRAVO-1", true},         {"*-1", "BRAVO-12", false},       {"?RAVO-2", "BRAVO-2", true},
      {"?RAVO-2", "RAVO-2", false},     {"[AB]*", "BRAVO-2", true},       {"[AB]*", "CHARLIE-3", false},
      {"[!AB]*", "CHARLIE-3", true},    {"[A-C]*-3", "CHARLIE-3", true},  {"[]]x", "]x", true},
      {"*", "", true},                  {"", "A", false},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(GlobMatches(Case.Glob, Case.Name), Case.Matches) << Case.Glob << " " << Case.Name;
  // GlobFault gives something only for a glob that does not parse, so false means the glob is
  // good.
  EXPECT_FALSE(GlobFault("[A-C]*"));
  EXPECT_TRUE(GlobFault("A[BC"));
}

// Levels are merged one by one by the highest value, while distance rules add up. ALPHA-1 matches
// both globs: stop is the highest of 1.0, 1.2 and 1.3, caution the highest of 1.5, 2.0 and 1.4.
// BRAVO-2 matches neither and keeps the general rules.
TEST(RulesForWells, TheStricterWins) {
  TWellChain Chain;
  AddWell(Chain, "ALPHA-1", {{1000, 0, 100, 40}});
  AddWell(Chain, "BRAVO-2", {{1000, 0, 100, 40}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  TRules Rules = *ReadRulesText(Example(), "acme.toml").Rules;
  // A second rule for ALPHA-1 raises stop further and lowers caution: each level takes the highest.
  Rules.Wells.push_back({"*-1", std::vector<double>{1.3, 1.4}, {}});
  const std::vector<TWellRules> Wells = RulesForWells(Rules, Scan);
  ASSERT_EQ(Wells.size(), 2u);
  EXPECT_EQ(Wells[0].Levels.Values, (std::vector<double>{1.3, 2.0}));
  // The general rule of 30 and the 50 of "ALPHA-*"; the glob added above brings no distances.
  EXPECT_EQ(Wells[0].Distances.size(), 2u);
  EXPECT_EQ(Wells[1].Levels.Values, (std::vector<double>{1.0, 1.5}));
  EXPECT_EQ(Wells[1].Distances, Rules.Distances);
  // --sf-levels sets every well's levels; the distances stay.
  const std::vector<TWellRules> Given = RulesForWells(WithLevels(Rules, TSfLevels{{1.1, 1.6}}), Scan);
  // Given levels replace the others and do not compete with them: 1.1 and 1.6 stand although the
  // globs ask for 1.3 and 2.0.
  EXPECT_EQ(Given[0].Levels.Values, (std::vector<double>{1.1, 1.6}));
  EXPECT_EQ(Given[0].Distances.size(), 2u);
  // "ALPHA-*" is still named for its distance, but "*-1" had levels only and so drops out of the
  // line.
  EXPECT_EQ(RulesLine(WithLevels(Rules, TSfLevels{{1.1, 1.6}})),
            "Rules: ACME 2026 (acme.toml: levels from --sf-levels: stop < 1.10, caution < 1.60, distance < 30 ft "
            "above 2000 ft; ALPHA-*: distance < 50 ft)");
}

// The SF is heard first: a station that is a stop by its SF gives that as the reason even if it is
// too near as well. The distance must be less than the rule's, so exactly 30 passes, but the range
// includes its end, so 2000 is still covered and 2001 is not. With neither an SF nor a broken
// distance rule the reason is empty.
TEST(Judge, ADistanceRuleMakesAClearStationStop) {
  const TWellRules Rules{TSfLevels{}, {{30, std::nullopt, 2000}}};
  const struct {
    const char* What;
    double Depth, Distance;
    std::optional<double> Sf;
    const char* Text;
    const char* Reason;
  } Cases[] = {
      {"clear, far enough", 1500, 40, 3.0, "clear", "sf"},
      {"clear, too near", 1500, 25, 3.0, "stop (distance)", "distance"},
      {"on the range's end", 2000, 25, 3.0, "stop (distance)", "distance"},
      {"below the range", 2001, 25, 3.0, "clear", "sf"},
      {"stop by its SF as well", 1500, 25, 0.9, "stop", "sf"},
      {"no SF, too near", 1500, 25, std::nullopt, "stop (distance)", "distance"},
      {"no SF", 1500, 40, std::nullopt, "no error model", ""},
      {"exactly the distance", 1500, 30, 3.0, "clear", "sf"},
  };
  for (const auto& Case : Cases) {
    // Depth comes before distance, and as both are plain doubles the compiler would accept them
    // swapped.
    const TJudged Judged = Judge(Rules, Case.Depth, Case.Distance, Case.Sf);
    EXPECT_EQ(JudgedText(Judged), Case.Text) << Case.What;
    EXPECT_EQ(JudgedReason(Judged), Case.Reason) << Case.What;
  }
}

}  // namespace
