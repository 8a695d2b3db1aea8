// The fault table: bad reports and failing file operations, each converted end to end twice,
// through kestovar-convert and through the actions on the fake window. Every case ends with its
// exact messages and outcome, leaves the report byte-identical and no temporary or partial file
// behind, and a failed conversion leaves the earlier outputs of the same names as they were.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "convert/Actions.h"
#include "support/ChildProcess.h"
#include "support/FakeWindow.h"
#include "support/LineEnds.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "survey/Errors.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* EarlierCir = "an earlier CIR file\r\n";
constexpr const char* EarlierSide = "an earlier side file\r\n";

constexpr const char* Converted = "Status: Good Stuff, too";
constexpr const char* Writing = "Status: Writing CIR File";
constexpr const char* Parsing = "Status: Parsing Compass Gyrel Report";
constexpr const char* InputFailed = "Status: Input File dunna bad, bad thing!";
constexpr const char* InputNotFound = "Input File not found. Please try again.";
constexpr const char* NoWellpath = "No wellpath was found in the report, so the CIR file holds no well.";

// A report without wellpaths converts to the header block alone, its boxes left empty by the picker.
const std::string EmptyReportCir =
    "$SurvProg\r\n\r\n$Head\r\n\"Quarlex\",\"\",\"\",\"myRig\"\r\n\"xxM-xxx\",\"x\"\r\n\"20\",\"2\"\r\n\"\",\"\"\r\n";
// The side file of the root well alone: its one empty line.
const std::string RootOnlySide = "\r\n";

std::string OneWellReport(const std::vector<std::string>& Rows) {
  return ReportText({"  Survey program: MWD 0-3250"}, WellpathBlock("A", Rows));
}

std::string ReportWithRow(const TRowFields& Fields) { return OneWellReport({DataRow(Fields)}); }

// Enough stations that the CIR file outgrows the write buffer, and so the file-size limit, mid-write.
std::string LongReport() { return OneWellReport(std::vector<std::string>(1000, DataRow({}))); }

// Bytes of every value but Ctrl-Z, which would end the report at once, carriage returns among them.
std::string BinaryJunk() {
  std::string Junk(64 * 1024, '\0');
  uint32_t State = 20240611;
  for (char& Byte : Junk) {
    do {
      State = State * 1664525u + 1013904223u;
      Byte = static_cast<char>(State >> 24);
    } while (Byte == '\x1a');
  }
  return Junk;
}

void WriteReport(const TTempDir& Dir, const std::string& Text) { WriteBytes(Dir / "r.txt", Text); }

void MakeFolder(const std::string& Path, mode_t Mode) {
  ASSERT_EQ(mkdir(Path.c_str(), Mode), 0) << Path;
  ASSERT_EQ(chmod(Path.c_str(), Mode), 0) << Path;
}

struct TFaultCase {
  const char* Name;
  // Puts the report r.txt (or what stands in its place) and whatever else the case needs into the
  // folder; the earlier r.cir and r.bla are there already.
  void (*Arrange)(const TTempDir& Dir);
  // The CIR file's path inside the folder; empty: r.cir, which the picker proposes.
  std::string Output{};
  TChildLimit Limit = TChildLimit::None;
  bool RemoveReportAfterPick = false;
  // The message boxes and then the error box, as the user reads them.
  std::vector<std::string> Messages{};
  // kestovar-convert's line for the error box where it says where: the output file or the line.
  std::string CommandError{};
  int ExitStatus = 1;
  // Status panel 0 when the action has ended.
  std::string FinalStatus{};
  // The CIR file of a conversion that ends well; empty where only its line ends are checked.
  std::string ConvertedCir{};
};

