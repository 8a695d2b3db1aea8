// Convert through the Windows window's button: the stage texts, the messages, the error box, the
// Trellan message and the files; the cases the Qt window meets too are WindowCases.cpp's.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "survey/os/WindowsText.h"

#include <gtest/gtest.h>

namespace {

using TStages = std::vector<std::string>;

}  // namespace

KESTOVAR_SHARED_CASES(WindowConvertCases, TConvertCase, ConvertCases, RunConvertCase);

// "Å€" typed into the Client box: the ANSI code page's bytes, C5 80 under Windows-1252, as
// kestovar-convert.exe --client "Å€" writes them.
TEST(WindowConvert, EuroTypedIntoAHeaderBoxIsItsAnsiCodePageByte) {
  ASSERT_EQ(GetACP(), 1252U) << "the test prefix's ANSI code page";
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Type("EClient", "\u00C5\u20AC");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages());
  EXPECT_NE(ReadBytes(Folder / "plan7.cir").find("$Head\r\n\"\xC5\x80\","), std::string::npos);
}

TEST(WindowConvert, TrellanShowsItsMessageAndReadsNothing) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.dat", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  SendMessageW(Window.RadioItem(InputTypeCompass), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageW(Window.RadioItem(InputTypeTrellan), BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_EQ(Window.GetInputType(), InputTypeTrellan);
  Window.Type("eRondFile", Folder / "plan7.dat");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|no icon|This feature has yet to be implemented. Sorry!|OK"});
  EXPECT_EQ(Window.GetSurveyProgram(), "\r\n");
  EXPECT_EQ(Window.Stages.back(), "Status: Good Stuff, too");
}

// A CIR file that another program holds open: the designed message with why and what to do, the
// earlier file as it was and no temporary left; read-only, the plain designed message.
TEST(WindowConvert, ACirFileHeldOpenElsewhereIsSaidToBe) {
  const struct {
    bool Held;
    const char* Box;
  } Rows[] = {{true, "Kestovar|stop|File access denied. (plan7.cir is open in another program: close it there and "
                     "convert again)|OK"},
              {false, "Kestovar|stop|File access denied.|OK"}};
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Held ? "held" : "read-only");
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    WriteBytes(Folder / "plan7.cir", "earlier");
    const std::wstring Cir = Utf8ToWide(Folder / "plan7.cir");
    HANDLE Holder = INVALID_HANDLE_VALUE;
    if (Row.Held)
      Holder = CreateFileW(Cir.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    else
      SetFileAttributesW(Cir.c_str(), FILE_ATTRIBUTE_READONLY);
    TProbedWindow Window;
    Window.Type("eRondFile", Folder / "plan7.txt");
    Window.Type("eDXFFile", Folder / "plan7.cir");
    Window.Click("BBConvert");
    if (Holder != INVALID_HANDLE_VALUE)
      CloseHandle(Holder);
    SetFileAttributesW(Cir.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Window.Boxes, TStages{Row.Box});
    EXPECT_EQ(ReadBytes(Folder / "plan7.cir"), "earlier");
    EXPECT_EQ(ListFolder(Folder.Path()).find(".plan7"), std::string::npos);
  }
}
