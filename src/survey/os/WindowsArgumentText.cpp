// Arguments come in UTF-8 here: the entry turns Windows' UTF-16 command line into UTF-8, whatever
// the console's code page.
#include "survey/os/ArgumentText.h"

#include <windows.h>

#include "survey/os/WindowsText.h"

TCodePageText ArgumentToCodePage(std::string_view Argument) {
  TCodePageText Result;
  std::size_t Pos = 0;
  while (Pos < Argument.size()) {
    const std::size_t Length = Utf8SequenceLength(static_cast<unsigned char>(Argument[Pos]));
    wchar_t Wide[2];
    if (Length == 0 || Pos + Length > Argument.size() ||
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Argument.data() + Pos, static_cast<int>(Length), Wide, 2) != 1) {
      // A four-byte sequence is a character too, beyond Latin-1: only bytes that decode to nothing
      // are undecodable.
      const bool Decoded = Length == 4 && Pos + Length <= Argument.size() &&
                           MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Argument.data() + Pos, 4, Wide, 2) == 2;
      Result.Failed = Argument.substr(Pos, Decoded ? Length : 1);
      Result.Undecodable = !Decoded;
      break;
    }
    // No best fit: a character the code page cannot hold is refused, not written as a look-alike.
    char Byte[2];
    BOOL UsedDefault = FALSE;
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide, 1, Byte, sizeof Byte, nullptr, &UsedDefault) != 1 ||
        UsedDefault) {
      Result.Failed = Argument.substr(Pos, Length);
      break;
    }
    Result.Bytes += Byte[0];
    Pos += Length;
  }
  return Result;
}

std::string FilesCodePageName() {
  const UINT CodePage = GetACP();
  return CodePage == 1252 ? "Windows-1252" : "the ANSI code page " + std::to_string(CodePage);
}

std::string CodePageToUtf8(std::string_view Bytes) { return WideToUtf8(AnsiToWide(Bytes)); }
