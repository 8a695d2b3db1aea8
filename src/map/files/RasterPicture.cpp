// Painters of bands of rows, on threads; each band's rows copied into the picture as it ends.
#include "map/files/RasterPicture.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

TPicture DrawPicture(const TDrawing& Drawing, int Width, int Height, const std::function<bool()>& GiveUp,
                     int Bands) {
  Width = std::max(Width, 1);
  Height = std::max(Height, 1);
  if (Bands <= 0)
    Bands = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  // Every painter lays the map out again, so more than a few pay for their layout, not their rows.
  Bands = std::clamp(Bands, 1, std::min(Height, 8));

  const std::size_t RowBytes = static_cast<std::size_t>(Width) * 4;
  std::vector<uint8_t> Pixels(RowBytes * static_cast<std::size_t>(Height));
  std::vector<std::exception_ptr> Failures(static_cast<std::size_t>(Bands));
  const auto DrawBand = [&](int Band) {
    try {
      const TRowBand Rows{Height * Band / Bands, Height * (Band + 1) / Bands};
      TRasterPainter Painter(Width, Height, Rows);
      if (GiveUp)
        Painter.GiveUpWhen(GiveUp);
      DrawViews(Drawing, Painter);
      std::memcpy(Pixels.data() + RowBytes * static_cast<std::size_t>(Rows.First), Painter.Pixels().data(),
                  Painter.Pixels().size());
    } catch (...) {
      Failures[static_cast<std::size_t>(Band)] = std::current_exception();
    }
  };
  std::vector<std::thread> Others;
  for (int Band = 1; Band < Bands; ++Band)
    Others.emplace_back(DrawBand, Band);
  DrawBand(0);
  for (std::thread& Other : Others)
    Other.join();
  for (const std::exception_ptr& Failure : Failures)
    if (Failure)
      std::rethrow_exception(Failure);
  return {Width, Height, std::move(Pixels)};
}
