// The three standard fonts a drawing's PDF names (every PDF reader has them, so none is embedded):
// Helvetica, Helvetica-Bold and Courier, in WinAnsiEncoding, with the advance widths a PDF writer
// needs to centre or right-align a text.
#pragma once

#include <string_view>

#include "paint/Painter.h"

// The font's name in the PDF (BaseFont).
std::string_view PdfFontName(TFont Font);

// The advance of Text (Windows-1252, which WinAnsiEncoding is) in thousandths of the font size.
// The widths cover 0x20 to 0x7E and 0xA0 up; any other byte is measured as a blank: the control
// bytes, which are drawn as blanks, and the euro sign, quotes, dashes and letters of 0x80 to 0x9F,
// which are drawn as themselves.
double PdfTextAdvance(TFont Font, std::string_view Text);
