// kestovar-convert.exe and kestovar-map.exe when another program (this test) holds a file open: the
// designed message with why and what to do, exit status 1, the earlier file as it was and no
// temporary left; a read-only CIR file that no one holds keeps the plain designed message.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "support/WindowsHeldFile.h"
#include "support/WindowsRun.h"

namespace {

TEST(HeldFiles, AreSaidToBeOpenInAnotherProgram) {
  const std::wstring Convert = L"\"" + WindowsPath(KESTOVAR_CONVERT) + L"\" rep.txt";
  const std::wstring Map = L"\"" + WindowsPath(KESTOVAR_MAP) + L"\" rep.txt -o map.svg";
  const struct {
    const char* Held;
    DWORD Access;  // 0: read-only, held by no one
    const std::wstring& Command;
    const char* Message;
  } Rows[] = {
      {"rep.cir", GENERIC_READ, Convert,
       "rep.txt: rep.cir: File access denied. (rep.cir is open in another program: close it there and convert "
       "again)\r\n"},
      {"rep.bla", GENERIC_READ, Convert,
       "rep.txt: rep.bla: File access denied. (rep.bla is open in another program: close it there and convert "
       "again)\r\n"},
      {"rep.txt", GENERIC_WRITE, Convert,
       "rep.txt: I/O error 32. (rep.txt is open in another program: close it there and convert again)\r\n"},
      {"map.svg", GENERIC_READ, Map,
       "map.svg: File access denied. (map.svg is open in another program: close it there and save again)\r\n"},
      {"rep.cir", 0, Convert, "rep.txt: rep.cir: File access denied.\r\n"},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(std::string(Row.Held) + (Row.Access ? " held" : " read-only"));
    TTempDir Dir;
    const std::string Report = TwoRowReport("MWD 0-2500", "Beta 2");
    WriteBytes(Dir / "rep.txt", Report);
    for (const char* Earlier : {"rep.cir", "rep.bla", "map.svg"})
      WriteBytes(Dir / Earlier, std::string("earlier ") + Earlier);
    const std::wstring Path = WindowsPath(Dir / Row.Held);
    const std::string Before = ReadBytes(Dir / Row.Held);
    std::optional<THeld> Holder;
    if (Row.Access) {
      Holder.emplace(Path, Row.Access, 0);
      ASSERT_TRUE(Holder->Holds());
    } else {
      ASSERT_TRUE(SetFileAttributesW(Path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    const auto [Status, Errors] = RunWindowsCommand(Dir.Path(), Row.Command);
    Holder.reset();
    SetFileAttributesW(Path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Status, 1u);
    EXPECT_EQ(Errors, Row.Message);
    EXPECT_EQ(ReadBytes(Dir / Row.Held), Before);
    EXPECT_EQ(ReadBytes(Dir / "rep.txt"), Report);
    // No temporary left (theirs begin with a full stop).
    EXPECT_EQ(ListFolder(Dir.Path()), "map.svg rep.bla rep.cir rep.txt");
  }
}

}  // namespace
