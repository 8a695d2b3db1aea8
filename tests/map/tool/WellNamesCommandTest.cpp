// Wells told apart end to end: a report that names two wells alike, apart, and one not at all, as
// kestovar-map's tables, readout and drawings name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvgElements.h"
#include "support/ReportBuilder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Alpha-4 (PH) twice with Bravo-2 between, so two wells of one name; then a well without a name.
std::string AlikeNamedReport() {
  // StationRow takes depth, bearing, distance and separation, and the SFs expected below are
  // distance / (distance - separation): the first Alpha-4 has 100 / 40 = 2.50 at 1000 and 90 / 50
  // = 1.80 at 1100, Bravo-2 200 / 150 = 1.33, the second Alpha-4 120 / 100 = 1.20 and the unnamed
  // well 150 / 60 = 2.50. At 1000 no two wells share a distance, so a row under the wrong name
  // shows.
  return ReportText({"Survey"},
                    Lines({WellpathBlock("Alpha-4 (PH)", {StationRow("1000.00", "90.00", "100.00", "60.00"),
                                                          StationRow("1100.00", "90.00", "90.00", "40.00")}),
                           WellpathBlock("Bravo-2 (OH)", {StationRow("1000.00", "180.00", "200.00", "50.00")}),
                           WellpathBlock("Alpha-4 (PH)", {StationRow("1000.00", "270.00", "120.00", "20.00")}),
                           WellpathBlock("", {StationRow("1000.00", "0.00", "150.00", "90.00")})}));
}

// Stdout is the whole expected output, compared exactly, so column widths and blanks count too.
struct TCommandCase {
  const char* What;
  std::vector<std::string> Arguments;
  std::string Stdout;
};

TEST(WellNamesCommand, EveryTableAndReadoutNamesEachWellApart) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", AlikeNamedReport());
  // Rows keep the report's order, whatever the SFs. The first Alpha-4 tells the two tables apart:
  // its lowest SF is 1.80 at 1100, but the readout at 1000 gives 2.50. The "#2" goes to the later
  // well of the name, which is also the closest one, so the summary lines must carry it as well.
  const TCommandCase Cases[] = {
      {"the closest approaches", {"r.txt", "--closest"},
       "Rules: Kestovar's defaults\n"
       "Closest: Alpha-4 #2, SF 1.20 at 1000.00\n"
       "Well              SF    SF at     Band  Distance  Distance at  Separation  Separation at  No SF\n"
       "Alpha-4         1.80  1100.00    clear     90.00      1100.00       40.00        1100.00      0\n"
       "Bravo-2         1.33  1000.00  caution    200.00      1000.00       50.00        1000.00      0\n"
       "Alpha-4 #2      1.20  1000.00  caution    120.00      1000.00       20.00        1000.00      0\n"
       "(unnamed well)  2.50  1000.00    clear    150.00      1000.00       90.00        1000.00      0\n"},
      {"the closest approaches as CSV", {"r.txt", "--closest=csv"},
       "well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules\n"
       "Alpha-4,1.80,1100.00,clear,90.00,1100.00,40.00,1100.00,0,sf,Kestovar's defaults\n"
       "Bravo-2,1.33,1000.00,caution,200.00,1000.00,50.00,1000.00,0,sf,Kestovar's defaults\n"
       "Alpha-4 #2,1.20,1000.00,caution,120.00,1000.00,20.00,1000.00,0,sf,Kestovar's defaults\n"
       "(unnamed well),2.50,1000.00,clear,150.00,1000.00,90.00,1000.00,0,sf,Kestovar's defaults\n"},
      {"the readout at a depth", {"r.txt", "--at", "1000"},
       "Rules: Kestovar's defaults\n"
       "At 1000.00: Alpha-4 #2, SF 1.20, closest\n"
       "Well              SF     Band  Distance  Separation  Bearing  Stations  Drawn as\n"
       "Alpha-4         2.50    clear    100.00       60.00    90.00  1000.00   circle and trace point\n"
       "Bravo-2         1.33  caution    200.00       50.00   180.00  1000.00   circle and trace point\n"
       "Alpha-4 #2      1.20  caution    120.00       20.00   270.00  1000.00   circle and trace point\n"
       "(unnamed well)  2.50    clear    150.00       90.00     0.00  1000.00   circle and trace point\n"
       "Ahead of 1000.00: caution already (Bravo-2, Alpha-4 #2), next none in the report; stop none in the report\n"},
  };
  for (const TCommandCase& Case : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout);
    EXPECT_EQ(Run.Status, 0) << Case.What << ": " << Run.Stderr;
    EXPECT_EQ(Stdout, Case.Stdout) << Case.What;
  }
}

