// Arguments come in the character set of the user's locale (LC_ALL, LC_CTYPE, LANG); the C
// library decodes them to wide characters, which are Unicode code points here.
#include "survey/os/ArgumentText.h"

#include "survey/CodePage1252.h"

#include <cwchar>
#include <locale.h>

#ifndef __STDC_ISO_10646__
#error "wide characters must be Unicode code points"
#endif

namespace {

locale_t ArgumentLocale() {
  static const locale_t Locale = [] {
    const locale_t User = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    return User != static_cast<locale_t>(nullptr) ? User : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return Locale;
}

}  // namespace

TCodePageText ArgumentToCodePage(std::string_view Argument) {
  // Only this thread, and only while decoding: the rest of the program keeps the C locale.
  const locale_t Previous = uselocale(ArgumentLocale());
  TCodePageText Result;
  std::mbstate_t State{};
  std::size_t Pos = 0;
  while (Pos < Argument.size()) {
    wchar_t Wide = 0;
    std::size_t Length = std::mbrtowc(&Wide, Argument.data() + Pos, Argument.size() - Pos, &State);
    if (Length == static_cast<std::size_t>(-1) || Length == static_cast<std::size_t>(-2)) {
      Result.Failed = Argument.substr(Pos, 1);
      Result.Undecodable = true;
      break;
    }
    Length = Length == 0 ? 1 : Length;
    const auto Byte = Wide < 0 ? std::nullopt : UnicodeToWindows1252(static_cast<char32_t>(Wide));
    if (!Byte) {
      Result.Failed = Argument.substr(Pos, Length);
      break;
    }
    Result.Bytes += static_cast<char>(*Byte);
    Pos += Length;
  }
  uselocale(Previous);
  return Result;
}

std::string FilesCodePageName() { return "Windows-1252"; }

std::string CodePageToUtf8(std::string_view Bytes) { return Windows1252ToUtf8(Bytes); }
