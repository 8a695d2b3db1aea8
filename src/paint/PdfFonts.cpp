// Advance widths of the standard Helvetica faces, in thousandths of the font size; Courier's
// characters all advance 600.
#include "paint/PdfFonts.h"

#include <array>
#include <cstdint>

namespace {

using TWidths = std::array<uint16_t, 191>;  // 0x20..0x7E, then 0xA0..0xFF

// The order must match WidthIndex: 95 widths for 0x20 to 0x7E, then 96 for 0xA0 to 0xFF, with
// nothing held for the codes between. A width left out in the middle would shift all later ones
// and leave a 0 at the end without an error.
constexpr TWidths Helvetica = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 278,
    333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333, 400,
    584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611, 667,
    667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, 722,
    722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611, 556,
    556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278, 556,
    556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,
};

// Same order as Helvetica, so one index serves both tables.
constexpr TWidths HelveticaBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 278,
    333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333, 400,
    584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611, 722,
    722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, 722,
    722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611, 556,
    556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278, 611,
    611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,
};

constexpr uint16_t CourierAdvance = 600;

// Where Code's width sits in a table; a blank's for codes that draw as blanks.
std::size_t WidthIndex(unsigned char Code) {
  // 'A' is 0x41, so its index is 33, where Helvetica holds 667.
  if (Code >= 0x20 && Code <= 0x7E)
    return Code - 0x20u;
  // The upper range follows straight after the 95 widths of the lower: 0xA0 goes to 95 and 0xFF to
  // 190, the last entry.
  if (Code >= 0xA0)
    return Code - 0xA0u + 95;
  // Index 0 is the blank's own width, 278 in both tables, so every byte value gets an index inside
  // the table.
  return 0;
}

}  // namespace

std::string_view PdfFontName(TFont Font) {
  switch (Font) {
  case TFont::Sans: return "Helvetica";
  case TFont::Bold: return "Helvetica-Bold";
  case TFont::Mono: return "Courier";
  }
  // Reached only by a value that is none of the enumerators; PdfTextAdvance measures such a font
  // with the Helvetica widths too, so name and widths agree.
  return "Helvetica";
}

double PdfTextAdvance(TFont Font, std::string_view Text) {
  // One byte is one character, so the count of bytes is enough: three characters advance 1800.
  if (Font == TFont::Mono)
    return static_cast<double>(CourierAdvance) * static_cast<double>(Text.size());
  const TWidths& Widths = Font == TFont::Bold ? HelveticaBold : Helvetica;
  double Advance = 0;
  // Widths are simply added up, with no kerning between pairs: "AV" in Helvetica is 667 + 667 =
  // 1334, which is 13.34 units at font size 10. An empty text advances 0.
  for (const char Character : Text)
    Advance += Widths[WidthIndex(static_cast<unsigned char>(Character))];
  return Advance;
}
