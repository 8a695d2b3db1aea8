// kestovar-map --at: the example report's readout at a depth as text and as CSV, exactly, on a
// station, between two and outside every well; the usage errors of --at; the depth cursor drawn into
// the views' files, by kestovar-map and by kestovar-convert --draw-map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReportBuilder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// BRAVO-3 has a station at exactly this depth: SF 252 / (252 - 197) = 4.58. The other wells have
// no stations around 1748, yet keep their rows, filled with dashes. Nothing lies ahead because no
// SF in the report falls to a level deeper down.
const std::string OnStation =
    "Rules: Kestovar's defaults\n"
    "At 1748.00: BRAVO-3, SF 4.58, closest\n"
    "Well          SF   Band  Distance  Separation  Bearing  Stations  Drawn as\n"
    "ALPHA-1        -      -         -           -        -  -         -\n"
    "BRAVO-3     4.58  clear    252.00      197.00    25.00  1748.00   circle and trace point\n"
    "CHARLIE-7      -      -         -           -        -  -         -\n"
    "D\xC3\x98LE-2 ST1     -      -         -           -        -  -         -\n"
    "Ahead of 1748.00: caution none in the report; stop none in the report\n";

// Between 1748.00 (D 252, S 197) and 1777.50 (D 261, no separation), 2 / 29.5 of the way: D
// 252.61, the bearing from 25 to 32 at 25.47, and no SF.
const std::string BetweenTwo =
    "Rules: Kestovar's defaults\n"
    "At 1750.00: no well has an SF there; BRAVO-3, distance 252.61, nearest\n"
    "Well        SF            Band  Distance  Separation  Bearing  Stations            Drawn as\n"
    "ALPHA-1      -               -         -           -        -  -                   -\n"
    "BRAVO-3      -  no error model    252.61           -    25.47  1748.00 to 1777.50  -\n"
    "CHARLIE-7    -               -         -           -        -  -                   -\n"
    "D\xC3\x98LE-2 ST1   -               -         -           -        -  -                   -\n"
    "Ahead of 1750.00: caution none in the report; stop none in the report\n";

// A depth outside every well is a valid question and not an error: the table is printed with all
// wells empty, and the cases below expect exit status 0 for it.
const std::string Outside =
    "Rules: Kestovar's defaults\n"
    "At 100.00: no well has a station around this depth\n"
    "Well        SF  Band  Distance  Separation  Bearing  Stations  Drawn as\n"
    "ALPHA-1      -     -         -           -        -  -         -\n"
    "BRAVO-3      -     -         -           -        -  -         -\n"
    "CHARLIE-7    -     -         -           -        -  -         -\n"
    "D\xC3\x98LE-2 ST1   -     -         -           -        -  -         -\n"
    "Ahead of 100.00: caution none in the report; stop none in the report\n";

// The columns named "ahead at" come from the SF levels in force, here stop and caution. With three
// levels there is one more, so this header fits runs with the default levels.
const std::string CsvHeader = "well,sf,band,distance,separation,bearing,station_depth,from_depth,to_depth,drawn_as,"
                              "stop ahead at,caution ahead at,reason,rules\n";
// Rows of the wells with no station around the depth. Every field between the well and the rules
// is empty, including the reason, and the same rows serve at 1748, 1750 and 100.
const std::string CsvElsewhere[] = {"ALPHA-1,,,,,,,,,,,,,Kestovar's defaults\n", "CHARLIE-7,,,,,,,,,,,,,Kestovar's defaults\n",
                                    "D\xC3\x98LE-2 ST1,,,,,,,,,,,,,Kestovar's defaults\n"};

// Puts BRAVO-3's row second, as the report orders its wells. Bravo must bring its own line end, as
// the other rows do.
std::string Csv(const std::string& Bravo) {
  return CsvHeader + CsvElsewhere[0] + Bravo + CsvElsewhere[1] + CsvElsewhere[2];
}

std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

struct TCase {
  const char* What;
  std::vector<std::string> Arguments;
  // Variables set for the child program, as NAME=value; empty for a run that needs none.
  std::vector<std::string> Environment;
  std::string Stdout;
};

