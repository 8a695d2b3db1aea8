// Windows-1252, the files' code page on Linux and the one every system's drawing decodes map texts
// with: Latin-1's printable characters, and in 0x80-0x9F the euro sign, typographic quotes, dashes
// and a few letters where Latin-1 has control characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of Byte. The five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number, as Windows itself maps them.
char32_t Windows1252ToUnicode(unsigned char Byte);

// The byte that holds Character, or nothing when Windows-1252 has no place for it.
std::optional<unsigned char> UnicodeToWindows1252(char32_t Character);

// UTF-8 Text (a file's name, a message) in Windows-1252, for a drawing's texts: a character the
// code page has no place for, and a byte that is no UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view Text);
// Character (a code point below 0x110000) appended to Out in UTF-8.
void AppendUtf8(std::string& Out, char32_t Character);
// Windows-1252 text in UTF-8.
std::string Windows1252ToUtf8(std::string_view Bytes);
