// Convert from the report to its two files: the status texts in order, each failure's texts, and
// errors that reach the caller with the report closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "convert/Actions.h"
#include "support/FakeWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "survey/Errors.h"

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// Drives BBConvertClick without a real window: a TConvertRun writes the given report into a
// temporary folder, puts the report and CIR paths into the edit boxes of a fake window, and hands
// that window to the form state. A test may then change a box before the click. Results are read
// from three places: the window's recorded events, the files in the folder, and the mode of the
// form's report file. Form refers to Window and the paths are built from Dir, so both must stay
// declared ahead of the members that use them.
struct TConvertRun {
  TTempDir Dir;
  TFakeWindow Window;
  TFormState Form{Window};
  std::string ReportPath = Dir / "report.txt";
  std::string CirPath = Dir / "report.cir";
  std::string SidePath = Dir / "report.bla";

  explicit TConvertRun(std::string_view Report) {
    WriteBytes(ReportPath, Report);
    Window.SetEditText(TControl::eRondFile, ReportPath);
    Window.SetEditText(TControl::eDXFFile, CirPath);
  }
};

// One wellpath "A" with one station: bearing 90, distance 100, separation 60, depth 1000.
std::string OneStationReport() { return ReportText({"MWD 0-3000 m"}, WellpathBlock("A", {DataRow({})})); }

// The figures can be checked against the single station. Bearing 90 leaves the second coordinate
// at 0, and distance 100 comes out as 5.000000, which is 100 / 20. The 40 between distance 100 and
// separation 60 comes out as 2.000000 at the same ratio. The $Tics line ends with the depth,
// 1000.000000. Every line ends in CR LF, and the comparison is byte for byte.
const char* const ExpectedCir = "$SurvProg\r\n"
                                "MWD 0-3000 m\r\n"
                                "\r\n"
                                "$Head\r\n"
                                "\"Quarlex\",\"\",\"\",\"myRig\"\r\n"
                                "\"xxM-xxx\",\"x\"\r\n"
                                "\"20\",\"2\"\r\n"
                                "\"\",\"\"\r\n"
                                "$Circle\r\n"
                                "1,\"All Circles\"\r\n"
                                "5.000000,0.000000,2.000000\r\n"
                                "$Well\r\n"
                                "1,\"A\"\r\n"
                                "5.000000,0.000000\r\n"
                                "$Tics\r\n"
                                "1\r\n"
                                "5.000000,0.000000,5.080000,0.080000,0.000000,1000.000000\r\n";

TEST(Convert, WritesBothFilesAndShowsEachStage) {
  TConvertRun Run(OneStationReport());

  EXPECT_EQ(BBConvertClick(Run.Form), TConvertResult::Converted);

  // ElementsAre matches the whole list in order, so an added, missing or moved text fails the
  // test. The empty "status1: " clears the well name before parsing puts "A" there.
  EXPECT_THAT(Run.Window.Events,
              ElementsAre("status0: Status: Starting...", "status1: ", "status0: Status: Reading Gyrel Report",
                          "status0: Status: Parsing Compass Gyrel Report", "status1: A",
                          "status0: Status: Good Stuff", "status0: Status: Writing CIR File",
                          "status0: Status: Good Stuff, too"));
  EXPECT_EQ(ReadBytes(Run.CirPath), ExpectedCir);
  // The side file opens with an empty line and puts another before the wellpath's rows, hence two
  // line ends ahead of the first figure.
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n5.000 0.000 2.000 0.00 1000.00\r\n");
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelVersion), "v0.9.2 Beta");
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
}

// The Trellan source reads nothing and says so; the empty files that follow are no news.
TEST(Convert, TrellanSaysItReadsNothingAndNothingMore) {
  TConvertRun Run(OneStationReport());
  // The report does hold wellpath "A", so the absence of the parsing stage and of "status1: A"
  // below shows that the input type alone kept it from being read. The result is still Converted.
  Run.Window.SetInputType(InputTypeTrellan);

  EXPECT_EQ(BBConvertClick(Run.Form), TConvertResult::Converted);

  EXPECT_THAT(Run.Window.Events,
              ElementsAre("status0: Status: Starting...", "status1: ", "status0: Status: Reading Gyrel Report",
                          "message: This feature has yet to be implemented. Sorry!", "status0: Status: Good Stuff",
                          "status0: Status: Writing CIR File", "status0: Status: Good Stuff, too"));
}

TEST(Convert, WithoutAReportSaysSoAndWritesNothing) {
  TConvertRun Run(OneStationReport());
  // An empty path, a file that does not exist and a folder must all be taken as a missing report.
  for (const std::string& Path : {std::string(), Run.Dir / "absent.txt", Run.Dir.Path()}) {
    SCOPED_TRACE("report path: " + Path);
    // The window is shared by the three rounds, so the events of the round before have to go or
    // the full-list match below would fail.
    Run.Window.Events.clear();
    Run.Window.SetEditText(TControl::eRondFile, Path);

    EXPECT_EQ(BBConvertClick(Run.Form), TConvertResult::ReportNotRead);

    EXPECT_THAT(Run.Window.Events,
                ElementsAre("status0: Status: Starting...", "status1: ", "status0: Status: Reading Gyrel Report",
                            "message: Input File not found. Please try again.",
                            "status0: Status: Input File dunna bad, bad thing!"));
    EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
  }
}

