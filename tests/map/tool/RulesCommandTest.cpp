// --rules on kestovar-map and kestovar-convert: a distance rule turning a clear well into stop in
// the tables, the title block and the legend; a file with a fault refused with its line and column
// and nothing written; the user's own file, --rules none, --sf-levels over the file's levels, and
// rules in another unit than the report's.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// The unnamed namespace keeps this apart from the function of the same name in
// ClosestCommandTest.cpp.
std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

// ALPHA-1's smallest distance, 240 ft at 720, is under 250 ft above 1000 ft: clear by its SF (5.11),
// stop by the distance.
const std::string Acme = "name = \"ACME 2026\"\nunit = \"ft\"\n[[distance]]\nbelow = 250\nto = 1000\n";
// Acme sets no [[level]], yet levels of 1.00 and 1.50 are in force: a file with distances alone
// does not switch the SF levels off. Its "to = 1000" without a "from" is worded as "above 1000
// ft".
const std::string AcmeLine = "Rules: ACME 2026 (acme.toml: stop < 1.00, caution < 1.50, distance < 250 ft above 1000 ft)\n";

// Everything after the "Rules:" line, so that a test can put its own in front. BRAVO-3 stays the
// closest, since that is decided by the lowest SF (4.58) and not by the band. Its 252 ft is not
// under 250, and 1748 is deeper than the rule reaches, so it stays clear. The Band column widens
// to fit "stop (distance)".
const std::string Table =
    "Closest: BRAVO-3, SF 4.58 at 1748.00\n"
    "Well           SF    SF at             Band  Distance  Distance at  Separation  Separation at  No SF\n"
    "ALPHA-1      5.11   720.00  stop (distance)    240.00       720.00      193.00         720.00      0\n"
    "BRAVO-3      4.58  1748.00            clear    252.00      1748.00      197.00        1748.00      4\n"
    "CHARLIE-7   12.20  3120.00            clear    610.00      3120.00      560.00        3120.00      0\n"
    "D\xC3\x98LE-2 ST1   7.20  9850.00            clear    180.00      9850.00      155.00        9850.00      0\n";

const std::string MapUsage =
    "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for "
    "more)\n";

// One run for Check. Stderr is compared only when Status is 2, so an empty Stderr beside status 0
// does not claim that the program printed no warnings.
struct TRulesRun {
  const char* What;
  const char* Program;  // "map" or "convert"
  std::vector<std::string> Arguments;
  int Status;
  std::string Stdout, Stderr;
};

// The user's own rules file in Dir's settings folder, as XDG_CONFIG_HOME names it.
void WriteOwnRules(const TTempDir& Dir, const std::string& Text) {
  // Makes both levels of the path and accepts folders that are already there; WriteBytes then has
  // a folder to write into.
  std::filesystem::create_directories(Dir / "config/kestovar");
  WriteBytes(Dir / "config/kestovar/rules.toml", Text);
}

// Runs Run in a folder holding the report and acme.toml, the user's settings folder in it (empty);
// a usage error must leave the folder as it was.
void Check(const TRulesRun& Run) {
  // A new folder for each run, so that no run sees what an earlier one wrote.
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteBytes(Dir / "acme.toml", Acme);
  // The misspelt key starts the fourth line, which is the 4:1 in the expected messages.
  WriteBytes(Dir / "bad.toml", "name = \"ACME\"\nunit = \"ft\"\n[[distance]]\nbelwo = 250\n");
  // Has no fault of its own: it is refused only beside a report whose lengths are in feet.
  WriteBytes(Dir / "metres.toml", "name = \"Metric\"\nunit = \"m\"\n");
  // Taken once all the inputs are written, so that any later difference is the program's doing.
  const std::string Before = ListFolder(Dir.Path());
  std::string Stdout;
  // The comparison is made on a std::string because == on two char pointers would compare
  // addresses. Any Program other than "map" runs kestovar-convert. The settings folder is named
  // but not made, which keeps the rules of whoever runs the tests out of the result.
  const TRun Ran = RunProgramKeepingStdout(Dir.Path(), std::string(Run.Program) == "map" ? KESTOVAR_MAP : KESTOVAR_CONVERT,
                                           Run.Arguments, Stdout, {"XDG_CONFIG_HOME=" + Dir / "config"});
  EXPECT_EQ(Ran.Status, Run.Status) << Run.What << ": " << Ran.Stderr;
  EXPECT_EQ(Stdout, Run.Stdout) << Run.What;
  if (Run.Status == 2) {
    // After the report's own warnings, where it was read.
    EXPECT_TRUE(Ran.Stderr.ends_with(Run.Stderr)) << Run.What << ": " << Ran.Stderr;
    EXPECT_EQ(ListFolder(Dir.Path()), Before) << Run.What << ": nothing written";
  }
}

