// What a map window knows of the file its views show: when it was last read, and while it cannot be
// read (gone, or broken), why; from that the notice every view shows across its picture, so that a
// map that is no longer its file's never passes for the current one.
#pragma once

#include <optional>
#include <string>

#include "map/files/RasterPicture.h"

class TShownFile {
public:
  // The file was read at Time of day ("14:02:31"): what is shown is the file's.
  void Read(std::string Time);
  // What is shown is not the file's: Why, as the reload tells it ("watch.txt: File not found.",
  // "watch.txt is being written.").
  void Unreadable(std::string Why);

  // Whether the file has been read at all: before that the views show nothing.
  bool EverRead() const { return ReadAt_.has_value(); }
  // When it was last read.
  const std::optional<std::string>& ReadAt() const { return ReadAt_; }
  // The notice across every view while what is shown is not the file's, in UTF-8 ("Not current:
  // watch.txt: File not found. Shown: the map read at 14:02:31"); empty while it is.
  std::string Notice() const;
  // The same in the files' code page, as the drawings take it.
  std::string DrawnNotice() const;

private:
  std::optional<std::string> ReadAt_;
  std::optional<std::string> Unreadable_;
};

// How high a window's notice is, in device-independent pixels.
inline constexpr int NoticeHeight = 28;

// Notice (UTF-8) as a window lays it across the top of its view: a picture of Width x Height
// pixels.
TPicture NoticePicture(const std::string& Notice, int Width, int Height);
