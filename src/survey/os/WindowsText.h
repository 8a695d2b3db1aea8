// Text between the program and the Windows calls, which take UTF-16: file paths and arguments are
// UTF-8 inside the program; the window's header texts, memo, status panels and messages are single
// bytes in the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

// UTF-8 to UTF-16, strictly; false, with the failure in GetLastError, for bytes that are no UTF-8.
bool Widen(const std::string& Text, std::wstring& Wide);

std::wstring AnsiToWide(std::string_view Bytes);
// Characters the ANSI code page lacks (only the user can type them) come back as '?'.
std::string WideToAnsi(std::wstring_view Text);
// Invalid UTF-8 bytes become U+FFFD.
std::wstring Utf8ToWide(std::string_view Text);
std::string WideToUtf8(std::wstring_view Text);
// The length of the UTF-8 sequence that Lead begins; 0 for a byte that begins none.
std::size_t Utf8SequenceLength(unsigned char Lead);