TEST(RulesCommand, ADistanceRuleTurnsAClearWellIntoStop) {
  // The two --closest runs expect the same text from both programs, with --rules before the report
  // or after it. In the CSV the rules column holds only the name, "ACME 2026", and the reason is
  // "distance" where the distance decided and "sf" elsewhere. With --at, wells that have nothing
  // at that depth keep their rows: dashes in the text, and in the CSV empty fields before the
  // rules.
  const TRulesRun Runs[] = {
      {"kestovar-map --closest", "map", {"np04.txt", "--closest", "--rules", "acme.toml"}, 0, AcmeLine + Table, ""},
      {"kestovar-convert --closest", "convert", {"--closest", "--rules", "acme.toml", "np04.txt"}, 0, AcmeLine + Table,
       ""},
      {"CSV: the reason and the rules in columns of their own", "map",
       {"np04.txt", "--closest=csv", "--rules", "acme.toml"}, 0,
       "well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules\n"
       "ALPHA-1,5.11,720.00,stop (distance),240.00,720.00,193.00,720.00,0,distance,ACME 2026\n"
       "BRAVO-3,4.58,1748.00,clear,252.00,1748.00,197.00,1748.00,4,sf,ACME 2026\n"
       "CHARLIE-7,12.20,3120.00,clear,610.00,3120.00,560.00,3120.00,0,sf,ACME 2026\n"
       "D\xC3\x98LE-2 ST1,7.20,9850.00,clear,180.00,9850.00,155.00,9850.00,0,sf,ACME 2026\n",
       ""},
      // From 600 (D 330) to 720 (D 240) ALPHA-1 goes under 250 ft eight ninths of the way, at 706.67: a
      // stop of its own, and so a caution.
      {"--at: the stop a distance rule puts ahead", "map", {"np04.txt", "--at", "600", "--rules", "acme.toml"}, 0,
       AcmeLine +
           "At 600.00: ALPHA-1, SF 8.05, closest\n"
           "Well          SF   Band  Distance  Separation  Bearing  Stations  Drawn as\n"
           "ALPHA-1     8.05  clear    330.00      289.00    53.00  600.00    circle\n"
           "BRAVO-3        -      -         -           -        -  -         -\n"
           "CHARLIE-7      -      -         -           -        -  -         -\n"
           "D\xC3\x98LE-2 ST1     -      -         -           -        -  -         -\n"
           "Ahead of 600.00: caution at 706.67 (ALPHA-1, 106.67 deeper); stop at 706.67 (ALPHA-1, 106.67 deeper)\n",
       ""},
      {"--at: stop by distance at Z, in CSV", "map", {"np04.txt", "--at", "720", "--rules", "acme.toml",
                                                      "--closest=csv"}, 0,
       "well,sf,band,distance,separation,bearing,station_depth,from_depth,to_depth,drawn_as,stop ahead at,"
       "caution ahead at,reason,rules\n"
       "ALPHA-1,5.11,stop (distance),240.00,193.00,71.00,720.00,,,circle and trace point,already,already,distance,"
       "ACME 2026\n"
       "BRAVO-3,,,,,,,,,,,,,ACME 2026\nCHARLIE-7,,,,,,,,,,,,,ACME 2026\nD\xC3\x98LE-2 ST1,,,,,,,,,,,,,ACME 2026\n",
       ""},
  };
  for (const TRulesRun& Run : Runs)
    Check(Run);
}

