// The title block as both commands draw it, read back from the SVG: a report's and a CIR file's
// header with and without header options, and kestovar-convert --draw-map's. A placeholder that
// the user did not give has no row; the drawing names its source, the report's own date, the day it
// was drawn (the tests' SOURCE_DATE_EPOCH) and the program.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SvgElements.h"
#include "Version.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using TRows = std::vector<std::pair<std::string, std::string>>;

const std::string Example = KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt";
const std::string ExampleCir = KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir";

// The title block's rows, label and value, down to the wells' legend; a value on two lines is
// joined by a blank.
TRows TitleRows(const std::string& Svg) {
  TRows Rows;
  double LabelX = 0;
  for (const TElement& E : ReadSvgElements(Svg)) {
    if (E.Name != "text" || E.Class() != "title")
      continue;
    if (E.Text == "Wells")
      break;
    if (E.Get("font-weight") == "bold") {
      Rows.push_back({E.Text, ""});
      continue;
    }
    if (Rows.size() == 1 || E.Number("x") == LabelX) {
      LabelX = E.Number("x");
      Rows.push_back({E.Text, ""});
    } else {
      Rows.back().second += (Rows.back().second.empty() ? "" : " ") + E.Text;
    }
  }
  return Rows;
}

struct TTitleCase {
  const char* Name;
  const char* Program;  // "map" or "convert"
  std::vector<std::string> Arguments;
  TRows Rows;
};

void PrintTo(const TTitleCase& Case, std::ostream* Out) { *Out << Case.Name; }

const std::string Drawn = std::string("2026-12-01, Kestovar ") + KestovarVersion;
const std::pair<std::string, std::string> Field{"Field", "\xC5sgard West"};
// The report's well line, its runs of blanks made one.
const std::pair<std::string, std::string> WholeWell{"Well", "NP-04 (Ref: Slot 04 / Wellpath NP-04 Plan 3)"};
const std::pair<std::string, std::string> CutWell{"Well", "NP-04 (Ref: Slot 04 / Wellpath NP-04 Plan"};
const std::pair<std::string, std::string> Scale{"Scale", "20"};
const std::pair<std::string, std::string> FeetDepths{"Depths", "500.00 to 12600.00 ft"};
const std::pair<std::string, std::string> ReportName{"Report", "np04-tc-report.txt"};
const std::pair<std::string, std::string> ReportDate{"Report date", "2026-11-30 14:02"};
const std::pair<std::string, std::string> DrawnRow{"Drawn", Drawn};
// A drawing from a report is judged by rules, and says which.
const std::pair<std::string, std::string> DefaultRules{"Rules", "Kestovar's defaults"};
const std::pair<std::string, std::string> Title{"Travelling Cylinder Map", ""};

class TitleBlock : public testing::TestWithParam<TTitleCase> {};

TEST_P(TitleBlock, ReadBackFromTheSvg) {
  TTempDir Dir;
  // A CIR file whose header holds real texts, and one with the window's designed defaults.
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT,
                       {"-o", "real.cir", "--side", "real.bla", "--client", "ACME", "--rig", "Rig 7", "--map", "M-12",
                        "--plan", "3", Example})
                .Status,
            0);
  // Names beyond ASCII, UTF-8 as the file system holds them.
  WriteBytes(Dir / "rapport-\xC3\xB8.txt", ReadBytes(Example));
  WriteBytes(Dir / "karte-\xC3\x98.cir", ReadBytes(ExampleCir));
  const TTitleCase& Case = GetParam();
  const std::string Program = std::string(Case.Program) == "map" ? KESTOVAR_MAP : KESTOVAR_CONVERT;
  const TRun Run = RunProgram(Dir.Path(), Program, Case.Arguments);
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(TitleRows(ReadBytes(Dir / "t.svg")), Case.Rows);
}

