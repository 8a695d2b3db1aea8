// The CIR file and the side file, byte for byte; refusals and failed writes that leave earlier
// files untouched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "cir/CirWriter.h"
#include "form/FormState.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"
#include "survey/Errors.h"

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// The CIR file's rows 1 to 7 with every box at its start text.
const std::string StartHead = "$SurvProg\r\n"
                              "\r\n"
                              "\r\n"
                              "$Head\r\n"
                              "\"Quarlex\",\"\",\"\",\"myRig\"\r\n"
                              "\"xxM-xxx\",\"x\"\r\n"
                              "\"20\",\"2\"\r\n"
                              "\"\",\"\"\r\n";

// The well block of a well whose one station lies at bearing 90, distance 100, separation 60.
std::string OneStationBlock(const std::string& WellName, const std::string& Depth) {
  // At scale 20 the station gives X = 100 / 20 = 5, Y = 0 and radius (100 - 60) / 20 = 2; the
  // tic's second point lies 0.08 further in X and Y. Depth is passed as text because its form
  // changes with its size.
  return "$Circle\r\n"
         "1,\"All Circles\"\r\n"
         "5.000000,0.000000,2.000000\r\n"
         "$Well\r\n"
         "1,\"" + WellName + "\"\r\n"
         "5.000000,0.000000\r\n"
         "$Tics\r\n"
         "1\r\n"
         "5.000000,0.000000,5.080000,0.080000,0.000000," + Depth + "\r\n";
}

// Member order matters: the paths are made from Dir, and Form is built on Window, so both must
// come first. Destruction runs the other way, which keeps Window alive as long as Form.
struct TWriteRun {
  TTempDir Dir;
  TFakeWindow Window;
  TFormState Form{Window};
  TWellChain Chain;
  std::string ReportPath = Dir / "report.txt";
  std::string CirPath = Dir / "report.cir";
  std::string SidePath = Dir / "report.bla";

  // Each path sits where WriteCirFile looks for it: report and CIR file in the window's boxes,
  // side file in the form. A test changes one of them after construction to set up its own case.
  TWriteRun() {
    WriteBytes(ReportPath, "the report");
    Window.SetEditText(TControl::eRondFile, ReportPath);
    Window.SetEditText(TControl::eDXFFile, CirPath);
    Form.SideFile.Assign(SidePath);
  }

  // The chain starts with a root well that has no name and no stations, and new wells go behind
  // it. The root gives an empty side line of its own, so a side text with one added well starts
  // with two line breaks.
  TCWell& AddWell(const std::string& Name) {
    TCWell* Last = Chain.Root();
    while (Last->NextWell != nullptr)
      Last = Last->NextWell;
    Last->NextWell = new TCWell;
    Last->NextWell->WellName = Name;
    return *Last->NextWell;
  }

  uint8_t Write() { return WriteCirFile(Form, Chain.Root(), TPlotRoute::FastWithFallback); }
};

// The values 1, 2, 3 and 4 are fillers; neither output shows them.
void AddStation(TCWell& Well, double RefDepth, double Bearing, double Distance, double Separation) {
  Well.AddStation(RefDepth, 1, 2, 3, Bearing, 4, Distance, Separation);
}

TEST(WriteCirFile, WritesTheOneStationExample) {
  TWriteRun Run;
  AddStation(Run.AddWell("NS7-B3"), 1000, 90, 100, 60);

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath), StartHead + OneStationBlock("NS7-B3", "1000.000000"));
  // One empty line for the root, one for the added well, then its record: X, Y, radius, tic depth
  // and station depth. A first circle has no earlier one to interpolate from, and its tic depth
  // stands as 0.00.
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n5.000 0.000 2.000 0.00 1000.00\r\n");
  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Writing CIR File"));
  EXPECT_EQ(Run.Form.PlotScale, 20.0);
  EXPECT_EQ(Run.Form.CirFile.Mode(), TFileMode::Closed);
  EXPECT_EQ(Run.Form.SideFile.Mode(), TFileMode::Closed);
  // The exact listing also shows that no temporary file stays behind.
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.bla report.cir report.txt");
}

// Commas part the fields of the CIR file, so its numbers must keep the point whatever the
// separator. The side file parts its fields with spaces and can take a decimal comma.
TEST(WriteCirFile, OnlyTheSideFileFollowsTheDecimalSeparator) {
  TWriteRun Run;
  Run.Form.DecimalSeparator = ',';
  TCWell& Well = Run.AddWell("A");
  AddStation(Well, 1000, 90, 100, 60);
  AddStation(Well, 1200, 90, 140, 60);

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath), StartHead +
                                        "$Circle\r\n2,\"All Circles\"\r\n"
                                        "5.000000,0.000000,2.000000\r\n7.000000,0.000000,4.000000\r\n"
                                        "$Well\r\n2,\"A\"\r\n5.000000,0.000000\r\n7.000000,0.000000\r\n"
                                        "$Tics\r\n2\r\n"
                                        "5.000000,0.000000,5.080000,0.080000,0.000000,1000.000000\r\n"
                                        "7.000000,0.000000,7.080000,0.080000,0.000000,1200.000000\r\n");
  // The first record's 0.00 keeps its point even here. For the second station 1200 - 50 = 1150 is
  // cut to 1100, half way from 1000 to 1200, so X is 6 and the radius 3.
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n5,000 0,000 2,000 0.00 1000,00\r\n6,000 0,000 3,000 1100,00 1200,00\r\n");
}

