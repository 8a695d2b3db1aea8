// Where the window's byte texts meet the Windows API's UTF-16: header texts, the memo, the status
// panels and messages are single bytes in the system's ANSI code page; file paths are UTF-8.
#pragma once

#include <string>
#include <string_view>

std::wstring AnsiToWide(std::string_view Bytes);
// Characters the ANSI code page lacks (only the user can type them) come back as '?'.
std::string WideToAnsi(std::wstring_view Text);
// Invalid UTF-8 bytes become U+FFFD.
std::wstring Utf8ToWide(std::string_view Text);
std::string WideToUtf8(std::wstring_view Text);
