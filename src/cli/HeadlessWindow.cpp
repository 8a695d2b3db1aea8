// The command line's window.
#include "cli/HeadlessWindow.h"

#include <algorithm>

THeadlessWindow::THeadlessWindow(std::string ReportName, std::ostream& Messages)
    : ReportName_(std::move(ReportName)), Messages_(Messages),
      Edits_{{TControl::EClient, "Quarlex"}, {TControl::ERig, "myRig"},     {TControl::EPlanNum, "x"},
             {TControl::EMapNum, "xxM-xxx"}, {TControl::EScale, "20"}},
      Panels_{"Status: Idle", "", "v0.9.2 Beta"} {}

std::string THeadlessWindow::GetEditText(TControl Control) const {
  const auto It = Edits_.find(Control);
  return It == Edits_.end() ? std::string() : It->second;
}

void THeadlessWindow::SetEditText(TControl Control, const std::string& Text) { Edits_[Control] = Text; }

std::string THeadlessWindow::GetStatusText(int Panel) const { return Panels_.at(static_cast<std::size_t>(Panel)); }

void THeadlessWindow::SetStatusText(int Panel, const std::string& Text) {
  Panels_.at(static_cast<std::size_t>(Panel)) = Text;
}

void THeadlessWindow::SetSurveyProgram(const std::string& Text) { SurveyProgram_ = NormaliseLineBreaks(Text); }

void THeadlessWindow::ShowMessage(const std::string& Text) { Report(Text); }

void THeadlessWindow::Report(const std::string& Text) {
  // One line per message, whatever line breaks a report's note carried into it.
  std::string Line = Text;
  std::replace_if(Line.begin(), Line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Messages_ << ReportName_ << ": " << Line << '\n';
}