void PrintTo(const TFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TFaultCase FaultCases[] = {
    {.Name = "OutputFolderMissing",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({})); },
     .Output = "missing/r.cir",
     .Messages = {"Invalid filename."},
     .CommandError = "r.txt: missing/r.cir: Invalid filename. (there is no folder missing/)",
     .FinalStatus = Writing},
    // Root may write anywhere: the conversion runs as an unprivileged user, who can read the report.
    {.Name = "OutputFolderReadOnly",
     .Arrange =
         [](const TTempDir& Dir) {
           WriteReport(Dir, ReportWithRow({}));
           ASSERT_EQ(chmod(Dir.Path().c_str(), 0755), 0);
           MakeFolder(Dir / "ro", 0555);
         },
     .Output = "ro/r.cir",
     .Limit = TChildLimit::Unprivileged,
     .Messages = {"File access denied."},
     .CommandError = "r.txt: ro/r.cir: File access denied. (you may not write in the folder ro/: choose another "
                     "folder and convert again)",
     .FinalStatus = Writing},
    {.Name = "OutputIsAFolder",
     .Arrange =
         [](const TTempDir& Dir) {
           WriteReport(Dir, ReportWithRow({}));
           MakeFolder(Dir / "map.cir", 0755);
         },
     .Output = "map.cir",
     .Messages = {"File access denied."},
     .CommandError = "r.txt: map.cir: File access denied.",
     .FinalStatus = Writing},
    // The write fails with EFBIG (27) once the CIR file reaches the limit.
    {.Name = "DiskFillsDuringTheWrite",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, LongReport()); },
     .Limit = TChildLimit::FileSize,
     .Messages = {"I/O error 27."},
     .CommandError = "r.txt: r.cir: I/O error 27.",
     .FinalStatus = Writing},
    // A disk of its own that the CIR file outgrows: ENOSPC (28).
    {.Name = "DiskFullDuringTheWrite",
     .Arrange =
         [](const TTempDir& Dir) {
           WriteReport(Dir, LongReport());
           MakeFolder(Dir / "full", 0755);
         },
     .Output = "full/r.cir",
     .Limit = TChildLimit::FullDisk,
     .Messages = {"I/O error 28."},
     .CommandError = "r.txt: full/r.cir: I/O error 28. (the disk is full: free some space and convert again)",
     .FinalStatus = Writing},
    // kestovar-convert picks and converts in one go, so there the report is gone before both.
    {.Name = "ReportRemovedBetweenPickAndConvert",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({})); },
     .RemoveReportAfterPick = true,
     .Messages = {InputNotFound},
     .FinalStatus = InputFailed},
    // The window says what it was designed to say; the command line says why.
    {.Name = "ReportIsAFolder",
     .Arrange = [](const TTempDir& Dir) { MakeFolder(Dir / "r.txt", 0755); },
     .Messages = {InputNotFound},
     .CommandError = "r.txt: Input File not found. Please try again. (r.txt is a folder)",
     .FinalStatus = InputFailed},
    {.Name = "ReportOfZeroBytes",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ""); },
     .Messages = {NoWellpath},
     .ExitStatus = 3,
     .FinalStatus = Converted,
     .ConvertedCir = EmptyReportCir},
    {.Name = "ReportOfOnlyCtrlZ",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, "\x1a"); },
     .Messages = {NoWellpath},
     .ExitStatus = 3,
     .FinalStatus = Converted,
     .ConvertedCir = EmptyReportCir},
    {.Name = "ReportOfOneTenMegabyteLine",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, std::string(10 * 1024 * 1024, 'x') + "\r\n"); },
     .Messages = {NoWellpath},
     .ExitStatus = 3,
     .FinalStatus = Converted,
     .ConvertedCir = EmptyReportCir},
    {.Name = "ReportOfBinaryJunk",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, BinaryJunk()); },
     .Messages = {NoWellpath},
     .ExitStatus = 3,
     .FinalStatus = Converted},
    // The rows are read; the tic depth of the writer cannot hold the depth.
    {.Name = "DepthTooLargeForTheTicDepth",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({.RefDepth = "1e300"})); },
     .Messages = {"Invalid floating point operation."},
     .FinalStatus = Writing},
    {.Name = "SeparationNan",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({.Separation = "nan"})); },
     .Messages = {"Invalid variant type conversion."},
     .CommandError = "r.txt:26: Invalid variant type conversion. (columns 98-107: \"nan\")",
     .FinalStatus = Parsing},
    {.Name = "SeparationWithALetter",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({.Separation = "12.3x"})); },
     .Messages = {"Invalid variant type conversion."},
     .CommandError = "r.txt:26: Invalid variant type conversion. (columns 98-107: \"12.3x\")",
     .FinalStatus = Parsing},
    {.Name = "SeparationInf",
     .Arrange = [](const TTempDir& Dir) { WriteReport(Dir, ReportWithRow({.Separation = "inf"})); },
     .Messages = {"Invalid variant type conversion."},
     .CommandError = "r.txt:26: Invalid variant type conversion. (columns 98-107: \"inf\")",
     .FinalStatus = Parsing},
};

// Every entry under Folder, by its path inside it: a file's bytes, or a mark for a folder.
using TTree = std::map<std::string, std::string>;

TTree Snapshot(const std::string& Folder) {
  TTree Tree;
  for (const auto& Entry : fs::recursive_directory_iterator(Folder))
    Tree[fs::relative(Entry.path(), Folder).string()] =
        Entry.is_directory() ? std::string("<folder>") : ReadBytes(Entry.path().string());
  return Tree;
}

std::string Names(const TTree& Tree) {
  std::string Listing;
  for (const auto& Entry : Tree)
    Listing += Entry.first + " ";
  return Listing;
}

