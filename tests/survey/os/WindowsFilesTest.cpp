// The text file and the path questions on Windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "support/SystemFiles.h"
#include "support/TempDir.h"
#include "support/WindowsHeldFile.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/OsError.h"
#include "survey/TextFile.h"
#include "survey/os/Os.h"

namespace {

// UTF-8 to UTF-16 for the Windows calls made by the tests themselves. The first call only
// measures. A length of -1 makes Windows count the terminating NUL too, so "a.c" gives 4, and the
// last character is taken off again at the end.
std::wstring Wide(const std::string& Path) {
  const int Count = MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, nullptr, 0);
  std::wstring Text(static_cast<std::size_t>(Count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, Text.data(), Count);
  Text.pop_back();
  return Text;
}

std::string Backslashed(std::string Path) {
  for (char& Character : Path)
    if (Character == '/')
      Character = '\\';
  return Path;
}

// The error an action raises: its number and the error box's text after Convert.
std::pair<int, std::string> FailureOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const EInOutError& Error) {
    return {Error.Code(), ErrorBoxText(Error, "convert")};
  }
  // 0 stands for no failure, so a row that expects an error cannot match an action that went
  // through.
  return {0, "no error"};
}

// Puts a bar after each line, so that the number of lines and any empty ones show in one string:
// "a\r\nb\r\n" gives "a|b|", and a last line without an end gets its bar as well. Errors from the
// open pass to the caller, which FailureOf relies on.
std::string ReadAll(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  std::string Text;
  TReportLine Line;
  while (!File.Eof()) {
    File.ReadLine(Line);
    Text += std::string(Line.View()) + "|";
  }
  File.Close();
  return Text;
}

// The whole way of an output: written, closed, and only then committed to its name. The text goes
// out as given, so callers supply their own CR LF.
void WriteOutput(const std::string& Path, std::string_view Text) {
  TTextFile File;
  File.Assign(Path);
  File.Rewrite();
  File.Write(Text);
  File.Close();
  File.Commit();
}

TEST(WindowsFiles, ErrorNumbersTwoThreeAndFive) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", "x\r\n");
  WriteBytes(Dir / "locked.cir", "old");
  // Asserted, because without the attribute the read-only row would find an ordinary file that can
  // be written.
  ASSERT_TRUE(SetFileAttributesW(Wide(Dir / "locked.cir").c_str(), FILE_ATTRIBUTE_READONLY));
  TTextFile File;
  struct TCase {
    const char* Name;
    std::function<void()> Action;
    int Code;
    const char* Message;
  } Cases[] = {
    {"missing file", [&] { File.Assign(Dir / "missing.txt"); File.Reset(); }, 2, "File not found."},
    {"missing folder", [&] { File.Assign(Dir / "nowhere\\missing.txt"); File.Reset(); }, 3, "Invalid filename."},
    {"output into a missing folder", [&] { File.Assign(Dir / "nowhere\\out.cir"); File.Rewrite(); }, 3,
     "Invalid filename."},
    {"folder as report", [&] { File.Assign(Dir.Path()); File.Reset(); }, 5, "File access denied."},
    {"read-only output", [&] { File.Assign(Dir / "locked.cir"); File.Rewrite(); }, 5, "File access denied."},
    {"output onto a folder", [&] { File.Assign(Dir.Path()); File.Rewrite(); }, 5, "File access denied."},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(FailureOf(Case.Action), std::make_pair(Case.Code, std::string(Case.Message))) << Case.Name;
    // The object is shared by the rows, so each one has to start from a closed file.
    File.Discard();
  }
  EXPECT_EQ(ReadBytes(Dir / "locked.cir"), "old");
  // Windows refuses to delete a read-only file, so the attribute has to go before the folder is
  // cleared away.
  SetFileAttributesW(Wide(Dir / "locked.cir").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, AReportThatAnotherProgramWritesCannotBeOpened) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", "x\r\n");
  // Has to live until after the Reset below, since the refusal lasts only as long as the file is
  // held.
  THeldForWriting Holder(Dir / "report.txt");
  TTextFile File;
  File.Assign(Dir / "report.txt");
  EXPECT_EQ(FailureOf([&] { File.Reset(); }),
            std::make_pair(32, std::string("I/O error 32. (report.txt is open in another program: close it there "
                                           "and convert again)")));
  EXPECT_EQ(File.Mode(), TFileMode::Closed);
}

