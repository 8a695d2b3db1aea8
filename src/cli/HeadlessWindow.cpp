// The command line's window.
#include "cli/HeadlessWindow.h"

#include <algorithm>

THeadlessWindow::THeadlessWindow(std::string ReportName, std::ostream& Messages)
    : ReportName_(std::move(ReportName)), Messages_(Messages) {}

void THeadlessWindow::Report(const std::string& Text) {
  // One line per message, whatever line breaks a report's note carried into it.
  std::string Line = Text;
  std::replace_if(Line.begin(), Line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Messages_ << ReportName_ << ": " << Line << '\n';
}