// Two circle stations P and C of one well at bearing 90 (X = distance / 20, radius = (distance -
// separation) / 20), and the side file's record for C.
struct TStepCase {
  const char* Name;
  // P is added first and so is the earlier circle, even in the cases where it lies deeper than C.
  double DepthP, DistanceP, SeparationP;
  double DepthC, DistanceC, SeparationC;
  const char* FirstRecord;
  const char* RecordOfC;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const TStepCase& Case, std::ostream* Out) { *Out << Case.Name; }

class InterpolatedSideRecord : public ::testing::TestWithParam<TStepCase> {};

// The fraction from P to C is held between 0 and 1, so the record never leaves the line between
// the two circles, wherever the tic depth falls.
TEST_P(InterpolatedSideRecord, StaysOnTheStepFromPToC) {
  const TStepCase& Case = GetParam();
  TWriteRun Run;
  TCWell& Well = Run.AddWell("A");
  AddStation(Well, Case.DepthP, 90, Case.DistanceP, Case.SeparationP);
  AddStation(Well, Case.DepthC, 90, Case.DistanceC, Case.SeparationC);

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.SidePath), std::string("\r\n\r\n") + Case.FirstRecord + "\r\n" + Case.RecordOfC + "\r\n");
}

// Between: 1050 - 50 = 1000, fraction 0.5, X from 5 to 10 gives 7.5 and radius from 2 to 7 gives
// 4.5. Behind P: (900 - 1000) / 30 is negative and becomes 0. Beyond C: (900 - 1030) / -30 is
// about 4.3 and becomes 1. Tiny step: the tic depth is 0 and the fraction about -1E7, which times
// 8.985E306 would leave the range of a double; held at 0 it gives P. Depth 100.00002 is just above
// 100, the limit under which a later circle has no record.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpolatedSideRecord,
    ::testing::Values(
        // The tic depth 1000 lies half way between 950 and 1050.
        TStepCase{"TicDepthBetweenTheTwo", 950, 100, 60, 1050, 200, 60, "5.000 0.000 2.000 0.00 950.00",
                  "7.500 0.000 4.500 1000.00 1050.00"},
        // The tic depth 900 lies above both: the nearer station, P.
        TStepCase{"TicDepthBehindP", 1000, 100, 60, 1030, 200, 60, "5.000 0.000 2.000 0.00 1000.00",
                  "5.000 0.000 2.000 900.00 1030.00"},
        // Depths falling: the tic depth 900 lies beyond C.
        TStepCase{"TicDepthBeyondC", 1030, 100, 60, 1000, 200, 60, "5.000 0.000 2.000 0.00 1030.00",
                  "10.000 0.000 7.000 900.00 1000.00"},
        // A tiny depth step would make the fraction enormous.
        TStepCase{"TinyDepthStep", 100.00001, 1.797E308, 0, 100.00002, 0, 0, "8.985E306 0.000 8.985E306 0.00 100.00",
                  "8.985E306 0.000 8.985E306 0.00 100.00"}),
    [](const ::testing::TestParamInfo<TStepCase>& Info) { return Info.param.Name; });

// Box texts are copied as they stand: quotes inside a field are neither doubled nor escaped, and a
// comma may occur within one. A reader therefore cannot split these rows at every comma or quote.
TEST(WriteCirFile, HeaderAndSurveyProgramAreWrittenUnchanged) {
  TWriteRun Run;
  Run.Window.SetSurveyProgram("MWD 0-1500\r\nGyro \"GC\", 1500-3000\r\n");
  Run.Window.SetEditText(TControl::EClient, "Quarlex \"North\", Ltd");
  Run.Window.SetEditText(TControl::EWell, "NS7-A12");
  Run.Window.SetEditText(TControl::EField, "North Sea Block 7");
  Run.Window.SetEditText(TControl::ERig, "Rig 4");
  Run.Window.SetEditText(TControl::EMapNum, "M-17");
  Run.Window.SetEditText(TControl::EPlanNum, "P,9");
  Run.Window.SetEditText(TControl::EScale, "25");
  Run.Window.SetEditText(TControl::EFrom, "1500.00");
  Run.Window.SetEditText(TControl::ETo, "3250.50");

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath), "$SurvProg\r\n"
                                    "MWD 0-1500\r\n"
                                    "Gyro \"GC\", 1500-3000\r\n"
                                    "\r\n"
                                    "$Head\r\n"
                                    "\"Quarlex \"North\", Ltd\",\"NS7-A12\",\"North Sea Block 7\",\"Rig 4\"\r\n"
                                    "\"M-17\",\"P,9\"\r\n"
                                    "\"25\",\"2\"\r\n"
                                    "\"1500.00\",\"3250.50\"\r\n");
  // Only the root is in the chain, so the side file holds its one empty line and the CIR file ends
  // after the header.
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n");
}

