// The command line's window: edit texts set from options, the memo and status panels held in
// memory, every message box written to stderr as one line after the report's name.
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "form/WindowOps.h"

class THeadlessWindow : public TWindowOps {
public:
  // Messages go to Messages, each as "ReportName: text".
  THeadlessWindow(std::string ReportName, std::ostream& Messages);

  std::string GetEditText(TControl Control) const override;
  void SetEditText(TControl Control, const std::string& Text) override;
  std::string GetStatusText(int Panel) const override;
  void SetStatusText(int Panel, const std::string& Text) override;
  int GetInputType() const override { return InputTypeCompass; }
  void SetSurveyProgram(const std::string& Text) override;
  std::string GetSurveyProgram() const override { return SurveyProgram_; }
  void ShowMessage(const std::string& Text) override;
  // There is no one to pick a file: the dialog is always cancelled.
  std::optional<std::string> RunOpenDialog() override { return std::nullopt; }

  // Writes Text as a message line, as a message box would show it.
  void Report(const std::string& Text);

private:
  std::string ReportName_;
  std::ostream& Messages_;
  std::map<TControl, std::string> Edits_;
  std::array<std::string, 3> Panels_;
  std::string SurveyProgram_ = "\r\n";
};
