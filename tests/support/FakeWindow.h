// A window for tests: the real window's start texts, a record of every status text and message in
// one list in the order they came, and an open-file dialog answered from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "form/MemoryWindow.h"

class TFakeWindow : public TMemoryWindow {
public:
  // Recorded as "statusN: TEXT".
  void SetStatusText(int Panel, const std::string& Text) override;
  // Recorded as "message: TEXT".
  void ShowMessage(const std::string& Text) override;
  // The next scripted answer; a cancel once the script has run out.
  std::optional<std::string> RunOpenDialog() override;

  // Every edit box's text, in the order of TControl.
  std::vector<std::string> EditTexts() const;
  // Only the events that begin with Prefix ("status0: ", "message: "), with the prefix removed.
  std::vector<std::string> EventsOf(const std::string& Prefix) const;

  std::vector<std::string> Events;
  std::deque<std::optional<std::string>> DialogAnswers;
};