// Three wells count here, the root included, hence three line breaks.
TEST(WriteCirFile, WellsWithoutStationsAddOnlyEmptySideLines) {
  TWriteRun Run;
  Run.AddWell("A");
  Run.AddWell("B");

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath), StartHead);
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n\r\n");
}

TEST(WriteCirFile, AWellWithStationsAlwaysGetsItsThreeSections) {
  TWriteRun Run;
  Run.AddWell("A");
  // Distance 400 is past the trace limit of 320 and separation 400 past the circle limit of 330,
  // so all three lists stay empty, yet the sections are written with a count of 0.
  AddStation(Run.AddWell("B"), 1000, 90, 400, 400);
  // The root gets its station last but is written first, since output follows the chain. Its empty
  // name gives "1,\"\"".
  AddStation(*Run.Chain.Root(), 1000, 90, 100, 60);

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath),
            StartHead + OneStationBlock("", "1000.000000") + "$Circle\r\n0,\"All Circles\"\r\n$Well\r\n0,\"B\"\r\n$Tics\r\n0\r\n");
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n5.000 0.000 2.000 0.00 1000.00\r\n\r\n\r\n");
}

// 12345.6 has five digits before the point, one more than the four significant digits allowed, so
// it becomes 1.235E4 in both files. 1000 has four and keeps the fixed form.
TEST(WriteCirFile, LargeDepthsTakeTheExponentForm) {
  TWriteRun Run;
  AddStation(Run.AddWell("A"), 12345.6, 90, 100, 60);

  EXPECT_EQ(Run.Write(), 1);

  EXPECT_EQ(ReadBytes(Run.CirPath), StartHead + OneStationBlock("A", "1.235E4"));
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n5.000 0.000 2.000 0.00 1.235E4\r\n");
}

// No message and no exception, just the return value 0. The side file is not written either,
// though its path is set.
TEST(WriteCirFile, AnEmptyOutputPathWritesNothing) {
  TWriteRun Run;
  AddStation(Run.AddWell("A"), 1000, 90, 100, 60);
  Run.Window.SetEditText(TControl::eDXFFile, "");

  EXPECT_EQ(Run.Write(), 0);

  EXPECT_THAT(Run.Window.Events, ElementsAre("status0: Status: Writing CIR File"));
  EXPECT_EQ(Run.Form.PlotScale, 20.0);
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.txt");
}

// The second run must replace both files, not append to them, and must read the boxes again, which
// the changed client shows.
TEST(WriteCirFile, EachWriteStartsAfresh) {
  TWriteRun Run;
  AddStation(Run.AddWell("A"), 1000, 90, 100, 60);
  ASSERT_EQ(Run.Write(), 1);
  Run.Window.SetEditText(TControl::EClient, "Second");

  EXPECT_EQ(Run.Write(), 1);

  std::string Head = StartHead;
  // The 7 is the length of "Quarlex"; the rest of the header stays as it was.
  Head.replace(Head.find("Quarlex"), 7, "Second");
  EXPECT_EQ(ReadBytes(Run.CirPath), Head + OneStationBlock("A", "1000.000000"));
  EXPECT_EQ(ReadBytes(Run.SidePath), "\r\n\r\n5.000 0.000 2.000 0.00 1000.00\r\n");
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "report.bla report.cir report.txt");
}

struct TClashCase {
  const char* Name;
  // The three names are relative to the test's folder. Some spell one file in two ways, so
  // comparing the path texts alone would miss the clash.
  const char* ReportName;
  const char* CirName;
  const char* SideName;
  const char* Message;  // followed by the path it names

