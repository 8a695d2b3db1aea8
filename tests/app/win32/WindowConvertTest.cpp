// Convert through the Windows window's button: the stage texts, the messages, the error box, the
// Trellan message and the files; the cases the Qt window meets too are WindowCases.cpp's.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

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
