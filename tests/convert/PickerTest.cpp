// The report picker: the output path it proposes and the header boxes it fills from lines 10,
// 12 and 17.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "convert/Actions.h"
#include "support/FakeWindow.h"
#include "support/SystemFiles.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "survey/Errors.h"

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// One pick in a folder of its own. Window is declared before Form because members are initialised
// in declaration order and Form's constructor takes Window.
struct TPickRun {
  TTempDir Dir;
  TFakeWindow Window;
  TFormState Form{Window};

  // Texts the user typed into the boxes that a pick replaces.
  void TypeIntoHeaderBoxes() {
    // With "typed" in every box, a check can tell a box the pick left alone ("typed") from one it
    // emptied (""). The report path is not among them: it comes from the dialog answer or from the
    // test itself.
    for (const TControl Control : {TControl::eDXFFile, TControl::EField, TControl::EWell, TControl::EFrom, TControl::ETo})
      Window.SetEditText(Control, "typed");
  }
  // The order, field, well, from, to, is the one in which the expected lists below are written.
  std::vector<std::string> HeaderBoxes() const {
    return {Window.GetEditText(TControl::EField), Window.GetEditText(TControl::EWell),
            Window.GetEditText(TControl::EFrom), Window.GetEditText(TControl::ETo)};
  }
};

