// A window for tests: holds the controls' texts as the real window starts them, records every
// status text and message in one list in the order they came, and answers the open-file dialog
// from a script.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "form/WindowOps.h"

class TFakeWindow : public TWindowOps {
public:
  TFakeWindow();

  std::string GetEditText(TControl Control) const override;
  void SetEditText(TControl Control, const std::string& Text) override;
  std::string GetStatusText(int Panel) const override;
  // Recorded as "statusN: TEXT".
  void SetStatusText(int Panel, const std::string& Text) override;
  int GetInputType() const override { return InputType; }
  void SetSurveyProgram(const std::string& Text) override;
  std::string GetSurveyProgram() const override { return SurveyProgram; }
  // Recorded as "message: TEXT".
  void ShowMessage(const std::string& Text) override;
  // The next scripted answer; a cancel once the script has run out.
  std::optional<std::string> RunOpenDialog() override;

  // Every edit box's text, in the order of TControl.
  std::vector<std::string> EditTexts() const { return {Edits_.begin(), Edits_.end()}; }
  // Only the events that begin with Prefix ("status0: ", "message: "), with the prefix removed.
  std::vector<std::string> EventsOf(const std::string& Prefix) const;

  std::vector<std::string> Events;
  std::deque<std::optional<std::string>> DialogAnswers;
  std::string SurveyProgram = "\r\n";
  int InputType = InputTypeCompass;

private:
  std::array<std::string, 11> Edits_;
  std::array<std::string, 3> Panels_;
};
