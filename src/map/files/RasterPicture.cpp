// The drawing laid out once into a list of shapes, its rows cut by their work into a band a
// processor, and each band's painter on a thread of its own; each band's rows copied into the
// picture as it ends.
#include "map/files/RasterPicture.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

#include "paint/RecordedDrawing.h"
#include "paint/RowWork.h"
#include "survey/os/Os.h"

TPicture DrawPicture(const TDrawing& Drawing, int Width, int Height, const std::function<bool()>& GiveUp,
                     int Bands) {
  Width = std::max(Width, 1);
  Height = std::max(Height, 1);
  if (Bands <= 0)
    Bands = OsUsableProcessors();
  Bands = std::clamp(Bands, 1, Height);
  const std::size_t RowBytes = static_cast<std::size_t>(Width) * 4;
  if (Bands == 1) {
    TRasterPainter Painter(Width, Height);
    if (GiveUp)
      Painter.GiveUpWhen(GiveUp);
    DrawViews(Drawing, Painter);
    return {Width, Height, Painter.Pixels()};
  }

  TRecordedDrawing Recorded;
  DrawViews(Drawing, Recorded);
  TRowWork Work(Width, Height);
  Recorded.Replay(Work);
  const std::vector<TRowBand> Rows = Work.Bands(Bands);

  std::vector<uint8_t> Pixels(RowBytes * static_cast<std::size_t>(Height));
  std::vector<std::exception_ptr> Failures(Rows.size());
  const auto DrawBand = [&](std::size_t Band) {
    try {
      TRasterPainter Painter(Width, Height, Rows[Band]);
      if (GiveUp)
        Painter.GiveUpWhen(GiveUp);
      Recorded.Replay(Painter);
      std::memcpy(Pixels.data() + RowBytes * static_cast<std::size_t>(Rows[Band].First), Painter.Pixels().data(),
                  Painter.Pixels().size());
    } catch (...) {
      Failures[Band] = std::current_exception();
    }
  };
  std::vector<std::thread> Others;
  for (std::size_t Band = 1; Band < Rows.size(); ++Band)
    Others.emplace_back(DrawBand, Band);
  DrawBand(0);
  for (std::thread& Other : Others)
    Other.join();
  for (const std::exception_ptr& Failure : Failures)
    if (Failure)
      std::rethrow_exception(Failure);
  return {Width, Height, std::move(Pixels)};
}