// The PDF's title is the report's whole well line, as the title block shows it, not the CIR file's
// cut of it.
TEST(TitleBlockPdf, TitleIsTheReportsWholeWellLine) {
  TTempDir Dir;
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {Example, "-o", "t.pdf"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  std::string Utf16 = "/Title <FEFF";
  for (const char c : WholeWell.second) {
    static const char Hex[] = "0123456789ABCDEF";
    Utf16 += std::string("00") + Hex[static_cast<unsigned char>(c) >> 4] + Hex[static_cast<unsigned char>(c) & 15];
  }
  EXPECT_NE(ReadBytes(Dir / "t.pdf").find(Utf16 + ">"), std::string::npos) << Utf16;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleBlock,
    testing::Values(
        TTitleCase{"a report: no placeholder, the whole well, the report's date, depths in its unit",
                   "map",
                   {Example, "-o", "t.svg"},
                   {Title, Field, WholeWell, Scale, FeetDepths, ReportName, ReportDate, DrawnRow, DefaultRules}},
        TTitleCase{"a report with header options, the designed default given as one of them",
                   "map",
                   {Example, "-o", "t.svg", "--client", "Quarlex", "--rig", "Rig 7", "--map", "M-12", "--plan", "3",
                    "--well", "NP-04"},
                   {Title, {"Client", "Quarlex"}, Field, {"Well", "NP-04"}, {"Rig", "Rig 7"}, {"Map no.", "M-12"},
                    {"Plan no.", "3"}, Scale, FeetDepths, ReportName, ReportDate, DrawnRow, DefaultRules}},
        TTitleCase{"a CIR file with the designed defaults: the well as the file cuts it, no unit",
                   "map",
                   {ExampleCir, "-o", "t.svg"},
                   {Title, Field, CutWell, Scale,
                    {"Depths", "500.00 to 12600.00"}, {"CIR file", "np04-tc-report.cir"}, DrawnRow}},
        TTitleCase{"a CIR file with real texts",
                   "map",
                   {"real.cir", "-o", "t.svg"},
                   {Title, {"Client", "ACME"}, Field, CutWell,
                    {"Rig", "Rig 7"}, {"Map no.", "M-12"}, {"Plan no.", "3"}, Scale, {"Depths", "500.00 to 12600.00"},
                    {"CIR file", "real.cir"}, DrawnRow}},
        TTitleCase{"a CIR file with header options, in the drawing only",
                   "map",
                   {ExampleCir, "-o", "t.svg", "--client", "Quarlex", "--field", "Esgard", "--from", "600",
                    "--to", "700"},
                   {Title, {"Client", "Quarlex"}, {"Field", "Esgard"},
                    CutWell, Scale, {"Depths", "600 to 700"},
                    {"CIR file", "np04-tc-report.cir"}, DrawnRow}},
        TTitleCase{"kestovar-convert --draw-map, as kestovar-map draws the report",
                   "convert",
                   {"-o", "d.cir", "--side", "d.bla", "--draw-map", "t.svg", Example},
                   {Title, Field, WholeWell, Scale, FeetDepths, ReportName, ReportDate, DrawnRow, DefaultRules}},
        TTitleCase{"a report named beyond ASCII: the name as the user wrote it",
                   "map",
                   {"rapport-\xC3\xB8.txt", "-o", "t.svg"},
                   {Title, Field, WholeWell, Scale, FeetDepths, {"Report", "rapport-\xF8.txt"}, ReportDate, DrawnRow, DefaultRules}},
        TTitleCase{"a CIR file named beyond ASCII",
                   "map",
                   {"karte-\xC3\x98.cir", "-o", "t.svg"},
                   {Title, Field, CutWell, Scale, {"Depths", "500.00 to 12600.00"}, {"CIR file", "karte-\xD8.cir"},
                    DrawnRow}},
        TTitleCase{"kestovar-convert --draw-map of a report named beyond ASCII",
                   "convert",
                   {"-o", "d.cir", "--side", "d.bla", "--draw-map", "t.svg", "rapport-\xC3\xB8.txt"},
                   {Title, Field, WholeWell, Scale, FeetDepths, {"Report", "rapport-\xF8.txt"}, ReportDate, DrawnRow, DefaultRules}},
        TTitleCase{"kestovar-convert --draw-map with header options",
                   "convert",
                   {"-o", "d.cir", "--side", "d.bla", "--draw-map", "t.svg", "--rig", "myRig", Example},
                   {Title, Field, WholeWell, {"Rig", "myRig"}, Scale, FeetDepths, ReportName, ReportDate, DrawnRow, DefaultRules}}));

}  // namespace
