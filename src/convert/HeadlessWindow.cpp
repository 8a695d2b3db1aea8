// The command line's window.
#include "convert/HeadlessWindow.h"

#include <algorithm>

#include "convert/CommandLineErrors.h"

THeadlessWindow::THeadlessWindow(std::string ReportName, std::ostream& Messages)
    : ReportName_(std::move(ReportName)), Messages_(Messages) {}

void THeadlessWindow::ShowMessage(const std::string& Text) { Report(CommandLineMessage(Text, ReportName_)); }

void THeadlessWindow::Report(const std::string& Text, const std::string& Place) {
  // One line per message, whatever line breaks a report's note carried into it. The line goes out
  // whole, so that an unbuffered stream writes it with one call.
  std::string Line = ReportName_ + Place + ": ";
  const std::size_t TextStart = Line.size();
  Line += Text;
  std::replace_if(Line.begin() + static_cast<std::ptrdiff_t>(TextStart), Line.end(),
                  [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Line += '\n';
  Messages_ << Line;
}
