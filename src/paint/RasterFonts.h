// Texts as outlines, from the fonts the programs carry: what the raster painter fills.
#pragma once

#include <string_view>
#include <vector>

#include "paint/Painter.h"

struct TTextOutline {
  // Closed contours in pixels, the baseline's start at (0, 0), y downwards.
  std::vector<std::vector<TPoint>> Contours;
  double Advance = 0;  // pixels
};

// Text (bytes in Windows-1252) in Font at Size pixels to the em; a character the font lacks is
// drawn as "?". Curves are cut into pieces no farther than a tenth of a pixel from them.
TTextOutline TextOutline(TFont Font, std::string_view Text, double Size);

// The advance of Text in Font at Size to the em, in the unit of Size, as TextOutline lays it out:
// the width that every drawing measures its texts by, whatever the output.
double TextAdvance(TFont Font, std::string_view Text, double Size);
