// A window's picture drawn on a thread of its own, so that a window stays live meanwhile: one
// picture at a time, a newer request taking the place of one that waits and making the one being
// drawn give up.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "map/window/ViewTabs.h"

struct TPictureRequest {
  std::shared_ptr<const TWindowSource> Source;
  TView Shown;
  int Width, Height;
  TDrawingZoom Zoom;
  std::optional<double> At;  // the depth cursor
};

class TBackgroundPicture {
public:
  // Done gets each finished picture (RGBA rows) with its request's number, on the drawing thread.
  using TDone = std::function<void(uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels)>;
  explicit TBackgroundPicture(TDone Done);
  // Gives up the picture being drawn and waits for the thread.
  ~TBackgroundPicture();
  TBackgroundPicture(const TBackgroundPicture&) = delete;
  TBackgroundPicture& operator=(const TBackgroundPicture&) = delete;

  // The request's number, which Done passes back; every earlier request is given up.
  uint64_t Request(TPictureRequest Request);

private:
  void Run();

  TDone Done_;
  std::mutex Mutex_;
  std::condition_variable Wake_;
  std::optional<TPictureRequest> Waiting_;
  uint64_t Latest_ = 0;
  bool Stopping_ = false;
  std::thread Thread_;
};
