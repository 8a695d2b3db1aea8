// Texts through the Windows window's controls: header boxes, the memo and the status panels keep
// every byte of the ANSI code page; the memo keeps its line breaks as CR LF; no box has a length
// limit (the cases the Qt window meets too are WindowCases.cpp's).
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"

#include <gtest/gtest.h>

KESTOVAR_SHARED_CASES(WindowTextRoundTrips, TRoundTripCase, RoundTripCases, RunRoundTripCase);
KESTOVAR_SHARED_CASES(WindowMemoBreaks, TMemoBreakCase, MemoBreakCases, RunMemoBreakCase);

TEST(WindowText, PathBoxesHoldUtf8) {
  TProbedWindow Window;
  const std::string Path = "C:\\Daten\\Bohrung \xc3\xa4\xe2\x82\xac.txt" + std::string(40000, 'x');
  for (const TControl Box : {TControl::eRondFile, TControl::eDXFFile}) {
    Window.SetEditText(Box, Path);
    EXPECT_EQ(Window.GetEditText(Box), Path);
  }
  // The live control holds the same letters.
  EXPECT_EQ(Window.Text("eRondFile"), Path);
}

// The well's panel shows its text in the ANSI code page's letters.
TEST(WindowText, TheWellPanelShowsItsText) {
  TProbedWindow Window;
  Window.SetStatusText(StatusPanelWellName, "Bohrung \xe4");
  EXPECT_EQ(Window.ShownPanel(StatusPanelWellName), "Bohrung \xe4");
}

TEST(WindowText, MemoGivesBackEveryByte) {
  TProbedWindow Window;
  const std::string Text = EveryLineByte() + "\r\n" + EveryLineByte() + "\r\n";
  Window.SetSurveyProgram(Text);
  EXPECT_EQ(Window.GetSurveyProgram(), Text);
  EXPECT_EQ(SendMessageW(Window.Control("MSurveyProgram"), EM_GETLINECOUNT, 0, 0), 3);
}
