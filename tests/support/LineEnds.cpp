// The line-end check.
#include "support/LineEnds.h"

// Checks the final two characters first, then each carriage return, so "a\rb\r\n" fails and empty
// text does too.
bool LinesEndWithCrLf(std::string_view Text) {
  if (Text.size() < 2 || Text.substr(Text.size() - 2) != "\r\n")
    return false;
  for (std::size_t At = Text.find('\r'); At != std::string_view::npos; At = Text.find('\r', At + 1))
    if (At + 1 == Text.size() || Text[At + 1] != '\n')
      return false;
  return true;
}
