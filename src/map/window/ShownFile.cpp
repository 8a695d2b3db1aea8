// The notice of a map that is not current.
#include "map/window/ShownFile.h"

#include "map/draw/Banner.h"
#include "map/files/WatchedMap.h"
#include "paint/RasterPainter.h"
#include "survey/CodePage1252.h"

// Two optionals hold the state: the time of the last reading and the reason the file cannot be
// read. The reason alone decides whether there is a notice, so Read ends one by clearing it, while
// Unreadable leaves the time for the notice to name.
void TShownFile::Read(std::string Time) {
  ReadAt_ = std::move(Time);
  Unreadable_.reset();
}

void TShownFile::Unreadable(std::string Why) { Unreadable_ = std::move(Why); }

std::string TShownFile::Notice() const { return Unreadable_ ? NotCurrentNotice(*Unreadable_, ReadAt_) : std::string(); }

std::string TShownFile::DrawnNotice() const { return Utf8ToWindows1252(Notice()); }

// The picture's pixels are its sheet's units.
TPicture NoticePicture(const std::string& Notice, int Width, int Height) {
  TRasterPainter Painter(Width, Height);
  const TRect Sheet{0, 0, static_cast<double>(Painter.Width()), static_cast<double>(Painter.Height())};
  Painter.Begin(Sheet);
  DrawBanner(Painter, Sheet, Utf8ToWindows1252(Notice));
  Painter.End();
  return {Painter.Width(), Painter.Height(), Painter.Pixels()};
}
