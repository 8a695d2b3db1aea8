// Reports in which no wellpath block is found: the conversion still writes both files, then says
// that the CIR file holds no well, with a hint when line-feed line ends hid the report's lines.
// Each case runs through the fake window, through kestovar-convert and through kestovar-map, which
// converts in memory and draws an empty map that says why; both commands exit with 3.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "convert/Actions.h"
#include "support/FakeWindow.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using ::testing::ElementsAre;

namespace {

constexpr const char* NoWell = "No wellpath was found in the report, so the CIR file holds no well.";
constexpr const char* NoWellLineFeeds = "No wellpath was found in the report, so the CIR file holds no well. Its "
                                        "lines end in a line feed alone; save it with CR LF line ends.";

std::string ExampleReport() { return ReadBytes(std::string(KESTOVAR_SOURCE_DIR) + "/examples/np04-tc-report.txt"); }

std::string WithLineFeedsOnly(const std::string& Text) {
  std::string Result;
  for (const char c : Text)
    if (c != '\r')
      Result += c;
  return Result;
}

// The report as a UTF-16 editor saves it: a byte-order mark, then each byte followed by a zero.
std::string AsUtf16(const std::string& Text) {
  std::string Result = "\xFF\xFE";
  for (const char c : Text) {
    Result += c;
    Result += '\0';
  }
  return Result;
}

struct TNoWellCase {
  const char* Name;
  std::string (*Report)();
  const char* Message;
};

void PrintTo(const TNoWellCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TNoWellCase Cases[] = {
    {"ExampleWithLineFeedsOnly", [] { return WithLineFeedsOnly(ExampleReport()); }, NoWellLineFeeds},
    {"ReadmeRenamed", [] { return std::string("# Notes\n\nNothing to see here.\n"); }, NoWellLineFeeds},
    // What lies behind a Ctrl-Z is not part of the report.
    {"LineFeedsThenCarriageReturnsBehindCtrlZ", [] { return std::string("a\nb\n\x1a\r\n"); }, NoWellLineFeeds},
    {"Empty", [] { return std::string(); }, NoWell},
    {"CtrlZOnly", [] { return std::string("\x1a"); }, NoWell},
    {"Junk", [] { return std::string("\x01\xff\r\x80\n\x00\xfe", 7); }, NoWell},
    {"ExampleInUtf16", [] { return AsUtf16(ExampleReport()); }, NoWell},
};

class NoWellpath : public ::testing::TestWithParam<TNoWellCase> {
protected:
  void SetUp() override { WriteBytes(Dir / "r.txt", GetParam().Report()); }

  TTempDir Dir;
};

TEST_P(NoWellpath, ThroughTheFakeWindow) {
  TFakeWindow Window;
  TFormState Form(Window);
  Window.SetEditText(TControl::eRondFile, Dir / "r.txt");
  Window.SetEditText(TControl::eDXFFile, Dir / "r.cir");

  BBConvertClick(Form);

  EXPECT_THAT(Window.Events,
              ElementsAre("status0: Status: Starting...", "status1: ", "status0: Status: Reading Gyrel Report",
                          "status0: Status: Parsing Compass Gyrel Report", "status0: Status: Good Stuff",
                          "status0: Status: Writing CIR File", "status0: Status: Good Stuff, too",
                          std::string("message: ") + GetParam().Message));
  EXPECT_EQ(ListFolder(Dir.Path()), "r.bla r.cir r.txt");
  EXPECT_EQ(ReadBytes(Dir / "r.bla"), "\r\n");
}

TEST_P(NoWellpath, ThroughKestovarConvert) {
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"r.txt"});

  EXPECT_EQ(Run.Status, 3);
  EXPECT_EQ(Run.Stderr, std::string("r.txt: ") + GetParam().Message + "\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "r.bla r.cir r.txt");
}

TEST_P(NoWellpath, ThroughKestovarMap) {
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"r.txt", "-o", "map.svg"});

  EXPECT_EQ(Run.Status, 3);
  EXPECT_EQ(Run.Stderr, std::string("r.txt: ") + GetParam().Message + "\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "map.svg r.txt");
  EXPECT_THAT(ReadBytes(Dir / "map.svg"), ::testing::HasSubstr(">No wellpath was found.</text>"));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoWellpath, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TNoWellCase>& Info) { return Info.param.Name; });

}  // namespace
