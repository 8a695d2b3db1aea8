// UTF-16 crossings through the system's own converters.
#include "survey/os/WindowsText.h"

#include <windows.h>

// Converts text between UTF-16 and UTF-8 or the ANSI code page with two system calls each way: the
// first, given no buffer, tells the length, and the second fills a string of that length. Widen
// alone refuses malformed input and reports failure; ToWide and FromWide pass no flags and return
// what the system makes of it. The four short wrappers only choose the code page for those two
// helpers.
bool Widen(const std::string& Text, std::wstring& Wide) {
  Wide.clear();
  // Empty text has to be answered here, since the converter takes a length of 0 for an error and
  // the call would end as false.
  if (Text.empty())
    return true;
  const int Size = static_cast<int>(Text.size());
  const int Count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Size, nullptr, 0);
  if (Count == 0)
    return false;
  Wide.resize(static_cast<std::size_t>(Count));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Size, Wide.data(), Count) == Count;
}

namespace {

std::wstring ToWide(UINT CodePage, std::string_view Bytes) {
  if (Bytes.empty())
    return {};
  const int Size = static_cast<int>(Bytes.size());
  // With an explicit size no terminating null is counted, so Length is exactly the size of the
  // result.
  const int Length = MultiByteToWideChar(CodePage, 0, Bytes.data(), Size, nullptr, 0);
  std::wstring Text(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CodePage, 0, Bytes.data(), Size, Text.data(), Length);
  return Text;
}

std::string FromWide(UINT CodePage, std::wstring_view Text) {
  if (Text.empty())
    return {};
  const int Size = static_cast<int>(Text.size());
  // The last two arguments stay null because CP_UTF8 accepts nothing else there.
  const int Length = WideCharToMultiByte(CodePage, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Bytes(static_cast<std::size_t>(Length), '\0');
  WideCharToMultiByte(CodePage, 0, Text.data(), Size, Bytes.data(), Length, nullptr, nullptr);
  return Bytes;
}

}  // namespace

std::wstring AnsiToWide(std::string_view Bytes) { return ToWide(CP_ACP, Bytes); }

std::string WideToAnsi(std::wstring_view Text) { return FromWide(CP_ACP, Text); }

std::wstring Utf8ToWide(std::string_view Text) { return ToWide(CP_UTF8, Text); }

std::string WideToUtf8(std::wstring_view Text) { return FromWide(CP_UTF8, Text); }

std::size_t Utf8SequenceLength(unsigned char Lead) {
  if (Lead < 0x80)
    return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to 0 with the
  // continuation bytes. Only the lead byte is judged, not what follows it.
  if (Lead >= 0xC2 && Lead <= 0xDF)
    return 2;
  if (Lead >= 0xE0 && Lead <= 0xEF)
    return 3;
  if (Lead >= 0xF0 && Lead <= 0xF4)
    return 4;
  return 0;
}