  friend void PrintTo(const TClashCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class OutputClash : public ::testing::TestWithParam<TClashCase> {};

TEST_P(OutputClash, IsRefusedBeforeAnythingIsWritten) {
  const TClashCase& Case = GetParam();
  TWriteRun Run;
  const std::string ReportPath = Run.Dir / Case.ReportName;
  WriteBytes(ReportPath, "the report");
  // The folder has to exist for a path such as sub/../report.txt to lead back to the report.
  std::filesystem::create_directory(Run.Dir / "sub");
  Run.Window.SetEditText(TControl::eRondFile, ReportPath);
  Run.Window.SetEditText(TControl::eDXFFile, Run.Dir / Case.CirName);
  Run.Form.SideFile.Assign(Run.Dir / Case.SideName);
  AddStation(Run.AddWell("A"), 1000, 90, 100, 60);
  // Taken after the set-up and before the write, so that any file the refused write leaves shows
  // as a difference.
  const std::string Before = ListFolder(Run.Dir.Path());

  EXPECT_EQ(Run.Write(), 0);

  // The message names the output at fault as the case spells it: the side file when that would hit
  // the report, otherwise the CIR file, also when the two outputs are the same.
  const std::string Named = std::string(Case.Message) == "The side file would overwrite the report: "
                                ? Run.Dir / Case.SideName
                                : Run.Dir / Case.CirName;
  EXPECT_THAT(Run.Window.Events,
              ElementsAre("status0: Status: Writing CIR File", "message: " + std::string(Case.Message) + Named));
  EXPECT_EQ(ReadBytes(ReportPath), "the report");
  EXPECT_EQ(ListFolder(Run.Dir.Path()), Before);
}

// In the last two cases the shared file does not exist yet, so the clash has to be found from the
// paths and not by looking up a file.
INSTANTIATE_TEST_SUITE_P(
    Paths, OutputClash,
    ::testing::Values(
        TClashCase{"CirIsTheReport", "report.txt", "report.txt", "report.bla", "The CIR file would overwrite the report: "},
        TClashCase{"CirIsTheReportSpelledOtherwise", "report.txt", "sub/../report.txt", "report.bla",
                   "The CIR file would overwrite the report: "},
        TClashCase{"SideIsTheReport", "plan.bla", "plan.cir", "plan.bla", "The side file would overwrite the report: "},
        TClashCase{"CirIsTheSideFile", "report.txt", "report.bla", "report.bla",
                   "The CIR file and the side file are the same file: "},
        TClashCase{"CirIsTheSideFileSpelledOtherwise", "report.txt", "./sub/x.bla", "sub/x.bla",
                   "The CIR file and the side file are the same file: "}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TFailureCase {
  const char* Name;
  const char* CirName;
  const char* SideName;
  const char* Message;

  friend void PrintTo(const TFailureCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FailedWrite : public ::testing::TestWithParam<TFailureCase> {};

// Both outputs count as one unit: if either fails, neither earlier file may change, and both file
// variables must be closed although an exception leaves WriteCirFile.
TEST_P(FailedWrite, LeavesEarlierFilesAndNoTemporary) {
  const TFailureCase& Case = GetParam();
  TWriteRun Run;
  WriteBytes(Run.CirPath, "earlier cir");
  WriteBytes(Run.SidePath, "earlier side");
  // A folder under the CIR file's name cannot be replaced by a file, which makes the write fail
  // even though the parent folder exists.
  std::filesystem::create_directory(Run.Dir / "folder.cir");
  Run.Window.SetEditText(TControl::eDXFFile, Run.Dir / Case.CirName);
  Run.Form.SideFile.Assign(Run.Dir / Case.SideName);
  AddStation(Run.AddWell("A"), 1000, 90, 100, 60);

  // ThrowsMessage calls what it is given, so the write is wrapped in a lambda. StrEq demands the
  // whole message, not a part of it.
  EXPECT_THAT([&] { Run.Write(); }, ThrowsMessage<EInOutError>(StrEq(Case.Message)));

  EXPECT_EQ(ReadBytes(Run.CirPath), "earlier cir");
  EXPECT_EQ(ReadBytes(Run.SidePath), "earlier side");
  EXPECT_EQ(ListFolder(Run.Dir.Path()), "folder.cir report.bla report.cir report.txt");
  // A temporary could also have landed inside the folder, where the listing above would not show
  // it.
  EXPECT_EQ(ListFolder(Run.Dir / "folder.cir"), "");
  EXPECT_EQ(Run.Window.GetStatusText(StatusPanelStage), "Status: Writing CIR File");
  EXPECT_EQ(Run.Form.CirFile.Mode(), TFileMode::Closed);
  EXPECT_EQ(Run.Form.SideFile.Mode(), TFileMode::Closed);
}

// In SideFolderMissing the CIR path is good, and still the earlier CIR file must survive. The new
// one may therefore not take its place before the side file is known to open.
INSTANTIATE_TEST_SUITE_P(
    Outputs, FailedWrite,
    ::testing::Values(TFailureCase{"CirFolderMissing", "missing/report.cir", "report.bla", "Invalid filename"},
                      TFailureCase{"SideFolderMissing", "report.cir", "missing/report.bla", "Invalid filename"},
                      TFailureCase{"CirIsAFolder", "folder.cir", "report.bla", "File access denied"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