std::string MessageLines(const std::string& Prefix, const std::vector<std::string>& Messages) {
  std::string Lines;
  for (const std::string& Message : Messages)
    Lines += Prefix + Message + "\n";
  return Lines;
}

class FaultTable : public ::testing::TestWithParam<TFaultCase> {
protected:
  void SetUp() override {
    WriteBytes(Dir / "r.cir", EarlierCir);
    WriteBytes(Dir / "r.bla", EarlierSide);
    GetParam().Arrange(Dir);
    Before = Snapshot(Dir.Path());
  }

  // The report is as it was (or gone, where the case removes it); nothing was added; a failed
  // conversion changed nothing, and one that ended well replaced both outputs whole.
  void ExpectFilesAfterwards() const {
    const TFaultCase& Case = GetParam();
    TTree Expected = Before;
    if (Case.RemoveReportAfterPick)
      Expected.erase("r.txt");
    const TTree After = Snapshot(Dir.Path());
    // 0 and 3 (no wellpath) both mean converted.
    if (Case.ExitStatus == 0 || Case.ExitStatus == 3) {
      const std::string Cir = After.count("r.cir") ? After.at("r.cir") : "";
      EXPECT_EQ(Cir.rfind("$SurvProg\r\n", 0), 0u);
      EXPECT_TRUE(LinesEndWithCrLf(Cir));
      if (!Case.ConvertedCir.empty()) {
        EXPECT_EQ(Cir, Case.ConvertedCir);
      }
      Expected["r.cir"] = Cir;
      Expected["r.bla"] = RootOnlySide;
    }
    EXPECT_EQ(Names(After), Names(Expected));
    for (const auto& [Name, Content] : Expected)
      EXPECT_TRUE(!After.count(Name) || After.at(Name) == Content) << Name << " is not as it should be";
  }

  TTempDir Dir;
  TTree Before;
};

TEST_P(FaultTable, ThroughKestovarConvert) {
  const TFaultCase& Case = GetParam();
  std::vector<std::string> Arguments;
  if (!Case.Output.empty())
    Arguments = {"-o", Case.Output};
  Arguments.push_back("r.txt");
  if (Case.RemoveReportAfterPick) {
    ASSERT_EQ(std::remove((Dir / "r.txt").c_str()), 0);
  }

  const TChildResult Run = RunProgram(Case.Limit, Dir.Path(), KESTOVAR_CONVERT, Arguments);
  if (!Run.LimitApplied)
    GTEST_SKIP() << Run.Output;
  EXPECT_EQ(Run.ExitStatus, Case.ExitStatus);
  std::string Expected = MessageLines("r.txt: ", Case.Messages);
  if (!Case.CommandError.empty())
    Expected = MessageLines("r.txt: ", {Case.Messages.begin(), Case.Messages.end() - 1}) + Case.CommandError + "\n";
  EXPECT_EQ(Run.Output, Expected);
  ExpectFilesAfterwards();
}

TEST_P(FaultTable, ThroughTheFakeWindow) {
  const TFaultCase& Case = GetParam();
  const std::string Report = Dir / "r.txt";
  // The child writes panel 0's last text, then every message and the error box, one a line.
  const TChildResult Run = RunInChild(Case.Limit, [&](int OutputFd) {
    // As kestovar-convert does: a file-size limit ends the write with an error, not the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TFakeWindow Window;
    TFormState Form(Window);
    Window.DialogAnswers.push_back(Report);
    std::string ErrorBox;
    try {
      SBRondFileClick(Form);
      if (!Case.Output.empty())
        Window.SetEditText(TControl::eDXFFile, Dir / Case.Output);
      if (Case.RemoveReportAfterPick)
        std::remove(Report.c_str());
      BBConvertClick(Form);
    } catch (const EKestovarError& Error) {
      ErrorBox = ErrorBoxText(Error.what());
    }
    std::vector<std::string> Shown = Window.EventsOf("message: ");
    if (!ErrorBox.empty())
      Shown.push_back(ErrorBox);
    const std::string Outcome = Window.GetStatusText(StatusPanelStage) + "\n" + MessageLines("", Shown);
    return write(OutputFd, Outcome.data(), Outcome.size()) == static_cast<ssize_t>(Outcome.size()) ? 0 : 1;
  }, Dir.Path());
  if (!Run.LimitApplied)
    GTEST_SKIP() << Run.Output;
  EXPECT_EQ(Run.ExitStatus, 0);
  EXPECT_EQ(Run.Output, Case.FinalStatus + "\n" + MessageLines("", Case.Messages));
  ExpectFilesAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultTable, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<TFaultCase>& Info) { return Info.param.Name; });

}  // namespace
