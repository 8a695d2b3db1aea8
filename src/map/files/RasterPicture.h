// A drawing as pixels, its rows shared among painters that draw at once, one on the caller's thread
// and each other on a thread of its own: a window's sharp picture and a PNG file come sooner on a
// machine of several processors, and every row holds what one painter of the whole would give it.
// The drawing is laid out once (its labels placed once) and each painter fills its own rows alone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "paint/RasterPainter.h"
#include "map/draw/Views.h"

// A drawn picture: RGBA rows from the top, as TRasterPainter gives them, of its size (at least one
// pixel each way, whatever was asked).
struct TPicture {
  int Width, Height;
  std::vector<uint8_t> Pixels;
};

// The Width x Height picture of Drawing. Bands: how many painters share the rows, each band cut to
// about the same work; 0 for one a processor this process may use. GiveUp as
// TRasterPainter::GiveUpWhen, asked on every painter's thread. What a painter throws is thrown here
// once all have ended.
TPicture DrawPicture(const TDrawing& Drawing, int Width, int Height, const std::function<bool()>& GiveUp = {},
                     int Bands = 0);