TEST(AtCommand, TheReadoutAsTextOrCsv) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  // The depth may be written 1748 or 1748.00, after a blank or an equals sign, and before or after
  // the file; the output shows it with two decimals each time. --closest on its own changes
  // nothing once --at is given, while --closest=csv turns the readout itself into CSV. In CSV a
  // station hit fills station_depth, and a depth between two stations fills from_depth and
  // to_depth instead.
  const TCase Cases[] = {
      {"on a station", {"np04.txt", "--at", "1748"}, {}, OnStation},
      {"between two stations", {"np04.txt", "--at=1750"}, {}, BetweenTwo},
      {"outside every well", {"np04.txt", "--at", "100"}, {}, Outside},
      {"--closest chooses no other table", {"np04.txt", "--closest", "--at", "1748.00"}, {}, OnStation},
      {"csv on a station", {"--closest=csv", "np04.txt", "--at", "1748"}, {},
       Csv("BRAVO-3,4.58,clear,252.00,197.00,25.00,1748.00,,,circle and trace point,,,sf,Kestovar's defaults\n")},
      {"csv between two", {"--closest=csv", "np04.txt", "--at", "1750"}, {},
       Csv("BRAVO-3,,no error model,252.61,,25.47,,1748.00,1777.50,,,,,Kestovar's defaults\n")},
      {"csv outside", {"--closest=csv", "np04.txt", "--at", "100"}, {}, Csv("BRAVO-3,,,,,,,,,,,,,Kestovar's defaults\n")},
      {"a full stop in a comma locale", {"np04.txt", "--at", "1750.0", "--decimal-separator", "."},
       {"LC_ALL=de_DE.UTF-8"}, BetweenTwo},
  };
  for (const TCase& Case : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout, Case.Environment);
    EXPECT_EQ(Run.Status, 0) << Case.What << ": " << Run.Stderr;
    EXPECT_EQ(Stdout, Case.Stdout) << Case.What;
  }
  // No -o was given, so the readout must leave no file behind in the working folder. The check
  // comes after all the cases and covers each of them.
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.txt");
}

std::size_t Count(const std::string& Text, const std::string& Part) {
  std::size_t Found = 0;
  // Starts again one character after each match, which is enough here since the patterns searched
  // for can't overlap themselves.
  for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
    ++Found;
  return Found;
}

TEST(AtCommand, TheFilesDrawTheCursorAndTheReadoutBesideEachView) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  // On BRAVO-3's station at 1748: one ring on the map (a white one under it), one on each chart.
  const std::pair<const char*, std::size_t> Views[] = {{"map", 2}, {"ladder", 1}, {"sf", 1}, {"table", 0}};
  // The table has no depth axis to draw a ring on, hence 0, but it must still carry the readout
  // checked at the end of the loop.
  for (const auto& [View, Rings] : Views) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP,
                                             {"np04.txt", "--at", "1748", "--view", View, "-o", "v.svg"}, Stdout);
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    // Writing a drawing doesn't replace the readout: the same table goes to stdout whichever view
    // is drawn.
    EXPECT_EQ(Stdout, OnStation) << View;
    const std::string Svg = ReadBytes(Dir / "v.svg");
    EXPECT_EQ(Count(Svg, "<circle class=\"cursor\""), Rings) << View;
    EXPECT_NE(Svg.find(">SF 4.58</text>"), std::string::npos) << View;
  }
  std::string Stdout;
  // At 1750 no well has an SF, so this also covers drawing all the views with a readout that has
  // none. The PDF's page count is 4, one for each view above: the readout stands beside them and
  // adds no page.
  TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, {"np04.txt", "--at", "1750", "--view", "all", "-o",
                                                                "all.pdf"}, Stdout);
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_NE(ReadBytes(Dir / "all.pdf").find("/Count 4"), std::string::npos);
  // kestovar-convert must print the very same table as kestovar-map and draw the same two rings on
  // its map, so a change to the readout has to hold for both programs.
  Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT, {"np04.txt", "--at", "1748", "--draw-map", "m.svg"},
                                Stdout);
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(Stdout, OnStation);
  EXPECT_EQ(Count(ReadBytes(Dir / "m.svg"), "<circle class=\"cursor\""), 2u);
}

