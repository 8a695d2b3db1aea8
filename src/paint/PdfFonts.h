// The three standard fonts a drawing's PDF names (every PDF reader has them, so none is embedded):
// Helvetica, Helvetica-Bold and Courier, in WinAnsiEncoding, with the advance widths a PDF writer
// needs to centre or right-align a text.
#pragma once

#include <string_view>

#include "paint/Painter.h"

// The font's name in the PDF (BaseFont).
std::string_view PdfFontName(TFont Font);

// The advance of Text in thousandths of the font size; Text is Latin-1, which WinAnsiEncoding
// shares from 0x20 to 0x7E and from 0xA0 up. Other bytes are drawn as blanks and measured so.
double PdfTextAdvance(TFont Font, std::string_view Text);
