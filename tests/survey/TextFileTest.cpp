// The text file: the line rule, the end test, the states and the input/output errors.
#include "survey/TextFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/SystemFiles.h"
#include "support/TempDir.h"
#include "survey/Errors.h"

namespace {

// Reads lines (and the end test after each) until the end test holds, plus two reads past the end.
struct TReadResult {
  std::vector<std::string> Lines;
  // Kept apart from Lines so that a row can show that reading past the end gives empty lines and
  // raises no error.
  std::vector<std::string> PastEnd;
};

TReadResult ReadAll(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  TReadResult Result;
  TReportLine Line;
  // The cap ends the loop should the end test never hold, so that such a failure shows as wrong
  // lines and not as a test that hangs.
  while (!File.Eof() && Result.Lines.size() < 1000000) {
    File.ReadLine(Line);
    // Copied into a string of its own, since the same Line is filled again by the next read.
    Result.Lines.emplace_back(Line.View());
  }
  for (int i = 0; i < 2; ++i) {
    File.ReadLine(Line);
    Result.PastEnd.emplace_back(Line.View());
  }
  File.Close();
  return Result;
}

struct TLineRow {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Lines;

  // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
  // bytes, which hold control characters and NULs.
  friend void PrintTo(const TLineRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

// Both must stand above LineRows: globals of one file are initialised in the order they are
// written, and the rows are built from these strings.
const std::string Long200(200, 'x');
const std::string Long130(130, 'y');

// A CR ends a line and takes an LF right behind it along, so "ab\r\r\ncd" gives ab, an empty line
// and cd. Characters past the 130th are skipped up to the line end, and a Ctrl-Z among them still
// ends the input. The literal is split after \x1a because the hex escape would otherwise swallow
// the e and f that follow. The row with a NUL gives its length, as a plain literal would stop
// there.
const TLineRow LineRows[] = {
    {"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
    {"CrOnly", "ab\rcd\r", {"ab", "cd"}},
    {"LfOnlyIsOneLine", "ab\ncd\nef\n", {"ab\ncd\nef\n"}},
    {"LastLineWithoutEnd", "ab\r\ncd", {"ab", "cd"}},
    {"TwoLineEndsGiveOneMoreEmptyLine", "ab\r\n\r\n", {"ab", ""}},
    {"Empty", "", {}},
    {"BlanksAreCharacters", "  \r\n", {"  "}},
    {"LongLineCutAt130", Long200 + "\r\nnext\r\n", {Long200.substr(0, 130), "next"}},
    {"Exactly130IsWhole", Long130 + "\r\nnext\r\n", {Long130, "next"}},
    {"CtrlZMidLineEndsInput", "ab\r\ncd\x1a" "ef\r\ngh\r\n", {"ab", "cd"}},
    {"CtrlZInSkippedTail", Long200 + "\x1a" "more\r\n", {Long200.substr(0, 130)}},
    {"ByteOrderMarkIsText", "\xEF\xBB\xBFhead\r\n", {"\xEF\xBB\xBFhead"}},
    {"CrThenOtherCharacterStartsNextLine", "ab\rX\r\n", {"ab", "X"}},
    {"CrCrLf", "ab\r\r\ncd", {"ab", "", "cd"}},
    {"TabsAndNulsAreOrdinary", std::string("a\tb\0c\r\n", 7), {std::string("a\tb\0c", 5)}},
};

class LineRule : public ::testing::TestWithParam<TLineRow> {};

TEST_P(LineRule, ReadsTheLinesThenEmptyLines) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", GetParam().Bytes);
  const TReadResult Result = ReadAll(Dir / "report.txt");
  EXPECT_EQ(Result.Lines, GetParam().Lines);
  EXPECT_EQ(Result.PastEnd, (std::vector<std::string>{"", ""}));
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, LineRule, ::testing::ValuesIn(LineRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LineRuleTest, CrossesBufferBoundaries) {
  // Lines of every length around the 64 KiB block, with the CR LF split across blocks.
  std::string Bytes;
  std::vector<std::string> Expected;
  // Lengths run from 0 to 139 and start over, so those from 131 on are also cut to 130. A round of
  // 140 lines takes 10010 bytes; 200000 bytes are about twenty rounds and reach past three blocks
  // of 65536.
  for (int i = 0; Bytes.size() < 200000; ++i) {
    std::string Text(static_cast<std::size_t>(i % 140), static_cast<char>('a' + i % 26));
    Bytes += Text + "\r\n";
    Expected.push_back(Text.substr(0, 130));
  }
  TTempDir Dir;
  WriteBytes(Dir / "big.txt", Bytes);
  EXPECT_EQ(ReadAll(Dir / "big.txt").Lines, Expected);
}

TEST(LineRuleTest, FileShorterThanTheLinesReadGivesEmptyLines) {
  TTempDir Dir;
  WriteBytes(Dir / "short.txt", "one\r\n");
  TTextFile File;
  File.Assign(Dir / "short.txt");
  File.Reset();
  TReportLine Line;
  std::vector<std::string> Lines;
  // Reads without asking for the end first, as a caller that expects a fixed number of heading
  // lines would. The four reads after the only line give empty lines.
  for (int i = 0; i < 5; ++i) {
    File.ReadLine(Line);
    Lines.emplace_back(Line.View());
  }
  EXPECT_EQ(Lines, (std::vector<std::string>{"one", "", "", "", ""}));
  EXPECT_TRUE(File.Eof());
}

// Gives the text the error box would show. An action that raises nothing gives "no error", which
// matches no expected message; an exception of another type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const EInOutError& Error) {
    return ErrorBoxText(Error.what());
  }
  return "no error";
}

TEST(TextFileErrors, NameTheFailure) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", "x\r\n");
  // One object serves all cases, so a case must not leave it open for the next.
  TTextFile File;
  struct TCase {
    const char* Name;
    std::function<void()> Action;
    const char* Message;
  } Cases[] = {
      {"missing file", [&] { File.Assign(Dir / "missing.txt"); File.Reset(); }, "File not found."},
      {"missing folder", [&] { File.Assign(Dir / "nowhere/missing.txt"); File.Reset(); }, "Invalid filename."},
      {"file used as folder", [&] { File.Assign(Dir / "report.txt/x.txt"); File.Reset(); }, "Invalid filename."},
      {"folder as report", [&] { File.Assign(Dir.Path()); File.Reset(); }, "File access denied."},
      {"output into missing folder", [&] { File.Assign(Dir / "nowhere/out.cir"); File.Rewrite(); }, "Invalid filename."},
      {"output onto a folder", [&] { File.Assign(Dir.Path()); File.Rewrite(); }, "File access denied."},
      {"close unopened", [&] { File.Assign(Dir / "report.txt"); File.Close(); }, "I/O error 103."},
      {"read unopened", [&] { TReportLine Line; File.Assign(Dir / "report.txt"); File.ReadLine(Line); }, "I/O error 104."},
      {"end test unopened", [&] { File.Assign(Dir / "report.txt"); File.Eof(); }, "I/O error 104."},
      {"write unopened", [&] { File.Assign(Dir / "out.cir"); File.Write("x"); }, "I/O error 105."},
      {"write to input", [&] { File.Assign(Dir / "report.txt"); File.Reset(); File.WriteLn(); }, "I/O error 105."},
      {"read from output", [&] { TReportLine Line; File.Assign(Dir / "o.cir"); File.Rewrite(); File.ReadLine(Line); },
       "I/O error 104."},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(ErrorOf(Case.Action), Case.Message) << Case.Name;
    // A refused call leaves the mode as it was: a failed open stays closed, while a write to an
    // input or a read from an output leaves the file open in its own direction.
    EXPECT_EQ(File.Mode(), Case.Name == std::string("write to input")  ? TFileMode::Input
                           : Case.Name == std::string("read from output") ? TFileMode::Output
                                                                          : TFileMode::Closed)
        << Case.Name;
    // Closes what a case left open and drops the unfinished o.cir. Without this the listing below
    // would show more than report.txt.
    File.Discard();
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "report.txt");
}

TEST(TextFileOutput, ReachesItsNameOnlyWhenCommitted) {
  TTempDir Dir;
  WriteBytes(Dir / "out.cir", "earlier good output");
  TTextFile File;
  File.Assign(Dir / "out.cir");
  File.Rewrite();
  File.Write("abc");
  File.Write(',');
  File.WriteInteger(-42);
  File.WriteLn();
  File.Close();
  // Close alone does not touch the earlier file; the new text takes the name at Commit.
  EXPECT_EQ(ReadBytes(Dir / "out.cir"), "earlier good output");
  File.Commit();
  EXPECT_EQ(ReadBytes(Dir / "out.cir"), "abc,-42\r\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "out.cir");
}

TEST(TextFileOutput, DiscardedOutputLeavesNoTraceAndTheOldFileIntact) {
  TTempDir Dir;
  WriteBytes(Dir / "out.cir", "earlier good output");
  {
    // The inner scope ends with neither Close nor Commit, so it is the destructor that has to
    // throw the output away.
    TTextFile File;
    File.Assign(Dir / "out.cir");
    File.Rewrite();
    File.Write(std::string(200000, 'z'));
  }
  EXPECT_EQ(ReadBytes(Dir / "out.cir"), "earlier good output");
  EXPECT_EQ(ListFolder(Dir.Path()), "out.cir");
}

TEST(TextFileOutput, OpeningAnOpenFileClosesItFirst) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", "first\r\n");
  TTextFile File;
  File.Assign(Dir / "a.txt");
  File.Reset();
  // Opens again without a Close between. The read below starts at the first line, and one Close is
  // enough: the second one finds nothing open and raises 103.
  File.Reset();
  TReportLine Line;
  File.ReadLine(Line);
  EXPECT_EQ(Line.View(), "first");
  File.Close();
  EXPECT_EQ(ErrorOf([&] { File.Close(); }), "I/O error 103.");
}

}  // namespace

namespace {

// A pipe with no writer would hold the open up, and a device never ends: neither is a report.
TEST(TextFileErrors, OnlyRegularFilesOpenForReading) {
  TTempDir Dir;
  for (const std::string& Path : NonRegularFiles(Dir.Path())) {
    // A new object for each path, so the closed mode checked below is that of this failed open
    // alone.
    TTextFile File;
    File.Assign(Path);
    EXPECT_EQ(ErrorOf([&] { File.Reset(); }), "File access denied.") << Path;
    EXPECT_EQ(File.Mode(), TFileMode::Closed);
  }
}

}  // namespace
