// The report picker through the Windows window's small button: the dialog's settings and answer,
// the derived output path and the header boxes filled from the report (with the cases the Qt
// window meets too, WindowCases.cpp's); any file name opens.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "support/WindowsDrop.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleidl.h>

namespace {

using TTexts = std::vector<std::string>;

// The boxes the picker may change, with their texts.
TTexts PickerBoxes(const TProbedWindow& Window) {
  TTexts Texts;
  for (const char* Name : {"eRondFile", "eDXFFile", "EField", "EWell", "EFrom", "ETo"})
    Texts.push_back(Window.Text(Name));
  return Texts;
}

std::string SmallReport() { return ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow({})})); }

}  // namespace

KESTOVAR_SHARED_CASES(WindowPickerCases, TPickerCase, PickerCases, RunPickerCase);
KESTOVAR_SHARED_CASES(WindowHeaderLines, THeaderLineCase, HeaderLineCases, RunHeaderLineCase);

TEST(WindowPicker, DialogHasItsSettings) {
  TProbedWindow Window;
  Window.AnswerDialogWithCancel();
  Window.Click("SBRondFile");
  ASSERT_EQ(Window.DialogRuns.size(), 1U);
  const TDialogRun& Run = Window.DialogRuns[0];
  EXPECT_EQ(Run.Title, L"Travelling Cylinder Report");
  EXPECT_EQ(Run.Filter, L"Compass File|*.txt|Trellan|*.dat|");
  EXPECT_EQ(Run.FilterIndex, 1U);
  EXPECT_EQ(Run.DefaultExt, L"txt");
  EXPECT_EQ(Run.File, L"test");
  // There is no D:\Temp under the test prefix.
  EXPECT_EQ(Run.InitialFolder, L"");
  EXPECT_EQ(Run.Flags & (OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING),
            static_cast<DWORD>(OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING));
  EXPECT_TRUE(Run.HasOwner);
}

// The button shows neither text nor picture (a picture button, its picture wholly transparent): its
// name (what screen readers say) and its tooltip say what it does.
TEST(WindowPicker, ThePickerButtonSaysWhatItDoes) {
  TProbedWindow Window;
  const HWND Button = Window.Control("SBRondFile");
  wchar_t Name[64] = {};
  GetWindowTextW(Button, Name, 64);
  EXPECT_EQ(std::wstring(Name), L"Choose the report");
  EXPECT_NE(GetWindowLongW(Button, GWL_STYLE) & BS_ICON, 0);
  wchar_t Tip[64] = {};
  TOOLINFOW Tool{};
  Tool.cbSize = sizeof Tool;
  Tool.hwnd = Window.Handle();
  Tool.uId = reinterpret_cast<UINT_PTR>(Button);
  Tool.lpszText = Tip;
  SendMessageW(Window.Tooltips(), TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&Tool));
  EXPECT_EQ(std::wstring(Tip), L"Choose the report");
}

TEST(WindowPicker, ConfirmedFileFillsTheBoxesAndTheDialogReopensOnIt) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", SmallReport());
  TProbedWindow Window;
  Window.AnswerDialogWithFile(Folder / "plan7.txt");
  Window.AnswerDialogWithCancel();
  Window.Click("SBRondFile");
  EXPECT_EQ(PickerBoxes(Window),
            (TTexts{Folder / "plan7.txt", Folder / "plan7.cir", "North Sea Block 7", "NS7-A12", "1500.00", "3250.50"}));
  EXPECT_EQ(Window.Stages, TTexts());
  Window.Click("SBRondFile");
  ASSERT_EQ(Window.DialogRuns.size(), 2U);
  EXPECT_EQ(Utf8(Window.DialogRuns[1].File), Folder / "plan7.txt");
  EXPECT_EQ(Window.ScriptMisses, 0);
}

// Letters of no single-byte code page: the path box holds the name as the system does.
TEST(WindowPicker, AnyFileNameOpens) {
  TTempDir Folder;
  const std::string Name = "Bohrung \xc3\xa4\xe2\x82\xac\xce\xa9\xe6\xbc\xa2.txt";
  const std::string Report = Folder / Name;
  WriteBytes(Report, SmallReport());
  TProbedWindow Window;
  Window.AnswerDialogWithFile(Report);
  Window.Click("SBRondFile");
  EXPECT_EQ(Window.GetEditText(TControl::eRondFile), Report);
  EXPECT_EQ(Window.GetEditText(TControl::EWell), "NS7-A12");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TTexts());
  EXPECT_EQ(ReadBytes(Folder / "Bohrung \xc3\xa4\xe2\x82\xac\xce\xa9\xe6\xbc\xa2.cir").empty(), false);
}

// Dragged from Explorer, the pointer says before the drop whether the window takes it: a report
// the copy shape, anything else "no"; a report dropped is taken as if picked.
TEST(WindowPicker, TheDragSaysWhetherTheDropIsTaken) {
  TTempDir Folder;
  for (const char* Name : {"plan7.txt", "plan8.txt", "plan7.cir"})
    WriteBytes(Folder / Name, SmallReport());
  const struct {
    TTexts Names;
    DWORD Effect;
  } Cases[] = {
      {{"plan7.txt"}, DROPEFFECT_COPY},
      {{"plan7.cir"}, DROPEFFECT_NONE},
      {{"plan7.txt", "plan8.txt"}, DROPEFFECT_NONE},
      {{""}, DROPEFFECT_NONE},
  };
  TProbedWindow Window;
  for (const auto& Case : Cases) {
    TTexts Paths;
    for (const std::string& Name : Case.Names)
      Paths.push_back(Name.empty() ? Folder.Path() : Folder / Name);
    EXPECT_EQ(DragEffect(Window.DropTarget(), Paths), Case.Effect) << Paths.front();
  }
  EXPECT_EQ(PickerBoxes(Window), TTexts(6));
  EXPECT_EQ(DragAndDrop(Window.DropTarget(), {Folder / "plan7.cir"}), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(PickerBoxes(Window), TTexts(6));
  EXPECT_EQ(DragAndDrop(Window.DropTarget(), {Folder / "plan7.txt"}), static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(PickerBoxes(Window)[0], Folder / "plan7.txt");
  EXPECT_EQ(PickerBoxes(Window)[3], "NS7-A12");
}