TEST(Convert, WithoutAnOutputPathSaysSoAndWritesNothing) {
  TConvertRun Run(OneStationReport());
  Run.Window.SetEditText(TControl::eDXFFile, "");

  EXPECT_EQ(BBConvertClick(Run.Form), TConvertResult::OutputNotWritten);

  // The output path matters only after parsing, so the well name is shown before the failure. Here
  // the status text comes before the message; for a missing report the message comes first.
  EXPECT_THAT(Run.Window.Events,
              ElementsAre("status0: Status: Starting...", "status1: ", "status0: Status: Reading Gyrel Report",
                          "status0: Status: Parsing Compass Gyrel Report", "status1: A",
                          "status0: Status: Good Stuff", "status0: Status: Writing CIR File",
                          "status0: Status: Output File dunna bad, bad thing, again!",
                          "message: Output File could not be created. Please try again."));
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
}

TEST(Convert, RefusesToOverwriteTheReport) {
  TConvertRun Run(OneStationReport());
  Run.Window.SetEditText(TControl::eDXFFile, Run.ReportPath);

  BBConvertClick(Run.Form);

  // Two messages are expected, the particular reason and then the general one. The report must
  // survive byte for byte, with no side file beside it.
  EXPECT_THAT(Run.Window.EventsOf("message: "),
              ElementsAre("The CIR file would overwrite the report: " + Run.ReportPath,
                          "Output File could not be created. Please try again."));
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Output File dunna bad, bad thing, again!");
  EXPECT_EQ(ReadBytes(Run.ReportPath), OneStationReport());
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
}

TEST(Convert, RefusesAReportNameTooShortToNameItsSideFileInItsFolder) {
  TConvertRun Run(OneStationReport());
  // Names are formed by swapping the last three characters of a path. With "ab" that would also
  // swallow the separator: "dir/ab" would become "dirbla", outside the report's folder. The CIR
  // path stays a good one here, so the refusal can only come from the report's own name.
  const std::string ShortReport = Run.Dir / "ab";
  WriteBytes(ShortReport, OneStationReport());
  Run.Window.SetEditText(TControl::eRondFile, ShortReport);

  BBConvertClick(Run.Form);

  EXPECT_THAT(Run.Window.EventsOf("message: "),
              ElementsAre("The report's name is too short to name its output files: " + ShortReport,
                          "Output File could not be created. Please try again."));
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Output File dunna bad, bad thing, again!");
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "ab report.txt");
}

TEST(Convert, AMissingOutputFolderEndsWithTheErrorAndAFixedPathSucceeds) {
  TConvertRun Run(OneStationReport());
  Run.Window.SetEditText(TControl::eDXFFile, Run.Dir / "missing/report.cir");

  // Unlike an empty output path, a missing folder is not turned into a message: the exception
  // leaves BBConvertClick, and the stage text stays at the step that failed.
  EXPECT_THAT([&] { BBConvertClick(Run.Form); }, ThrowsMessage<EInOutError>(StrEq("Invalid filename")));

  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Writing CIR File");
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);

  // The same form is used again on purpose, to show that the failed run leaves nothing behind that
  // spoils the next one.
  Run.Window.SetEditText(TControl::eDXFFile, Run.CirPath);
  BBConvertClick(Run.Form);

  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Good Stuff, too");
  EXPECT_EQ(ReadBytes(Run.CirPath), ExpectedCir);
}

TEST(Convert, AFieldWithoutANumberEndsWithTheErrorAndWritesNothing) {
  // "N45E" stands where the bearing's number belongs, so the conversion fails while parsing,
  // before either output file is begun.
  TConvertRun Run(ReportText({"MWD"}, WellpathBlock("A", {DataRow({.Bearing = "N45E"})})));

  EXPECT_THAT([&] { BBConvertClick(Run.Form); },
              ThrowsMessage<EConvertError>(StrEq("Invalid variant type conversion")));

  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Parsing Compass Gyrel Report");
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
}

TEST(Convert, ConvertingTwiceGivesTheSameFiles) {
  // The last block's name is the first block's: a name kept from the first conversion would send
  // the second conversion's first rows to the unnamed root well.
  TConvertRun Run(ReportText({"MWD"}, Lines({WellpathBlock("A", {DataRow({.RefDepth = "900.00"})}),
                                             WellpathBlock("B", {DataRow({.RefDepth = "950.00"})}),
                                             WellpathBlock("A", {DataRow({.RefDepth = "1000.00"})})})));
  BBConvertClick(Run.Form);
  const std::string FirstCir = ReadBytes(Run.CirPath);
  const std::string FirstSide = ReadBytes(Run.SidePath);
  // The test has force only if the first run ends on the same name that the second begins with, so
  // it stops here if that does not hold.
  ASSERT_EQ(Run.Window.GetStatusText(StatusPanelWellName), "A");

  BBConvertClick(Run.Form);

  EXPECT_EQ(ReadBytes(Run.CirPath), FirstCir);
  EXPECT_EQ(ReadBytes(Run.SidePath), FirstSide);
  // Comparing the two runs alone would pass if both were wrong in the same way, so the text itself
  // is checked too. The second "A" block is not merged with the first: each block has its own
  // empty line, and the rows keep the report's order, 900, 950, 1000.
  EXPECT_EQ(FirstSide, "\r\n"
                       "\r\n5.000 0.000 2.000 0.00 900.00\r\n"
                       "\r\n5.000 0.000 2.000 0.00 950.00\r\n"
                       "\r\n5.000 0.000 2.000 0.00 1000.00\r\n");
}

} // namespace
