// Texts through the Windows window's controls: header boxes, the memo and the status panels keep
// every byte of the ANSI code page; the memo keeps its line breaks as CR LF; no box has a length
// limit.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"

#include <gtest/gtest.h>

namespace {

const TControl HeaderBoxes[] = {TControl::EWell,   TControl::EField,  TControl::ERig,   TControl::EClient,
                                TControl::EPlanNum, TControl::EMapNum, TControl::EScale, TControl::EFrom, TControl::ETo};

}  // namespace

TEST(WindowText, HeaderBoxesGiveBackEveryByte) {
  TProbedWindow Window;
  // Longer than an edit box's usual limit, which the boxes must not have.
  const std::string Long = EveryLineByte() + std::string(40000, 'x');
  for (const TControl Box : HeaderBoxes) {
    Window.SetEditText(Box, Long);
    EXPECT_EQ(Window.GetEditText(Box), Long);
  }
}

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

TEST(WindowText, StatusPanelsGiveBackEveryByte) {
  TProbedWindow Window;
  const std::string Text = EveryLineByte();
  for (const int Panel : {StatusPanelStage, StatusPanelWellName}) {
    Window.SetStatusText(Panel, Text);
    EXPECT_EQ(Window.GetStatusText(Panel), Text);
  }
  Window.SetStatusText(StatusPanelWellName, "Bohrung \xe4");
  EXPECT_EQ(Window.ShownPanel(StatusPanelWellName), "Bohrung \xe4");
}

struct TMemoCase {
  const char* Name;
  std::string Text;
  std::string Kept;
};

class MemoBreaks : public testing::TestWithParam<TMemoCase> {};

TEST_P(MemoBreaks, AreKeptAsCrLf) {
  TProbedWindow Window;
  Window.SetSurveyProgram(GetParam().Text);
  EXPECT_EQ(Window.GetSurveyProgram(), GetParam().Kept);
}

INSTANTIATE_TEST_SUITE_P(Memo, MemoBreaks,
                         testing::Values(TMemoCase{"Empty", "", ""}, TMemoCase{"OneEmptyLine", "\r\n", "\r\n"},
                                         TMemoCase{"CrAlone", "A\rB\r", "A\r\nB\r\n"},
                                         TMemoCase{"LfAlone", "A\nB\n", "A\r\nB\r\n"},
                                         TMemoCase{"CrLf", "A\r\nB\r\n", "A\r\nB\r\n"},
                                         TMemoCase{"LfCrIsTwoBreaks", "A\n\rB", "A\r\n\r\nB"},
                                         TMemoCase{"NoBreakAtTheEnd", "A\r\nB", "A\r\nB"}),
                         [](const testing::TestParamInfo<TMemoCase>& Info) { return std::string(Info.param.Name); });

TEST(WindowText, MemoGivesBackEveryByte) {
  TProbedWindow Window;
  const std::string Text = EveryLineByte() + "\r\n" + EveryLineByte() + "\r\n";
  Window.SetSurveyProgram(Text);
  EXPECT_EQ(Window.GetSurveyProgram(), Text);
  EXPECT_EQ(SendMessageW(Window.Control("MSurveyProgram"), EM_GETLINECOUNT, 0, 0), 3);
}
