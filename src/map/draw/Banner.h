// A notice across a drawing, over whatever lies there: a window's word that the map it shows is no
// longer its file's.
#pragma once

#include <string_view>

#include "paint/Painter.h"

// Fills Band in the notice's amber and writes Text across it, in the files' code page, sized to
// fit.
void DrawBanner(TPainter& Painter, const TRect& Band, std::string_view Text);

// The band a notice takes across the top of Sheet.
TRect BannerBand(const TRect& Sheet);
