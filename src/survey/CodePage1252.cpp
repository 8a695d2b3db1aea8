// Windows-1252 and Unicode: only 0x80-0x9F differ from Latin-1.
#include "survey/CodePage1252.h"

namespace {

constexpr char32_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252ToUnicode(unsigned char Byte) {
  return Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80] : Byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t Character) {
  if (Character < 0x80 || (Character >= 0xA0 && Character <= 0xFF))
    return static_cast<unsigned char>(Character);
  for (unsigned char i = 0; i < 32; ++i)
    if (High[i] == Character)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}
