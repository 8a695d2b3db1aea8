// Opening the report: the path check, the three file names, the data source, the report closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ReadReport.h"
#include "reader/Reader.h"
#include "support/SystemFiles.h"
#include "support/ReportBuilder.h"
#include "survey/Errors.h"

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// Checks what ReadData leaves behind when it opens a report: its result or exception, the window's
// events in order, the three file names, the file modes and the rows gathered for the wells. The
// tests fill the window's fields, then call ReadData directly or through TReadRun's Read with a
// report's text. Refusal of the path gives false, an unsupported or unset data source still gives
// true, and a faulty field or a file held by another program ends in an exception.
std::string OneBlockReport() {
  return ReportText({"Survey program: MWD"}, WellpathBlock("A", {DataRow({})}));
}

// An empty path, an absent file and a folder are refused alike, with false and no exception.
TEST(ReadData, RefusesAMissingReportAndNamesNoFile) {
  TReadRun Run;
  std::filesystem::create_directory(Run.Dir / "folder");
  for (const std::string& Path : {std::string(), Run.Dir / "absent.txt", Run.Dir / "folder"}) {
    SCOPED_TRACE("report path: " + Path);
    // One run serves all three paths, so the events of the previous path must go before the exact
    // list is compared.
    Run.Window.Events.clear();
    Run.Window.SetEditText(TControl::eRondFile, Path);
    Run.Window.SetEditText(TControl::eDXFFile, Run.Dir / "out.cir");

    EXPECT_FALSE(ReadData(Run.Form, Run.Chain.Root()));

    EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Reading Gyrel Report",
                                               "message: Input File not found. Please try again."));
    // The CIR field was filled in, yet its name stays empty too: a refused path stops the reading
    // before any name is assigned.
    EXPECT_EQ(Run.Form.ReportFile.Name(), "");
    EXPECT_EQ(Run.Form.CirFile.Name(), "");
    EXPECT_EQ(Run.Form.SideFile.Name(), "");
    EXPECT_THAT(Run.Summary(), ElementsAre(":0"));
  }
}

struct TNamingCase {
  const char* ReportName;
  const char* SideName;

  friend void PrintTo(const TNamingCase& Case, std::ostream* Out) { *Out << Case.ReportName; }
};

class ReadDataNaming : public ::testing::TestWithParam<TNamingCase> {};

TEST_P(ReadDataNaming, NamesReportCirAndSideFiles) {
  TReadRun Run;
  const std::string ReportPath = Run.Dir / GetParam().ReportName;
  WriteBytes(ReportPath, OneBlockReport());
  Run.Window.SetEditText(TControl::eRondFile, ReportPath);
  // This folder is never created: the name is taken over as typed, and reading does not open the
  // file.
  Run.Window.SetEditText(TControl::eDXFFile, "elsewhere/map.cir");

  EXPECT_TRUE(ReadData(Run.Form, Run.Chain.Root()));

  EXPECT_EQ(Run.Form.ReportFile.Name(), ReportPath);
  EXPECT_EQ(Run.Form.CirFile.Name(), "elsewhere/map.cir");
  EXPECT_EQ(Run.Form.SideFile.Name(), Run.Dir / GetParam().SideName);
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
  EXPECT_EQ(Run.Form.CirFile.Mode(), TFileMode::Closed);
  // The report is still alone in its folder, so the side file has been named but not created.
  EXPECT_EQ(ListFolder(Run.Dir.Path()), GetParam().ReportName);
}

// The last three characters of the report's name give way to "bla", whether or not they are an
// extension: "report" loses "ort" and becomes "repbla", "plan7.text" loses "ext" and becomes
// "plan7.tbla".
INSTANTIATE_TEST_SUITE_P(SideFileName, ReadDataNaming,
                         ::testing::Values(TNamingCase{"report.txt", "report.bla"},
                                           TNamingCase{"report", "repbla"},
                                           TNamingCase{"plan7.text", "plan7.tbla"}));

TEST(ReadData, ReadsACompassReportAndClosesIt) {
  TReadRun Run;

  EXPECT_TRUE(Run.Read(OneBlockReport()));

  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Reading Gyrel Report",
                                             "status0: Status: Parsing Compass Gyrel Report", "status1: A"));
  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:1"));
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

// The result is true although no row is read, so a caller cannot take true to mean that there is
// data.
TEST(ReadData, TrellanReadsNothingAndSucceeds) {
  TReadRun Run;
  Run.Window.SetInputType(InputTypeTrellan);

  EXPECT_TRUE(Run.Read(OneBlockReport()));

  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Reading Gyrel Report",
                                             "message: This feature has yet to be implemented. Sorry!"));
  EXPECT_THAT(Run.Summary(), ElementsAre(":0"));
  // Only the line break is there; the report's own survey program line was not taken over.
  EXPECT_EQ(Run.Window.GetSurveyProgram(), "\r\n");
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

TEST(ReadData, NoDataSourceReadsNothingAndSucceeds) {
  TReadRun Run;
  // -1 selects no data source, which passes without a message.
  Run.Window.SetInputType(-1);

  EXPECT_TRUE(Run.Read(OneBlockReport()));

  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Reading Gyrel Report"));
  EXPECT_THAT(Run.Summary(), ElementsAre(":0"));
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

// Block A is whole; in block B the second of three rows has "far" as its distance. The row at
// 1000.00 is kept and the one at 1100.00 is never reached, hence B:1.
TEST(ReadData, AFieldWithoutANumberEndsTheReadingAndClosesTheReport) {
  TReadRun Run;
  const std::string Report = ReportText(
      {"Survey program: MWD"},
      Lines({WellpathBlock("A", {DataRow({.RefDepth = "900.00"})}),
             WellpathBlock("B", {DataRow({.RefDepth = "1000.00"}), DataRow({.Distance = "far"}),
                                 DataRow({.RefDepth = "1100.00"})})}));

  EXPECT_THAT([&] { Run.Read(Report); }, ThrowsMessage<EConvertError>(StrEq("Invalid variant type conversion")));

  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
  // What was read before the faulty row stays; the kept name is not set for the broken block.
  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:1", "B:1"));
  // The well name is shown only once its block has been read to the end, so the panel still holds
  // A.
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelWellName), "A");
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Parsing Compass Gyrel Report");
  EXPECT_EQ(Run.Window.GetSurveyProgram(), "Survey program: MWD\r\n");
}

TEST(ReadData, AReportThatCannotBeOpenedEndsWithTheErrorAndStaysClosed) {
  TReadRun Run;
  const std::string Report = Run.Dir / "report.txt";
  WriteBytes(Report, OneBlockReport());
  // Another program holds the report for writing.
  std::optional<THeldForWriting> Holder(Report);
  Run.Window.SetEditText(TControl::eRondFile, Report);

  EXPECT_THAT([&] { ReadData(Run.Form, Run.Chain.Root()); },
              ThrowsMessage<EInOutError>(StrEq(HeldFileMessage())));
  Holder.reset();

  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
  // Unlike with a missing report, the names are already assigned when opening fails, so this one
  // stays set.
  EXPECT_EQ(Run.Form.SideFile.Name(), Run.Dir / "report.bla");
  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Reading Gyrel Report"));
}

} // namespace
