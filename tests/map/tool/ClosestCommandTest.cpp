// kestovar-map --closest: the example report's closest approaches as text and as CSV, exactly; a
// report without wellpath; and the refusal of a CIR file, which holds no separations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Columns are padded by characters, not bytes. \xC3\x98 is one letter in UTF-8, so the last well's
// name counts as ten characters, and its 7.20 ends in column 17 like the 12.20 above it.
const std::string ExampleTable =
    "Rules: Kestovar's defaults\n"
    "Closest: BRAVO-3, SF 4.58 at 1748.00\n"
    "Well           SF    SF at   Band  Distance  Distance at  Separation  Separation at  No SF\n"
    "ALPHA-1      5.11   720.00  clear    240.00       720.00      193.00         720.00      0\n"
    "BRAVO-3      4.58  1748.00  clear    252.00      1748.00      197.00        1748.00      4\n"
    "CHARLIE-7   12.20  3120.00  clear    610.00      3120.00      560.00        3120.00      0\n"
    "D\xC3\x98LE-2 ST1   7.20  9850.00  clear    180.00      9850.00      155.00        9850.00      0\n";

// The same figures as in ExampleTable, but with no line for the rules or the closest well: each
// row names its rules in the last column and says in "reason" what its band was judged by.
const std::string ExampleCsv =
    "well,sf,sf_depth,band,distance,distance_depth,separation,separation_depth,stations_without_sf,reason,rules\n"
    "ALPHA-1,5.11,720.00,clear,240.00,720.00,193.00,720.00,0,sf,Kestovar's defaults\n"
    "BRAVO-3,4.58,1748.00,clear,252.00,1748.00,197.00,1748.00,4,sf,Kestovar's defaults\n"
    "CHARLIE-7,12.20,3120.00,clear,610.00,3120.00,560.00,3120.00,0,sf,Kestovar's defaults\n"
    "D\xC3\x98LE-2 ST1,7.20,9850.00,clear,180.00,9850.00,155.00,9850.00,0,sf,Kestovar's defaults\n";

// What is printed when there are no wells: no "Closest:" line, and columns only as wide as their
// headings, two spaces apart.
const std::string TextHeader =
    "Rules: Kestovar's defaults\n"
    "Well  SF  SF at  Band  Distance  Distance at  Separation  Separation at  No SF\n";

std::string Example() { return ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"); }

// Text is a copy, so the erasing leaves the caller's string alone. Every carriage return goes, and
// the program then finds no wellpath in the report.
std::string WithLineFeedsOnly(std::string Text) {
  std::erase(Text, '\r');
  return Text;
}

// Status and Stdout must match exactly; stderr is not compared, only shown when the status is
// wrong.
struct TCase {
  const char* What;
  std::vector<std::string> Arguments;
  std::vector<std::string> Environment;
  int Status;
  std::string Stdout;
};

TEST(ClosestCommand, TheTableAsTextOrCsv) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  WriteBytes(Dir / "lf.txt", WithLineFeedsOnly(Example()));
  // The third case puts a level right on a printed value. ALPHA-1's SF rounds to 5.11 but lies
  // just under it, so with caution < 5.11 the well is caution and its SF is printed as 5.10;
  // "5.11" would contradict the band. The last case shows that a report without wellpath still
  // gets its headings, with status 3.
  const TCase Cases[] = {
      {"text", {"np04.txt", "--closest"}, {}, 0, ExampleTable},
      {"csv", {"--closest=csv", "np04.txt"}, {}, 0, ExampleCsv},
      {"a level above the closest SF", {"np04.txt", "--closest", "--sf-levels", "1,5.11"}, {}, 0,
       "Rules: Kestovar's defaults, levels from --sf-levels: stop < 1.00, caution < 5.11\n"
       "Closest: BRAVO-3, SF 4.58 at 1748.00\n"
       "Well           SF    SF at     Band  Distance  Distance at  Separation  Separation at  No SF\n"
       "ALPHA-1      5.10   720.00  caution    240.00       720.00      193.00         720.00      0\n"
       "BRAVO-3      4.58  1748.00  caution    252.00      1748.00      197.00        1748.00      4\n"
       "CHARLIE-7   12.20  3120.00    clear    610.00      3120.00      560.00        3120.00      0\n"
       "D\xC3\x98LE-2 ST1   7.20  9850.00    clear    180.00      9850.00      155.00        9850.00      0\n"},
      {"no wellpath", {"lf.txt", "--closest"}, {}, 3, TextHeader},
  };
  for (const TCase& Case : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Case.Arguments, Stdout, Case.Environment);
    EXPECT_EQ(Run.Status, Case.Status) << Case.What << ": " << Run.Stderr;
    EXPECT_EQ(Stdout, Case.Stdout) << Case.What;
  }
  // Printing the table writes no file, not even a converted CIR file: only the two inputs are
  // there.
  EXPECT_EQ(ListFolder(Dir.Path()), "lf.txt np04.txt");
}

TEST(ClosestCommand, ACirFileHoldsNoSeparations) {
  TTempDir Dir;
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  std::string Stdout;
  const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, {"plan.cir", "--closest"}, Stdout);
  // A usage error, unlike the 3 of a report that was read but has no wellpath.
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Stderr, "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  "
                        "(--help for more)\n"
                        "plan.cir: --closest needs the report: a CIR file holds no separations\n");
  EXPECT_EQ(Stdout, "");
}

TEST(ClosestCommand, WrongLevelsAndFormatsAreUsageErrors) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", Example());
  // The first list is refused for its order alone, as both numbers are above 0; the second for a
  // format other than csv.
  const std::pair<std::vector<std::string>, std::string> Cases[] = {
      {{"np04.txt", "--closest", "--sf-levels", "1.5,1"},
       "--sf-levels: expected one to three numbers above 0 in ascending order, such as 1.0,1.5: \"1.5,1\"\n"},
      {{"np04.txt", "--closest=xml"}, "--closest: expected --closest or --closest=csv\n"},
  };
  for (const auto& [Arguments, Message] : Cases) {
    std::string Stdout;
    const TRun Run = RunProgramKeepingStdout(Dir.Path(), KESTOVAR_MAP, Arguments, Stdout);
    EXPECT_EQ(Run.Status, 2);
    // Only the end is compared, as the usage line comes before the message.
    EXPECT_TRUE(Run.Stderr.ends_with(Message)) << Run.Stderr;
    EXPECT_EQ(Stdout, "");
  }
}

}  // namespace
