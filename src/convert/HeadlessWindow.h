// The command line's window: edit texts set from options, the memo and status panels held in
// memory, every message box written as one line after the report's name.
#pragma once

#include <ostream>
#include <string>

#include "form/MemoryWindow.h"

class THeadlessWindow : public TMemoryWindow {
public:
  // Messages go to Messages, each as "ReportName: text".
  THeadlessWindow(std::string ReportName, std::ostream& Messages);

  // With why, where the shell user can act on it (CommandLineMessage).
  void ShowMessage(const std::string& Text) override;
  // There is no one to pick a file: the dialog is always cancelled.
  std::optional<std::string> RunOpenDialog() override { return std::nullopt; }

  // Writes Text as a message line, as a message box would show it. Place, when given, follows the
  // report's name: ":LINE" for a line of the report, ": FILE" for another file.
  void Report(const std::string& Text, const std::string& Place = {});

private:
  std::string ReportName_;
  std::ostream& Messages_;
};