// Class picks the SVG texts to compare, and Texts must match them in number and order. Arguments
// leaves out the output file, which the loop adds.
struct TDrawingCase {
  const char* What;
  std::vector<std::string> Arguments;
  const char* Class;
  std::vector<std::string> Texts;
};

TEST(WellNamesCommand, EveryDrawingNamesEachWellApart) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", AlikeNamedReport());
  // Leaves r.cir beside the report. One case below draws from it and the last checks read it, so
  // the test stops here if the conversion fails.
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"r.txt", "--decimal-separator", "."}).Status, 0);
  const std::vector<std::string> Short{"Alpha-4", "Bravo-2", "Alpha-4 #2", "(unnamed well)"};
  const std::vector<std::string> Bands{"below 1.00: stop", "1.00 to 1.50: caution", "1.50 and above: clear",
                                       "no SF: no error model"};
  // The suffix follows whichever form of the name is drawn: "Alpha-4 #2" for the short one,
  // "Alpha-4 (PH) #2" for the whole one. The map's legend puts the bands before the wells and the
  // ladder's puts them after, while the CIR file's map has no bands in its legend. The marker
  // label of Alpha-4 #2 is two texts, name and SF, where the other wells have one.
  const TDrawingCase Cases[] = {
      {"the map's well labels", {"r.txt"}, "well-name", Short},
      {"the map's legend: whole names",
       {"r.txt"},
       "legend",
       {Bands[0], Bands[1], Bands[2], Bands[3], "Alpha-4 (PH)", "Bravo-2 (OH)", "Alpha-4 (PH) #2", "(unnamed well)"}},
      {"the map of the CIR file, which keeps the report's names",
       {"r.cir"},
       "legend",
       {"Alpha-4 (PH)", "Bravo-2 (OH)", "Alpha-4 (PH) #2", "(unnamed well)"}},
      {"the closest approaches' labels",
       {"r.txt"},
       "marker-label",
       {"Alpha-4  SF 1.80 @ 1100", "Bravo-2  SF 1.33 @ 1000", "Alpha-4 #2", "SF 1.20 @ 1000",
        "(unnamed well)  SF 2.50 @ 1000"}},
      {"the ladder's legend",
       {"r.txt", "--view", "ladder"},
       "legend",
       {Short[0], Short[1], Short[2], Short[3], Bands[0], Bands[1], Bands[2], Bands[3]}},
  };
  for (const TDrawingCase& Case : Cases) {
    std::vector<std::string> Arguments = Case.Arguments;
    Arguments.insert(Arguments.end(), {"-o", "d.svg"});
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, Arguments);
    // Every case writes the same d.svg, so going on after a failed run could compare the drawing
    // of the case before.
    ASSERT_EQ(Run.Status, 0) << Case.What << ": " << Run.Stderr;
    EXPECT_EQ(TextsOf(ReadSvgElements(ReadBytes(Dir / "d.svg")), Case.Class), Case.Texts) << Case.What;
  }
  // The CIR file keeps the report's names as they are.
  const std::string Cir = ReadBytes(Dir / "r.cir");
  // The closing quote and line end right after the name show that nothing was appended to it. With
  // no "#2" anywhere in the file, the suffix in the CIR file's map above must come from the
  // drawing program.
  EXPECT_NE(Cir.find("\"Alpha-4 (PH)\"\r\n"), std::string::npos);
  EXPECT_EQ(Cir.find("#2"), std::string::npos);
}

}  // namespace