// ALPHA-1 below caution at 1750, crossing stop halfway to 2060.20 (S 10 to -10); BRAVO-2 crossing
// caution a third of the way to 2117.20 (D 100, S 40 to 20: SF 1.5 at S 33.33), 1.4 at S 28.57, 0.57 of
// the way.
std::string Crossings() {
  // Separation runs in a straight line between stations. With SF = D / (D - S), stop at SF 1 means
  // S = 0: ALPHA-1 gets there after half of 310.20, at 1750 + 155.10 = 1905.10. Caution at SF 1.5
  // means S = D / 3: BRAVO-2 gets there after a third of 367.20, at 1872.40. BRAVO-2 ends at 100 /
  // 80 = 1.25, so it has no stop ahead.
  return ReportText({"Survey program"},
                    Lines({WellpathBlock("ALPHA-1", {StationRow("1750.00", "10.00", "100.00", "10.00"),
                                                     StationRow("2060.20", "10.00", "100.00", "-10.00")}),
                           WellpathBlock("BRAVO-2", {StationRow("1750.00", "20.00", "100.00", "40.00"),
                                                     StationRow("2117.20", "20.00", "100.00", "20.00")})}));
}

TEST(AtCommand, WhatLiesAheadAfterTheTableAndInItsCsvColumns) {
  TTempDir Dir;
  WriteBytes(Dir / "c.txt", Crossings());
  // A well already below a level gets the word "already" in place of a depth, and one that doesn't
  // reach it gets an empty field. At 1900 ALPHA-1 has S 0.33 and SF 1.003, printed as 1.00 but
  // still caution, since stop is crossed 5.10 deeper. BRAVO-2 has S 31.83 and SF 1.47, below 1.5
  // but not yet 1.4, which it meets at 1750 + 0.5714 x 367.20 = 1959.83.
  const TCase Cases[] = {
      {"text", {"c.txt", "--at", "1750"}, {},
       "Rules: Kestovar's defaults\n"
       "At 1750.00: ALPHA-1, SF 1.11, closest\n"
       "Well       SF     Band  Distance  Separation  Bearing  Stations  Drawn as\n"
       "ALPHA-1  1.11  caution    100.00       10.00    10.00  1750.00   circle and trace point\n"
       "BRAVO-2  1.67    clear    100.00       40.00    20.00  1750.00   circle and trace point\n"
       "Ahead of 1750.00: caution already (ALPHA-1), next at 1872.40 (BRAVO-2, 122.40 deeper); stop at 1905.10 "
       "(ALPHA-1, 155.10 deeper)\n"},
      {"csv", {"c.txt", "--at", "1750", "--closest=csv"}, {},
       "well,sf,band,distance,separation,bearing,station_depth,from_depth,to_depth,drawn_as,stop ahead at,"
       "caution ahead at,reason,rules\n"
       "ALPHA-1,1.11,caution,100.00,10.00,10.00,1750.00,,,circle and trace point,1905.10,already,sf,Kestovar's defaults\n"
       "BRAVO-2,1.67,clear,100.00,40.00,20.00,1750.00,,,circle and trace point,,1872.40,sf,Kestovar's defaults\n"},
      {"three levels: the middle one's column last", {"c.txt", "--at", "1900", "--closest=csv", "--sf-levels",
                                                      "1,1.4,1.5"}, {},
       "well,sf,band,distance,separation,bearing,station_depth,from_depth,to_depth,drawn_as,stop ahead at,"
       "caution ahead at,deep caution ahead at,reason,rules\n"
       "ALPHA-1,1.00,caution,100.00,0.33,10.00,,1750.00,2060.20,,1905.10,already,already,sf,Kestovar's defaults\n"
       "BRAVO-2,1.47,caution,100.00,31.83,20.00,,1750.00,2117.20,,,already,1959.83,sf,Kestovar's defaults\n"},
  };
  for (const TCase& Case : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout, Case.Environment);
    EXPECT_EQ(Run.Status, 0) << Case.What << ": " << Run.Stderr;
    // The whole output is compared, so blanks between the columns count: a longer band or well
    // name widens its column and changes every line of the expected table.
    EXPECT_EQ(Stdout, Case.Stdout) << Case.What;
  }
}

