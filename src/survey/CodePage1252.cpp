// Windows-1252 and Unicode: only 0x80-0x9F differ from Latin-1.
#include "survey/CodePage1252.h"

namespace {

// Indexed by Byte - 0x80, and searched the other way by UnicodeToWindows1252, so the order of the
// entries fixes both directions: entry 0 pairs byte 0x80 with 0x20AC.
constexpr char32_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252ToUnicode(unsigned char Byte) {
  return Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80] : Byte;
}

void AppendUtf8(std::string& Out, char32_t Character) {
  if (Character < 0x80) {
    Out += static_cast<char>(Character);
  } else if (Character < 0x800) {
    Out += static_cast<char>(0xC0 | (Character >> 6));
    Out += static_cast<char>(0x80 | (Character & 0x3F));
  } else if (Character < 0x10000) {
    // The top four bits go in the lead byte, then two groups of six: 0x20AC becomes 0xE2 0x82
    // 0xAC.
    Out += static_cast<char>(0xE0 | (Character >> 12));
    Out += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Character & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Character >> 18));
    Out += static_cast<char>(0x80 | ((Character >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Character & 0x3F));
  }
}

std::string Windows1252ToUtf8(std::string_view Bytes) {
  std::string Out;
  Out.reserve(Bytes.size());
  for (const char Byte : Bytes)
    AppendUtf8(Out, Windows1252ToUnicode(static_cast<unsigned char>(Byte)));
  return Out;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t Character) {
  // Characters 0x80 to 0x9F are left to the table: 0x0081 is found at index 1 and gives byte 0x81,
  // while 0x0080 is not in it and gives nothing.
  if (Character < 0x80 || (Character >= 0xA0 && Character <= 0xFF))
    return static_cast<unsigned char>(Character);
  for (unsigned char i = 0; i < 32; ++i)
    if (High[i] == Character)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// A lead byte gives the length of its sequence. A byte that begins none, or a sequence cut short,
// is one "?" a byte; an overlong sequence one "?".
std::string Utf8ToWindows1252(std::string_view Text) {
  std::string Out;
  for (std::size_t At = 0; At < Text.size();) {
    const auto Byte = static_cast<unsigned char>(Text[At]);
    const std::size_t Length = Byte < 0x80          ? 1
                               : (Byte >> 5) == 6  ? 2
                               : (Byte >> 4) == 14 ? 3
                               : (Byte >> 3) == 30 ? 4
                                                   : 0;
    // The mask keeps the lead byte's share of the character: 0x1F, 0x0F or 0x07 for lengths 2, 3
    // and 4. Length 1 goes round it, since 0x3F would drop a bit of an ASCII letter.
    char32_t Character = Length == 1 ? Byte : Byte & (0x7F >> Length);
    bool Whole = Length > 0 && At + Length <= Text.size();
    for (std::size_t i = 1; Whole && i < Length; ++i) {
      const auto Next = static_cast<unsigned char>(Text[At + i]);
      Whole = (Next & 0xC0) == 0x80;
      Character = Character << 6 | (Next & 0x3F);
    }
    // The smallest character each Length may hold: 0xC0 0xAF decodes to 0x2F, which is below 0x80,
    // so the pair becomes one "?".
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::optional<unsigned char> Held =
        Whole && Character >= Least[Length] ? UnicodeToWindows1252(Character) : std::nullopt;
    Out += Held ? static_cast<char>(*Held) : '?';
    At += Whole ? Length : 1;
  }
  return Out;
}
