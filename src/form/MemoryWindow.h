// A window whose controls are texts in memory, starting as the real window's do. The command
// line's window and the tests' fake window build on it and decide where messages and the dialog go.
#pragma once

#include <array>
#include <string>

#include "form/WindowOps.h"

class TMemoryWindow : public TWindowOps {
public:
  TMemoryWindow();

  std::string GetEditText(TControl Control) const override;
  void SetEditText(TControl Control, const std::string& Text) override;
  // Raises std::out_of_range for a panel other than 0, 1 or 2.
  std::string GetStatusText(int Panel) const override;
  void SetStatusText(int Panel, const std::string& Text) override;
  int GetInputType() const override { return InputType_; }
  void SetInputType(int InputType) { InputType_ = InputType; }
  void SetSurveyProgram(const std::string& Text) override;
  std::string GetSurveyProgram() const override { return SurveyProgram_; }

private:
  static constexpr std::size_t EditCount = static_cast<std::size_t>(TControl::ETo) + 1;
  std::array<std::string, EditCount> Edits_;
  std::array<std::string, 3> Panels_;
  std::string SurveyProgram_ = StartSurveyProgram;
  int InputType_ = InputTypeCompass;
};