TEST(Picker, FillsTheReportPathTheOutputPathAndTheHeader) {
  TPickRun Run;
  const std::string Report = Run.Dir / "plan7.txt";
  WriteBytes(Report, ReportText({"MWD"}, WellpathBlock("A", {DataRow({})})));
  Run.TypeIntoHeaderBoxes();
  // The answer must be queued before the click, which takes it as the user's choice in the open
  // dialog.
  Run.Window.DialogAnswers.push_back(Report);

  SBRondFileClick(Run.Form);

  EXPECT_EQ(Run.Window.GetEditText(TControl::eRondFile), Report);
  EXPECT_EQ(Run.Window.GetEditText(TControl::eDXFFile), Run.Dir / "plan7.cir");
  EXPECT_THAT(Run.HeaderBoxes(), ElementsAre("North Sea Block 7", "NS7-A12", "1500.00", "3250.50"));
  // A successful pick sets no status text.
  EXPECT_TRUE(Run.Window.Events.empty());
  // Still the text a fresh window starts with, which together with the empty event list shows that
  // the pick left the panel alone.
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Idle");
  EXPECT_EQ(Run.Window.GetEditText(TControl::EClient), "Quarlex");
  // The pick reads the header through the form's own file, so it has to close it again.
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

// The swap counts characters and does not look for a full stop: "plan7.text" loses "ext" and
// becomes "plan7.tcir", and "plan7" loses "an7" and becomes "plcir".
TEST(Picker, TheOutputPathSwapsTheLastThreeCharacters) {
  struct {
    const char* Report;
    const char* Output;
  } const Cases[] = {{"plan7.txt", "plan7.cir"}, {"plan7.dat", "plan7.cir"}, {"plan7.text", "plan7.tcir"},
                     {"plan7", "plcir"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Report);
    TPickRun Run;
    // An empty report is enough, since the output path depends on the name alone.
    WriteBytes(Run.Dir / Case.Report, "");
    Run.Window.DialogAnswers.push_back(Run.Dir / Case.Report);

    SBRondFileClick(Run.Form);

    EXPECT_EQ(Run.Window.GetEditText(TControl::eDXFFile), Run.Dir / Case.Output);
  }
}

struct THeaderCase {
  const char* Name;
  std::string Line10, Line11, Line12, Line17;
  std::vector<std::string> Boxes;  // EField, EWell, EFrom, ETo

  // Found by GoogleTest through the argument's type, so a failure names the case instead of
  // dumping the struct.
  friend void PrintTo(const THeaderCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class HeaderPrefill : public ::testing::TestWithParam<THeaderCase> {};

TEST_P(HeaderPrefill, CutsAndTrimsEachValue) {
  const THeaderCase& Case = GetParam();
  TPickRun Run;
  std::vector<std::string> Header = HeaderLines();
  Header[9] = Case.Line10;
  Header[10] = Case.Line11;
  Header[11] = Case.Line12;
  Header[16] = Case.Line17;
  WriteBytes(Run.Dir / "report.txt", JoinLines(Header));
  Run.TypeIntoHeaderBoxes();
  Run.Window.DialogAnswers.push_back(Run.Dir / "report.txt");

  SBRondFileClick(Run.Form);

  EXPECT_EQ(Run.HeaderBoxes(), Case.Boxes);
}

// Header lines whose value starts in column Column.
std::string At(int Column, std::string_view Value, std::string Line = "  Label:") {
  PutAt(Line, Column, Value);
  return Line;
}

// The two depths end in the last columns the picker cuts for them, 27 and 40. With an empty To the
// line stops after "to", in column 30, before the second depth's columns begin.
std::string Depths(std::string_view From, std::string_view To) {
  std::string Line = "  Depth:";
  PutRight(Line, 27, From);
  PutAt(Line, 29, "to");
  if (!To.empty())
    PutRight(Line, 40, To);
  return Line;
}

// The cuts, counted from column 1: field 21-130, well 21-63, from 19-27, to 32-40. In
// DepthsCutToTheirColumns the digits start in column 17, so the two zeros fall before the first
// cut, columns 19-27 give "123456789" and columns 32-40 give "456789012". Trimming takes tabs and
// control characters off the ends as well as blanks, but leaves runs of blanks between words.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeaderPrefill,
    ::testing::Values(
        THeaderCase{"Line10Of20Characters", "  Field: Block 7 of ", "", At(21, "W1"), Depths("1", "2"),
                    {"", "W1", "1", "2"}},
        THeaderCase{"Line10Of21Characters", "  Field: Block 7 of N", "", At(21, "W1"), Depths("1", "2"),
                    {"N", "W1", "1", "2"}},
        THeaderCase{"Line10LongerThan130", At(21, std::string(100, 'F') + "0123456789ABCDEF"), "", At(21, "W1"),
                    Depths("1", "2"), {std::string(100, 'F') + "0123456789", "W1", "1", "2"}},
        THeaderCase{"Line12EndsBeforeColumn63", At(21, "Block 7"), std::string(120, 'x'), At(21, "NS7-A12  "),
                    Depths("1", "2"), {"Block 7", "NS7-A12", "1", "2"}},
        THeaderCase{"Line12CutAfterColumn63", At(21, "Block 7"), "", At(21, std::string(43, 'W') + "EXTRA"),
                    Depths("1", "2"), {"Block 7", std::string(43, 'W'), "1", "2"}},
        THeaderCase{"Line17EndsAtColumn30", At(21, "Block 7"), "", At(21, "W1"), Depths("1500.00", ""),
                    {"Block 7", "W1", "1500.00", ""}},
        THeaderCase{"DepthsCutToTheirColumns", At(21, "Block 7"), "", At(21, "W1"), At(17, "001234567890123456789012345"),
                    {"Block 7", "W1", "123456789", "456789012"}},
        THeaderCase{"BlanksOnlyEmptyTheBox", At(21, "          "), "", At(21, "   "), Depths("1", "2"),
                    {"", "", "1", "2"}},
        THeaderCase{"BlanksBetweenWordsStay", At(21, "  North   Sea  "), "", At(21, "\tNS7 A12 \x01"), Depths("1", "2"),
                    {"North   Sea", "NS7 A12", "1", "2"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Picker, AShortReportEmptiesTheBoxesItHasNoLineFor) {
  struct {
    int LineCount;
    std::vector<std::string> Boxes;
  } const Cases[] = {{5, {"", "", "", ""}}, {12, {"North Sea Block 7", "NS7-A12", "", ""}}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.LineCount);
    TPickRun Run;
    std::vector<std::string> Header = HeaderLines();
    Header.resize(static_cast<std::size_t>(Case.LineCount));
    WriteBytes(Run.Dir / "short.txt", JoinLines(Header));
    Run.TypeIntoHeaderBoxes();
    Run.Window.DialogAnswers.push_back(Run.Dir / "short.txt");

    SBRondFileClick(Run.Form);

    EXPECT_EQ(Run.HeaderBoxes(), Case.Boxes);
    EXPECT_EQ(Run.Window.GetEditText(TControl::eDXFFile), Run.Dir / "short.cir");
  }
}

// No path, a path to nothing and a folder with a report's extension all count as no report.
TEST(Picker, CancelledWithoutAReportChangesNothing) {
  TPickRun Run;
  std::filesystem::create_directory(Run.Dir / "folder.txt");
  for (const std::string& Path : {std::string(), Run.Dir / "absent.txt", Run.Dir / "folder.txt"}) {
    SCOPED_TRACE("report path: " + Path);
    // The three paths share one window, so the events of the round before must go first.
    Run.Window.Events.clear();
    Run.Window.SetEditText(TControl::eRondFile, Path);
    Run.TypeIntoHeaderBoxes();
    // Taken after the path and the boxes are set, so the comparison covers exactly what the click
    // does.
    const std::vector<std::string> Before = Run.Window.EditTexts();
    Run.Window.DialogAnswers.push_back(std::nullopt);

    SBRondFileClick(Run.Form);

    EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: File Does Not Exist!"));
    EXPECT_EQ(Run.Window.EditTexts(), Before);
  }
}

// A cancelled dialog falls back on the path already in the box; if a report is there, it is read
// as if just picked, replacing typed texts.
TEST(Picker, CancelledWithAReportDerivesTheBoxesAgain) {
  TPickRun Run;
  const std::string Report = Run.Dir / "plan7.txt";
  WriteBytes(Report, JoinLines(HeaderLines()));
  Run.Window.SetEditText(TControl::eRondFile, Report);
  // A text from an earlier conversion, to show that the pick does not reset it.
  Run.Window.SetStatusText(StatusPanelStage, "Status: Good Stuff, too");
  Run.TypeIntoHeaderBoxes();
  Run.Window.DialogAnswers.push_back(std::nullopt);

  SBRondFileClick(Run.Form);

  EXPECT_EQ(Run.Window.GetEditText(TControl::eRondFile), Report);
  EXPECT_EQ(Run.Window.GetEditText(TControl::eDXFFile), Run.Dir / "plan7.cir");
  EXPECT_THAT(Run.HeaderBoxes(), ElementsAre("North Sea Block 7", "NS7-A12", "1500.00", "3250.50"));
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Good Stuff, too");
}

// The output path is set before the report is opened and the header boxes only after, so a failed
// open leaves a new path beside the old header texts.
TEST(Picker, AReportThatCannotBeOpenedStillGetsItsOutputPath) {
  TPickRun Run;
  const std::string Report = Run.Dir / "plan7.txt";
  WriteBytes(Report, JoinLines(HeaderLines()));
  // Another program holds the report for writing.
  std::optional<THeldForWriting> Holder(Report);
  Run.TypeIntoHeaderBoxes();
  Run.Window.DialogAnswers.push_back(Report);

  EXPECT_THAT([&] { SBRondFileClick(Run.Form); },
              ThrowsMessage<EInOutError>(StrEq(HeldFileMessage())));
  // The hold has to last through the click and can end once the error has been caught.
  Holder.reset();

  EXPECT_EQ(Run.Window.GetEditText(TControl::eDXFFile), Run.Dir / "plan7.cir");
  EXPECT_THAT(Run.HeaderBoxes(), ElementsAre("typed", "typed", "typed", "typed"));
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

} // namespace

// Exactly one existing file with the extension .txt, in either case, is taken. The folder and the
// missing file show that the name alone does not decide.
TEST(Picker, TakesADropOfOneReportFileOnly) {
  TTempDir Dir;
  for (const char* Name : {"plan7.txt", "PLAN8.TXT", "plan7.cir", "notes"})
    WriteBytes(Dir / Name, "");
  std::filesystem::create_directory(Dir / "folder.txt");
  const struct {
    std::vector<std::string> Names;
    bool Taken;
  } Cases[] = {
      {{"plan7.txt"}, true},
      {{"PLAN8.TXT"}, true},
      {{"plan7.cir"}, false},
      {{"notes"}, false},
      {{"folder.txt"}, false},
      {{"missing.txt"}, false},
      {{"plan7.txt", "PLAN8.TXT"}, false},
      {{}, false},
  };
  for (const auto& Case : Cases) {
    std::vector<std::string> Paths;
    for (const std::string& Name : Case.Names)
      Paths.push_back(Dir / Name);
    EXPECT_EQ(IsDroppedReport(Paths), Case.Taken) << testing::PrintToString(Case.Names);
  }
}
