// The memo's line-break rule, shared by every window.
#include "WindowOps.h"

std::string NormaliseLineBreaks(std::string_view Text) {
  std::string Result;
  // Spare room for added characters; text with more breaks merely reallocates.
  Result.reserve(Text.size() + Text.size() / 16);
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      Result += "\r\n";
      // Skips a pair's LF, so "\r\n\r" gives two breaks, not three.
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
        ++i;
    } else {
      Result += c;
    }
  }
  return Result;
}