// The user's own file is in place throughout, so a case that expects other rules also shows that
// its arguments or environment displace that file.
TEST(RulesCommand, WhichRulesAreInForce) {
  // A single level with a name of its own. At 5.0 it lies between BRAVO-3's 4.58 and ALPHA-1's
  // 5.11.
  const std::string Own = "name = \"Own\"\nunit = \"ft\"\n[[level]]\nname = \"halt\"\nbelow = 5.0\n";
  const std::string OwnTable =
      "Rules: Own (rules.toml: halt < 5.00)\n"
      "Closest: BRAVO-3, SF 4.58 at 1748.00\n";
  // Gives the first Lines lines with their line feeds. If Text has fewer, find returns npos and
  // adding 1 wraps End to 0. With one line where two are wanted, the result is therefore empty,
  // and the comparison fails instead of passing on partial output.
  const auto First = [](const std::string& Text, std::size_t Lines) {
    std::size_t End = 0;
    for (std::size_t i = 0; i < Lines; ++i)
      End = Text.find('\n', End) + 1;
    return Text.substr(0, End);
  };
  // One folder serves all the cases, as they only read from it.
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteBytes(Dir / "acme.toml", Acme);
  WriteOwnRules(Dir, Own);
  const std::vector<std::string> Env{"XDG_CONFIG_HOME=" + Dir / "config"};
  // A minus before a variable's name takes it out of the environment. In that case HOME is Dir,
  // but the rules lie in Dir's "config" and not in ".config", so the defaults apply. The
  // --sf-levels cases replace both levels, "1.2,2" giving stop < 1.20 and caution < 2.00, while
  // the distance rule of acme.toml stays.
  const struct {
    const char* What;
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    std::string Start;
  } Cases[] = {
      {"the user's own file", {"np04.txt", "--closest"}, Env, OwnTable},
      {"--rules replaces it", {"np04.txt", "--closest", "--rules", "acme.toml"}, Env,
       AcmeLine + "Closest: BRAVO-3, SF 4.58 at 1748.00\n"},
      {"--rules none", {"np04.txt", "--closest", "--rules", "none"}, Env,
       "Rules: Kestovar's defaults\nClosest: BRAVO-3, SF 4.58 at 1748.00\n"},
      {"no own file", {"np04.txt", "--closest"}, {"XDG_CONFIG_HOME=" + Dir / "nowhere"},
       "Rules: Kestovar's defaults\nClosest: BRAVO-3, SF 4.58 at 1748.00\n"},
      {"~/.config without XDG_CONFIG_HOME", {"np04.txt", "--closest"}, {"-XDG_CONFIG_HOME", "HOME=" + Dir.Path()},
       "Rules: Kestovar's defaults\nClosest: BRAVO-3, SF 4.58 at 1748.00\n"},
      {"--sf-levels sets the levels and keeps the distances", {"np04.txt", "--closest", "--rules", "acme.toml",
                                                               "--sf-levels", "1.2,2"}, Env,
       "Rules: ACME 2026 (acme.toml: levels from --sf-levels: stop < 1.20, caution < 2.00, distance < 250 ft above "
       "1000 ft)\nClosest: BRAVO-3, SF 4.58 at 1748.00\n"},
      {"--sf-levels alone", {"np04.txt", "--closest", "--rules", "none", "--sf-levels", "1.2,2"}, Env,
       "Rules: Kestovar's defaults, levels from --sf-levels: stop < 1.20, caution < 2.00\n"
       "Closest: BRAVO-3, SF 4.58 at 1748.00\n"},
  };
  for (const auto& Case : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout, Case.Environment);
    EXPECT_EQ(Run.Status, 0) << Case.What << ": " << Run.Stderr;
    // Two lines are enough: the rules in force, and the closest well, which is the same under all
    // of them.
    EXPECT_EQ(First(Stdout, 2), Case.Start) << Case.What;
  }
  // In the user's own file the SF 4.58 of BRAVO-3 is below halt, 5.
  std::string Stdout;
  RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--closest"}, Stdout, Env);
  // The band is printed as "stop" although the file calls its level "halt". Of the three spaces
  // before it, two part the columns and one pads "stop" to the width of "clear", which the other
  // wells still are.
  EXPECT_NE(Stdout.find("BRAVO-3      4.58  1748.00   stop"), std::string::npos) << Stdout;
}