TEST(AtCommand, TheChartsMarkTheCrossingsAheadAndTheReadoutTellsHowFar) {
  TTempDir Dir;
  WriteBytes(Dir / "c.txt", Crossings());
  // ALPHA-1 crosses stop at 1905.10, BRAVO-2 caution at 1872.40: a dot (on its white rim) each.
  for (const char* View : {"sf", "ladder"}) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"c.txt", "--at", "1750", "--view", View, "-o", "v.svg"});
    ASSERT_EQ(Run.Status, 0) << Run.Stderr;
    const std::string Svg = ReadBytes(Dir / "v.svg");
    // Two crossings, each drawn as a dot and a rim that both carry this class, make 4.
    EXPECT_EQ(Count(Svg, "class=\"ahead\""), 4u) << View;
    // Beside a well the way to go is rounded to whole units, 155.10 to 155 and 122.40 to 122. The
    // summary line keeps both decimals, so a change to one format doesn't carry over to the other.
    EXPECT_NE(Svg.find(">caution already, stop in 155</text>"), std::string::npos) << View;
    EXPECT_NE(Svg.find(">caution in 122</text>"), std::string::npos) << View;
    EXPECT_NE(Svg.find(">stop at 1905.10 (ALPHA-1, 155.10 deeper)</text>"), std::string::npos) << View;
  }
  // Past both crossings nothing lies ahead to mark.
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"c.txt", "--at", "1950", "--view", "sf", "-o", "v.svg"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(Count(ReadBytes(Dir / "v.svg"), "class=\"ahead\""), 0u);
}

TEST(AtCommand, UsageErrors) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  const std::string Usage =
      "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  "
      "(--help for more)\n";
  // The depth is a plain decimal number: a comma and an exponent are refused, though 1e3 is a
  // number to many parsers. The cases with --watch must fail before the watch begins, or the run
  // would not end. A settle time of 0.05 is within its range, so that run gets as far as the
  // complaint about the CIR file.
  const std::pair<std::vector<std::string>, std::string> Cases[] = {
      {{"np04.txt", "--at", "deep"}, "--at: expected a reference depth such as 1748.5, with a full stop: \"deep\"\n"},
      {{"np04.txt", "--at", "1748,5"},
       "--at: expected a reference depth such as 1748.5, with a full stop: \"1748,5\"\n"},
      {{"np04.txt", "--at", "1e3"}, "--at: expected a reference depth such as 1748.5, with a full stop: \"1e3\"\n"},
      {{"np04.txt", "--at", "1748", "--settle", "2"},
       "--settle: only a watch waits for its file to settle: give --watch too\n"},
      {{"np04.txt", "--at", "1748", "--watch", "--settle", "0"},
       "--settle: expected the seconds a file must stand still, above 0 and at most 600, with a full stop, such as "
       "3 or 0.5: \"0\"\n"},
      {{"np04.txt", "--at", "1748", "--watch", "--settle", "0,5"},
       "--settle: expected the seconds a file must stand still, above 0 and at most 600, with a full stop, such as "
       "3 or 0.5: \"0,5\"\n"},
      {{"plan.cir", "--at", "1748", "--watch", "--settle", "0.05"},
       "plan.cir: --at needs the report: a CIR file holds no separations\n"},
      {{"plan.cir", "--at", "1748"}, "plan.cir: --at needs the report: a CIR file holds no separations\n"},
      {{"plan.cir", "--closest", "--at", "1748"}, "plan.cir: --at needs the report: a CIR file holds no separations\n"},
  };
  for (const auto& [Arguments, Message] : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Arguments, Stdout);
    EXPECT_EQ(Run.Status, 2) << Message;
    // The usage line comes first and the message last, with nothing else between or after; a
    // second complaint about the same command line would fail here.
    EXPECT_EQ(Run.Stderr, Usage + Message);
    // A refused command must leave stdout empty, so that a script reading the table or the CSV
    // gets nothing instead of a part of it.
    EXPECT_EQ(Stdout, "");
  }
}

}  // namespace
