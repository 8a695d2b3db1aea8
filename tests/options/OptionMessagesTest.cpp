// The mistakes users make on the command line, each with its exact message and exit status, from
// both commands alike: a folder given as the report, the input not given, an option slipped by a
// key, a header text holding a line break, levels written with the comma of the locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ReportBuilder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Runs the two command line programs on mistaken or easily misread arguments and compares their
// exit status and standard error with a table. A row picks the program, its arguments and its
// environment; the one test body sets up a fresh folder, runs the program on it and checks both
// results. The usage and note texts stand apart because several rows start with them or consist of
// them.
const std::string MapUsage =
    "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for "
    "more)\n";
const std::string ConvertUsage = "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n";
// Goes with exit status 0: 1,5 is split at the comma into the levels 1 and 5, and the run carries
// on.
const std::string LevelsNote =
    "--sf-levels 1,5: read as two levels, 1.00 and 5.00 (commas separate the levels); one level is written 1.5\n";

struct TMistake {
  const char* Name;
  bool Map;  // kestovar-map, else kestovar-convert
  std::vector<std::string> Arguments;
  std::vector<std::string> Environment;
  // 0 where the run goes on, with or without a note; 1 where the input is a folder; 2 where the
  // command line itself is refused.
  int Status;
  // Compared whole, so an empty text demands that nothing is written there.
  std::string Stderr;
};

// GoogleTest finds this through the namespace of TMistake, so it must stay beside the type; a
// failure then shows the row's name instead of its bytes.
void PrintTo(const TMistake& Case, std::ostream* Out) { *Out << Case.Name; }

class OptionMessages : public testing::TestWithParam<TMistake> {};

// In a folder holding the report r.txt and the folder data.txt.
TEST_P(OptionMessages, SayExactlyWhatIsWrong) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", TwoRowReport("  Survey program", "A"));
  std::filesystem::create_directory(Dir / "data.txt");
  const TMistake& Case = GetParam();
  const TRun Run = RunProgram(Dir.Path(), Case.Map ? KESTOVAR_MAP : KESTOVAR_CONVERT, Case.Arguments,
                              Case.Environment);
  EXPECT_EQ(Run.Status, Case.Status);
  EXPECT_EQ(Run.Stderr, Case.Stderr);
}

const std::vector<std::string> CommaLocale = {"LC_ALL=de_DE.UTF-8"};

// No name generator is given, so tests are numbered by position and a row put in between renumbers
// those after it. The levels 1,5 bring the note under the comma locale even with a full stop set
// as decimal separator, but not under the C locale.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionMessages,
    testing::Values(
        TMistake{"map: a folder as the file", true, {"data.txt", "-o", "m.svg"}, {}, 1,
                 "data.txt: Input File not found. Please try again. (data.txt is a folder)\n"},
        TMistake{"convert: a folder as the report", false, {"data.txt"}, {}, 1,
                 "data.txt: Input File not found. Please try again. (data.txt is a folder)\n"},
        TMistake{"map: no input", true, {"-o", "m.svg"}, {}, 2, MapUsage + "REPORT|CIR is required\n"},
        TMistake{"map: an option slipped", true, {"r.txt", "--veiw", "ladder", "-o", "m.svg"}, {}, 2,
                 MapUsage + "--veiw: did you mean --view?\n"},
        TMistake{"convert: an option slipped", false, {"--clsoest=csv", "r.txt"}, {}, 2,
                 ConvertUsage + "--clsoest: did you mean --closest?\n"},
        TMistake{"map: an option near none", true, {"r.txt", "--zoom", "-o", "m.svg"}, {}, 2,
                 MapUsage + "The following argument was not expected: --zoom\n"},
        TMistake{"convert: a line break in a header text", false, {"--client", "ACME\nEVIL", "r.txt"}, {}, 2,
                 ConvertUsage + "--client: a header text is one line: this one holds a line break\n"},
        TMistake{"map: a carriage return in a header text", true, {"r.txt", "--rig", "A\rB", "-o", "m.svg"}, {}, 2,
                 MapUsage + "--rig: a header text is one line: this one holds a line break\n"},
        TMistake{"map: levels 1,5 under a comma locale", true,
                 {"r.txt", "--decimal-separator", ".", "--sf-levels", "1,5", "-o", "m.svg"}, CommaLocale, 0,
                 LevelsNote},
        TMistake{"convert: levels 1,5 under a comma locale", false,
                 {"--decimal-separator", ".", "--sf-levels", "1,5", "r.txt"}, CommaLocale, 0, LevelsNote},
        TMistake{"convert: levels 1,5 under the C locale", false, {"--sf-levels", "1,5", "r.txt"}, {"LC_ALL=C"}, 0,
                 ""},
        TMistake{"map: levels with full stops under a comma locale", true,
                 {"r.txt", "--decimal-separator", ".", "--sf-levels", "1.0,1.5", "-o", "m.svg"}, CommaLocale, 0,
                 ""}));

}  // namespace