TEST(RulesCommand, AFaultIsAUsageErrorAndNothingIsWritten) {
  // The same text as Check's bad.toml, here for the user's own file.
  const std::string Misspelt = "name = \"ACME\"\nunit = \"ft\"\n[[distance]]\nbelwo = 250\n";
  // A fault in the file itself is reported under "--rules:". The wrong unit shows only against the
  // report's lengths, so that message starts with the report's name. The runs with -o, and
  // kestovar-convert without --closest, would otherwise write a file, which gives Check's folder
  // comparison something to catch.
  const TRulesRun Runs[] = {
      {"a misspelt key, kestovar-map", "map", {"np04.txt", "--rules", "bad.toml", "-o", "map.svg"}, 2, "",
       MapUsage + "--rules: bad.toml:4:1: unknown key \"belwo\" in a [[distance]] (the keys: below, from, to)\n"},
      {"a misspelt key, kestovar-convert", "convert", {"--closest", "--rules", "bad.toml", "np04.txt"}, 2, "",
       "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n"
       "--rules: bad.toml:4:1: unknown key \"belwo\" in a [[distance]] (the keys: below, from, to)\n"},
      {"a file that is not there", "map", {"np04.txt", "--rules", "missing.toml", "--closest"}, 2, "",
       MapUsage + "--rules: missing.toml: File not found\n"},
      {"rules in metres against a report in feet", "map", {"np04.txt", "--rules", "metres.toml", "--closest"}, 2, "",
       MapUsage + "np04.txt: the rules of metres.toml are in m, the report's lengths in ft: give rules in ft "
                  "(--rules FILE, or --rules none)\n"},
      {"rules in metres, kestovar-convert", "convert", {"--rules", "metres.toml", "np04.txt"}, 2, "",
       "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n"
       "np04.txt: the rules of metres.toml are in m, the report's lengths in ft: give rules in ft (--rules FILE, or "
       "--rules none)\n"},
  };
  for (const TRulesRun& Run : Runs)
    Check(Run);
  // The user's own file with a fault is told as such.
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteOwnRules(Dir, Misspelt);
  std::string Stdout;
  const TRun Ran = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--closest"}, Stdout,
                                           {"XDG_CONFIG_HOME=" + Dir / "config"});
  EXPECT_EQ(Ran.Status, 2);
  // Compared whole, so nothing may come before the usage line, not even a warning about the
  // report. The file is named by its full path, as the user did not type it, and the message ends
  // with the way round it. The / binds tighter than the +, so the path is built before the strings
  // are joined.
  EXPECT_EQ(Ran.Stderr, MapUsage + "--rules: " + Dir / "config" +
                            "/kestovar/rules.toml:4:1: unknown key \"belwo\" in a [[distance]] (the keys: below, from, "
                            "to) (the user's own rules; --rules none leaves them out)\n");
}

TEST(RulesCommand, TheDrawingsNameTheRulesAndTheDistanceInTheLegend) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteBytes(Dir / "acme.toml", Acme);
  // Each view overwrites v.svg, so the checks must follow their own run. "table" has to stay last,
  // because the check after the loop reads the file it leaves.
  for (const char* View : {"map", "sf", "table"}) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--rules", "acme.toml", "--view", View, "-o", "v.svg"},
                                {"XDG_CONFIG_HOME=" + Dir / "config"});
    // Stops the test here: going on after a failed run could check the previous view's drawing.
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    const std::string Svg = ReadBytes(Dir / "v.svg");
    EXPECT_NE(Svg.find(">Rules</text>"), std::string::npos) << View;
    // The row wraps, as the panel's width has it.
    EXPECT_NE(Svg.find(">ACME 2026 (acme.toml:"), std::string::npos) << View;
    // The rule's own "<" is escaped in the SVG's text, so the search needs "&lt;".
    EXPECT_NE(Svg.find(">distance &lt; 250 ft above 1000 ft: stop</text>"), std::string::npos) << View;
  }
  // Still the table view's drawing, where the band column gives the reason.
  EXPECT_NE(ReadBytes(Dir / "v.svg").find(">stop (distance)</text>"), std::string::npos);
  // The closest approach's label on the map and the charts says why ALPHA-1 is stop.
  for (const char* View : {"map", "sf", "ladder"}) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--rules", "acme.toml", "--view", View, "-o", "v.svg"},
                                {"XDG_CONFIG_HOME=" + Dir / "config"});
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    // The last "<" opens the closing tag and so proves that the label ends with "distance".
    EXPECT_NE(ReadBytes(Dir / "v.svg").find("SF 5.11 @ 720; stop: distance<"), std::string::npos) << View;
  }
  // At 720 the depth cursor's readout names ALPHA-1 in the stop band's red, and says why.
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--rules", "acme.toml", "--at", "720", "--view", "sf",
                                                         "-o", "v.svg"},
                              {"XDG_CONFIG_HOME=" + Dir / "config"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  // Each [^>]* stays inside one tag, so the class, the fill and the name must belong to the same
  // text element. The order counts too: class first, then fill.
  EXPECT_TRUE(std::regex_search(ReadBytes(Dir / "v.svg"),
                                std::regex("<text class=\"readout\"[^>]*fill=\"#d21e1e\"[^>]*>ALPHA-1</text>")));
  // ALPHA-1's 240 ft at 720 is already under 250, so the readout gives no depth for a stop ahead.
  EXPECT_NE(ReadBytes(Dir / "v.svg").find(">stop already; stop: distance</text>"), std::string::npos);
}

}  // namespace
