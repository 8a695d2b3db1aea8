// The Windows main window as the tests drive it: its message boxes and its open-file dialog are
// answered from a script instead of by a user, and it records panel 0's stage texts, every box it
// shows and the settings of every dialog it runs, in order.
#pragma once

#include "WindowCases.h"
#include "app/win32/Gyrel.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

// What the open-file dialog was asked to show.
struct TDialogRun {
  std::wstring Title;
  // The filter list, each NUL shown as '|'.
  std::wstring Filter;
  DWORD FilterIndex = 0;
  std::wstring DefaultExt;
  std::wstring File;
  // Empty when the dialog was given none.
  std::wstring InitialFolder;
  DWORD Flags = 0;
  bool HasOwner = false;
};

class TProbedWindow : public TFMain {
public:
  TProbedWindow();
  // Leaves no quit message behind for the next window of the test program.
  ~TProbedWindow() override;

  // The next open-file dialog confirms Path (UTF-8), as a user who picks it and presses Open.
  void AnswerDialogWithFile(const std::string& Path);
  // The next open-file dialog is cancelled.
  void AnswerDialogWithCancel();

  // Presses a button, as a click does.
  void Click(std::string_view Name);
  // Replaces a control's text, as typing does; UTF-8.
  void Type(std::string_view Name, const std::string& Text);
  // A control's text, UTF-8.
  std::string Text(std::string_view Name) const;
  // What the status bar shows in a panel.
  std::string ShownPanel(int Panel) const;

  void SetStatusText(int Panel, const std::string& Text) override;

  // Every text set in panel 0, in order.
  std::vector<std::string> Stages;
  // Every box shown, as "caption|icon|text|buttons".
  std::vector<std::string> Boxes;
  std::vector<TDialogRun> DialogRuns;
  // Dialogs that the script could not answer (none left); each was cancelled.
  int ScriptMisses = 0;

private:
  int AnswerBox(const std::wstring& Text, const std::wstring& Caption, UINT Style);
  bool AnswerDialog(OPENFILENAMEW& Dialog);

  std::deque<std::optional<std::string>> DialogAnswers_;
};

// Writes Text in UTF-8 as the test's own output uses it.
std::string Utf8(const std::wstring& Text);

// A table row's place in the window's client area: its own bounds plus its group boxes' offsets.
TBounds InClientArea(const TControlSpec& Design);
// Whether a control is Shown at its Designed bounds; a label may be wider, grown for its text.
bool AtDesignedPlace(const TControlSpec& Design, const TBounds& Shown, const TBounds& Designed);


// A shared table's case named as a test: by its name.
struct TCaseName {
  template <class TCase>
  std::string operator()(const ::testing::TestParamInfo<TCase>& Info) const {
    return Info.param.Name;
  }
};

// The tests of a shared table (WindowCases.h): Suite/AsTheTableSays/NAME runs the case NAME of
// Cases() through a fresh window with Run.
#define KESTOVAR_SHARED_CASES(Suite, TCase, Cases, Run)                                                           \
  class Suite : public ::testing::TestWithParam<TCase> {};                                                        \
  TEST_P(Suite, AsTheTableSays) {                                                                                 \
    TProbedFace Face;                                                                                             \
    EXPECT_EQ(FaultText(Run(GetParam(), Face)), "");                                                              \
  }                                                                                                               \
  INSTANTIATE_TEST_SUITE_P(Shared, Suite, ::testing::ValuesIn(Cases()), TCaseName())