// A file another program holds open is said to be so, with what to do; a read-only file that no
// one holds keeps the plain message. The earlier file stays as it was, and no temporary is left.
TEST(WindowsFiles, AFileThatAnotherProgramHoldsOpenIsSaidToBe) {
  const struct {
    const char* Name;
    // An Access of 0 marks the row in which no one holds the file and the read-only attribute is
    // set in its place.
    DWORD Access, Share;
    bool Output;
    int Code;
    const char* Message;
  } Rows[] = {
      {"an output held without sharing", GENERIC_READ, 0, true, 5,
       "File access denied. (held.txt is open in another program: close it there and convert again)"},
      {"an output held for reading, shared for reading", GENERIC_READ, FILE_SHARE_READ, true, 5,
       "File access denied. (held.txt is open in another program: close it there and convert again)"},
      {"a report held for writing without sharing", GENERIC_WRITE, 0, false, 32,
       "I/O error 32. (held.txt is open in another program: close it there and convert again)"},
      {"a read-only output", 0, 0, true, 5, "File access denied."},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TTempDir Dir;
    WriteBytes(Dir / "held.txt", "earlier\r\n");
    const std::wstring Path = Wide(Dir / "held.txt");
    // Declared after Dir, so it is destroyed first: if an assertion leaves the loop early, the
    // handle is closed before the folder is removed. Being optional, it can stay empty and can be
    // let go before the checks at the end.
    std::optional<THeld> Holder;
    if (Row.Access) {
      Holder.emplace(Path, Row.Access, Row.Share);
      ASSERT_TRUE(Holder->Holds());
    } else {
      ASSERT_TRUE(SetFileAttributesW(Path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    // The same hold gives different numbers by direction: an output is refused with 5, a report
    // with 32. The message about another program has to appear for both.
    if (Row.Output)
      EXPECT_EQ(FailureOf([&] { WriteOutput(Dir / "held.txt", "new\r\n"); }), std::make_pair(Row.Code, std::string(Row.Message)));
    else
      EXPECT_EQ(FailureOf([&] { ReadAll(Dir / "held.txt"); }), std::make_pair(Row.Code, std::string(Row.Message)));
    // Let go before the file is read back, as a holder that shares nothing would refuse that read
    // too.
    Holder.reset();
    SetFileAttributesW(Path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(Dir / "held.txt"), "earlier\r\n");
    EXPECT_EQ(ListFolder(Dir.Path()), "held.txt");
  }
}

// Whether another program could open Path for reading, and for writing, while we hold it.
std::pair<bool, bool> OthersMayReadAndWrite(const std::string& Path) {
  std::pair<bool, bool> Allowed;
  // The braces give both values the type DWORD. The two macros have different integer types, from
  // which a braced list could not deduce one.
  for (const DWORD Access : {DWORD{GENERIC_READ}, DWORD{GENERIC_WRITE}}) {
    // The probe shares reading and writing itself, so it does not clash with the access we already
    // have. If it is refused, that is due to what our own handle shares.
    const HANDLE Other = CreateFileW(Wide(Path).c_str(), Access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
    (Access == GENERIC_READ ? Allowed.first : Allowed.second) = Other != INVALID_HANDLE_VALUE;
    // A refusal counts only if it is a sharing violation. Any other error, such as a missing file,
    // would look like a correct "not allowed", so it fails the test.
    if (Other != INVALID_HANDLE_VALUE)
      CloseHandle(Other);
    else
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << Path;
  }
  return Allowed;
}

// Windows' own numbers for a full disk say so; access denied in creating an output is its folder's
// refusal unless a read-only file or a folder stands in its place.
TEST(WindowsFiles, AFullDiskAndAFolderThatRefusesWritingAreSaidToBe) {
  TTempDir Dir;
  WriteBytes(Dir / "locked.cir", "earlier\r\n");
  // Must come before the rows: they are built from the file as it stands, and the plain message
  // for locked.cir depends on this attribute.
  ASSERT_TRUE(SetFileAttributesW(Wide(Dir / "locked.cir").c_str(), FILE_ATTRIBUTE_READONLY));
  // The errors are made straight from the system's numbers, so no disk has to be filled. Access
  // denied names the folder, with its closing backslash, only for the path where neither a
  // read-only file nor a folder is in the way.
  const struct {
    EInOutError Error;
    const char* Shown;
  } Rows[] = {
      {InOutErrorFromSystem(ERROR_DISK_FULL, "D:\\maps\\r.cir"),
       "I/O error 112. (the disk is full: free some space and convert again)"},
      {InOutErrorFromSystem(ERROR_HANDLE_DISK_FULL, "D:\\maps\\r.cir"),
       "I/O error 39. (the disk is full: free some space and convert again)"},
      {CreatingErrorFromSystem(ERROR_ACCESS_DENIED, "C:\\Program Files\\r.cir"),
       "File access denied. (you may not write in the folder C:\\Program Files\\: choose another folder and convert "
       "again)"},
      {CreatingErrorFromSystem(ERROR_ACCESS_DENIED, Dir / "locked.cir"), "File access denied."},
      {CreatingErrorFromSystem(ERROR_ACCESS_DENIED, Dir.Path()), "File access denied."},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(ErrorBoxText(Row.Error, "convert"), Row.Shown);
  SetFileAttributesW(Wide(Dir / "locked.cir").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, AnOpenReportOrOutputCanBeReadButNotWrittenByOthers) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", "x\r\n");
  TTextFile Report, Output;
  Report.Assign(Dir / "report.txt");
  Report.Reset();
  Output.Assign(Dir / "out.cir");
  Output.Rewrite();
  Output.Write("partial");
  // The output is written under its temporary name until it is complete.
  const std::string Listing = ListFolder(Dir.Path());
  // The listing parts names with a space, so this takes the first one. The assertion below makes
  // sure that it is the temporary and not report.txt.
  const std::string Temporary = Listing.substr(0, Listing.find(' '));
  ASSERT_THAT(Temporary, ::testing::StartsWith(".out.cir.kestovar-"));
  EXPECT_EQ(OthersMayReadAndWrite(Dir / "report.txt"), std::make_pair(true, false));
  EXPECT_EQ(OthersMayReadAndWrite(Dir / Temporary), std::make_pair(true, false));
  Report.Close();
  // Never committed, so the temporary goes and out.cir does not appear in the listing.
  Output.Discard();
  EXPECT_EQ(ListFolder(Dir.Path()), "report.txt");
}

TEST(WindowsFiles, AnOutputReplacesTheFileOfItsName) {
  TTempDir Dir;
  // Longer than what follows, so that writing over it in place would leave its tail behind and
  // show in the comparison.
  WriteBytes(Dir / "out.cir", "earlier output, longer than the new one");
  WriteOutput(Dir / "out.cir", "new\r\n");
  EXPECT_EQ(ReadBytes(Dir / "out.cir"), "new\r\n");
  WriteOutput(Dir / "out.cir", "newer\r\n");
  EXPECT_EQ(ReadBytes(Dir / "out.cir"), "newer\r\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "out.cir");
}

TEST(WindowsFiles, BackslashesDrivesAndShares) {
  // The separator before the name is dropped unless it belongs to a root: "C:\\" and
  // "\\\\server\\share\\" keep theirs. "C:plan7.txt" gives "C:" without one, because that means
  // the current folder of the drive, and a backslash would turn it into the root.
  struct TCase {
    const char* Path;
    const char* Folder;
    const char* Name;
  } Cases[] = {
    {"C:\\Data\\plan7.txt", "C:\\Data", "plan7.txt"},
    {"C:\\plan7.txt", "C:\\", "plan7.txt"},
    {"C:/Data/maps/plan7.txt", "C:/Data/maps", "plan7.txt"},
    {"C:plan7.txt", "C:", "plan7.txt"},
    {"data\\plan7.txt", "data", "plan7.txt"},
    {"\\plan7.txt", "\\", "plan7.txt"},
    {"\\\\server\\share\\plan7.txt", "\\\\server\\share\\", "plan7.txt"},
    {"\\\\server\\share\\wells\\plan7.txt", "\\\\server\\share\\wells", "plan7.txt"},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(FolderOf(Case.Path), Case.Folder) << Case.Path;
    EXPECT_EQ(BaseNameOf(Case.Path), Case.Name) << Case.Path;
  }
}

TEST(WindowsFiles, DrivePathsWithEitherSeparatorNameTheSameFile) {
  TTempDir Dir;
  const std::string Report = Backslashed(Dir / "plan7.txt");
  // Makes sure the temporary folder lies on a drive; on a network share the test would not cover
  // drive paths.
  ASSERT_EQ(Report[1], ':');
  WriteOutput(Report, "a\r\nb\r\n");
  EXPECT_EQ(ReadAll(Report), "a|b|");
  // Differs from Report in letter case as well as in how it was put together, and must still lead
  // to the file just written.
  const std::string Other = Dir / "PLAN7.TXT";
  EXPECT_TRUE(FileExists(Other));
  EXPECT_TRUE(SameFile(Report, Other));
  EXPECT_FALSE(SameFile(Report, Dir / "plan7.cir"));
}

TEST(WindowsFiles, NamesInAnyLetters) {
  TTempDir Dir;
  // Letters from several scripts, which no single ANSI code page holds together, so a path that
  // went through one would be damaged on the way.
  const std::string Report = Dir / "Bohrung-Größe-Δ-井.txt";
  WriteOutput(Report, "first\r\nsecond");
  EXPECT_TRUE(FileExists(Report));
  EXPECT_EQ(ReadAll(Report), "first|second|");
  EXPECT_EQ(ListFolder(Dir.Path()), "Bohrung-Größe-Δ-井.txt");
  // Asks Windows directly, past the code under test. For a name that does not exist the call
  // returns a value with all bits set, the folder bit among them, so this check fails for a
  // missing file as well as for a folder.
  EXPECT_EQ(GetFileAttributesW(Wide(Report).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST(WindowsFiles, DecimalSeparatorFromTheUsersRegionalSettings) {
  // This test changes the real setting of the user who runs it, so the old value is kept here and
  // put back at the end. The full stop stands in if it cannot be read.
  wchar_t Saved[8] = L".";
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Saved, 8);
  // A setting of one character is taken as it is, even an unusual one such as #. Two characters do
  // not fit in a char, so "::" falls back to the full stop.
  struct TCase {
    const wchar_t* Setting;
    char Separator;
  } Cases[] = {{L",", ','}, {L".", '.'}, {L"#", '#'}, {L"::", '.'}};
  for (const TCase& Case : Cases) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Case.Setting));
    wchar_t Stored[8] = L"";
    // Counted in bytes, not characters, and overwritten by the call with the size it stored, so it
    // is set anew on each pass.
    DWORD Size = sizeof Stored;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr,
                           Stored, &Size),
              ERROR_SUCCESS);
    // Confirms that the setting reached the registry, so that a wrong separator below can be laid
    // to the lookup and not to a change that did not take.
    EXPECT_EQ(std::wstring(Stored), Case.Setting);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), Case.Separator);
  }
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Saved);
}

}  // namespace
