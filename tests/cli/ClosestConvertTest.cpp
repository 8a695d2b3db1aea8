// kestovar-convert --closest: the table after each report, a first column naming the report when
// there are several, and the header alone for a report without wellpath; with --at, the readout at
// the depth in its place.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Gives the report's bytes unchanged, carriage returns included; the program needs them to find
// the wellpaths, as the test with lf.txt shows.
std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

// A locale whose decimal separator is a comma changes the report's numbers, not the table's.
TEST(ClosestConvert, OneReportAsKestovarMapPrintsItWithFullStopsInACommaLocale) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  std::string Stdout;
  // The locale would make the comma the decimal separator for reading the report, so the option
  // sets it back to a full stop. The numbers in the table have full stops either way.
  const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT,
                                           {"--closest=csv", "--decimal-separator", ".", "np04.txt"}, Stdout,
                                           {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  // \xC3\x98 is the letter Ø in UTF-8. A hex escape runs on over every hex digit after it, and
  // ends here because L is not one; a name going on with A to F would need the literal split.
  EXPECT_EQ(Stdout,
            "well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules\n"
            "ALPHA-1,5.11,720.00,clear,240.00,720.00,193.00,720.00,0,sf,Kestovar's defaults\n"
            "BRAVO-3,4.58,1748.00,clear,252.00,1748.00,197.00,1748.00,4,sf,Kestovar's defaults\n"
            "CHARLIE-7,12.20,3120.00,clear,610.00,3120.00,560.00,3120.00,0,sf,Kestovar's defaults\n"
            "D\xC3\x98LE-2 ST1,7.20,9850.00,clear,180.00,9850.00,155.00,9850.00,0,sf,Kestovar's defaults\n");
  // The table comes on top of the conversion: both files are still written beside the report.
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.bla np04.cir np04.txt");
}

TEST(ClosestConvert, SeveralReportsNameTheirReportAndOneWithoutWellpathGivesItsHeader) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", Example());
  // Without its carriage returns the same report yields no wellpath, which makes a readable file
  // that fails to convert.
  std::string LineFeeds = Example();
  std::erase(LineFeeds, '\r');
  WriteBytes(Dir / "lf.txt", LineFeeds);
  std::string Stdout;
  TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT, {"--closest", "a.txt", "lf.txt"}, Stdout);
  EXPECT_EQ(Run.Status, 3) << Run.Stderr;
  // The closest well is the one with the lowest SF, 4.58, not the one with the smallest distance,
  // which is 180.00. Columns are padded by characters and not bytes, so the two-byte Ø does not
  // shift its row. The report without wellpath has no line for a closest well, and its columns are
  // only as wide as their headings.
  EXPECT_EQ(Stdout,
            "Rules: Kestovar's defaults\n"
            "Closest: BRAVO-3, SF 4.58 at 1748.00\n"
            "Report  Well           SF    SF at   Band  Distance  Distance at  Separation  Separation at  No SF\n"
            "a.txt   ALPHA-1      5.11   720.00  clear    240.00       720.00      193.00         720.00      0\n"
            "a.txt   BRAVO-3      4.58  1748.00  clear    252.00      1748.00      197.00        1748.00      4\n"
            "a.txt   CHARLIE-7   12.20  3120.00  clear    610.00      3120.00      560.00        3120.00      0\n"
            "a.txt   D\xC3\x98LE-2 ST1   7.20  9850.00  clear    180.00      9850.00      155.00        9850.00      0\n"
            "Rules: Kestovar's defaults\n"
            "Report  Well  SF  SF at  Band  Distance  Distance at  Separation  Separation at  No SF\n");
  EXPECT_NE(Run.Stderr.find("lf.txt: No wellpath was found in the report"), std::string::npos) << Run.Stderr;

  // The failing report now comes first: the one after it must still be converted, and the status
  // stays 3.
  Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT, {"--closest=csv", "lf.txt", "a.txt"}, Stdout);
  EXPECT_EQ(Run.Status, 3);
  // In CSV the header comes once for all reports, so the report without wellpath leaves no row of
  // its own.
  EXPECT_EQ(Stdout,
            "report,well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules\n"
            "a.txt,ALPHA-1,5.11,720.00,clear,240.00,720.00,193.00,720.00,0,sf,Kestovar's defaults\n"
            "a.txt,BRAVO-3,4.58,1748.00,clear,252.00,1748.00,197.00,1748.00,4,sf,Kestovar's defaults\n"
            "a.txt,CHARLIE-7,12.20,3120.00,clear,610.00,3120.00,560.00,3120.00,0,sf,Kestovar's defaults\n"
            "a.txt,D\xC3\x98LE-2 ST1,7.20,9850.00,clear,180.00,9850.00,155.00,9850.00,0,sf,Kestovar's defaults\n");
}

TEST(ClosestConvert, AtADepthTheReadoutAfterEachReport) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", Example());
  WriteBytes(Dir / "b.txt", Example());
  std::string Stdout;
  TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT, {"--closest", "--at", "1750", "a.txt", "b.txt"},
                                     Stdout);
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  // Each report's readout, its rows after the report's name ("a.txt", padded to "Report").
  const auto Readout = [](const std::string& Report) {
    // 1750 falls between the stations of BRAVO-3 at 1748.00 and 1777.50, so its distance is
    // interpolated to 252.61 while no SF is given. The other wells have nothing at this depth but
    // keep their rows, filled with dashes.
    return "Rules: Kestovar's defaults\n"
           "At 1750.00: no well has an SF there; BRAVO-3, distance 252.61, nearest\n"
           "Report  Well        SF            Band  Distance  Separation  Bearing  Stations            Drawn as\n" +
           Report + "   ALPHA-1      -               -         -           -        -  -                   -\n" +
           Report + "   BRAVO-3      -  no error model    252.61           -    25.47  1748.00 to 1777.50  -\n" +
           Report + "   CHARLIE-7    -               -         -           -        -  -                   -\n" +
           Report + "   D\xC3\x98LE-2 ST1   -               -         -           -        -  -                   -\n"
           "Ahead of 1750.00: caution none in the report; stop none in the report\n";
  };
  // As text, each report repeats the rules and the headings, unlike the CSV below.
  EXPECT_EQ(Stdout, Readout("a.txt") + Readout("b.txt"));

  // 1748 is exactly a station of BRAVO-3, so its row has the station's own SF of 4.58 and a
  // station_depth, with from_depth and to_depth left empty.
  Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_CONVERT, {"--closest=csv", "--at", "1748", "a.txt", "b.txt"},
                                Stdout);
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  std::string Csv = "report,well,sf,band,distance,separation,bearing,station_depth,from_depth,to_depth,drawn_as,"
                    "stop ahead at,caution ahead at,reason,rules\n";
  // The list holds C strings; taking each as a std::string is what lets + join it to the literals.
  for (const std::string Report : {"a.txt", "b.txt"})
    Csv += Report + ",ALPHA-1,,,,,,,,,,,,,Kestovar's defaults\n" + Report +
           ",BRAVO-3,4.58,clear,252.00,197.00,25.00,1748.00,,,circle and trace point,,,sf,Kestovar's defaults\n" +
           Report + ",CHARLIE-7,,,,,,,,,,,,,Kestovar's defaults\n" + Report +
           ",D\xC3\x98LE-2 ST1,,,,,,,,,,,,,Kestovar's defaults\n";
  EXPECT_EQ(Stdout, Csv);
}

}  // namespace
