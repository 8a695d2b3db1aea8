// The notice of a map that is not current.
#include "map/window/ShownFile.h"

#include "map/draw/Banner.h"
#include "paint/RasterPainter.h"
#include "survey/CodePage1252.h"

// Keeps the time of the last good read and the latest failure apart, so that a failure leaves the
// time in place and a later Read clears the failure; Notice combines the two.
void TShownFile::Read(std::string Time) {
  ReadAt_ = std::move(Time);
  Unreadable_.reset();
}

void TShownFile::Unreadable(std::string Why) { Unreadable_ = std::move(Why); }

std::string TShownFile::Notice() const {
  if (!Unreadable_)
    return {};
  const std::string Shown =
      ReadAt_ ? "Shown: the map read at " + *ReadAt_ : std::string("Nothing shown: the file has not been read yet.");
  return "Not current: " + *Unreadable_ + " " + Shown;
}

std::string TShownFile::DrawnNotice() const { return Utf8ToWindows1252(Notice()); }

// The picture's pixels are its sheet's units.
TPicture NoticePicture(const std::string& Notice, int Width, int Height) {
  TRasterPainter Painter(Width, Height);
  const TRect Sheet{0, 0, static_cast<double>(Painter.Width()), static_cast<double>(Painter.Height())};
  Painter.Begin(Sheet);
  // The banner takes Windows-1252 text and the conversion happens here, so pass Notice(), not
  // DrawnNotice(), which is already converted.
  DrawBanner(Painter, Sheet, Utf8ToWindows1252(Notice));
  Painter.End();
  return {Painter.Width(), Painter.Height(), Painter.Pixels()};
}
