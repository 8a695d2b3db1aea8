// Text for a Windows console: the UTF-8 the program writes handed on as whole UTF-16 characters,
// whichever write cuts a character, at each line end and flush.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "survey/os/WindowsConsole.h"

namespace {

TEST(ConsoleText, HandsOnWholeCharactersAtLineEndsAndFlushes) {
  const struct {
    std::vector<std::string> Writes;
    bool Flush;
    std::wstring Shown;
  } Rows[] = {
      {{"D\xC3\x98LE-2 ST1\n"}, false, L"D\u00D8LE-2 ST1\n"},
      {{"D\xC3", "\x98LE-2 ST1\n"}, false, L"D\u00D8LE-2 ST1\n"},
      {{"5 \xE2", "\x82", "\xAC\n"}, false, L"5 \u20AC\n"},
      {{"\xF0\x9F\x98", "\x80\n"}, false, L"\U0001F600\n"},
      {{"no line end yet"}, false, L""},
      {{"no line end", ", flushed"}, true, L"no line end, flushed"},
      {{"cut \xC3"}, true, L"cut "},
  };
  for (const auto& Row : Rows) {
    std::wstring Shown;
    TConsoleText Console([&Shown](std::wstring_view Text) { Shown += Text; });
    std::ostream Stream(&Console);
    for (const std::string& Write : Row.Writes)
      Stream << Write;
    if (Row.Flush)
      Stream.flush();
    EXPECT_EQ(Shown, Row.Shown) << Row.Writes.front();
  }
}

}  // namespace
