// The decimal separator of the user's locale, asked of the C library's locale data.
#include "survey/Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>

namespace {

// An empty variable counts as unset, so an empty LC_ALL falls through to LC_NUMERIC; null when
// none of the three holds a name.
const char* NumericLocaleName() {
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* Value = std::getenv(Variable);
    if (Value != nullptr && *Value != '\0')
      return Value;
  }
  return nullptr;
}

}  // namespace

char DecimalSeparatorFromEnvironment() {
  const char* Name = NumericLocaleName();
  if (Name == nullptr)
    return '.';
  // A separate locale object leaves the program's global locale untouched.
  locale_t Locale = newlocale(LC_NUMERIC_MASK, Name, static_cast<locale_t>(nullptr));
  if (Locale == static_cast<locale_t>(nullptr))
    return '.';
  const char* Radix = nl_langinfo_l(RADIXCHAR, Locale);
  // The byte is taken before freelocale, since Radix may point into the locale's own data.
  const char Separator = (Radix != nullptr && std::strlen(Radix) == 1) ? Radix[0] : '.';
  freelocale(Locale);
  return Separator;
}
