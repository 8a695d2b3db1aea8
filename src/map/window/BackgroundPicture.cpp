// The drawing thread: it waits for a request, draws it, hands it over unless a newer one came.
#include "map/window/BackgroundPicture.h"

#include "map/files/RasterPicture.h"
#include "map/draw/Views.h"

// Draws pictures on one thread, with a mutex guarding the waiting request, the latest number and
// the stop flag. A request replaces the one that waits and raises the number. The loop takes the
// job with its number, draws without the lock and drops the result once the number has moved on.
TBackgroundPicture::TBackgroundPicture(TDone Done) : Done_(std::move(Done)), Thread_([this] { Run(); }) {}

TBackgroundPicture::~TBackgroundPicture() {
  {
    const std::lock_guard Lock(Mutex_);
    Stopping_ = true;
  }
  Wake_.notify_one();
  Thread_.join();
}

uint64_t TBackgroundPicture::Request(TPictureRequest Request) {
  uint64_t Number = 0;
  {
    const std::lock_guard Lock(Mutex_);
    Waiting_ = std::move(Request);
    Number = ++Latest_;
  }
  Wake_.notify_one();
  return Number;
}

void TBackgroundPicture::Run() {
  for (;;) {
    TPictureRequest Job;
    uint64_t Number = 0;
    {
      std::unique_lock Lock(Mutex_);
      Wake_.wait(Lock, [this] { return Stopping_ || Waiting_.has_value(); });
      if (Stopping_)
        return;
      Job = std::move(*Waiting_);
      Waiting_.reset();
      // Requests 4 and 5 made while 3 is drawn leave only 5 waiting: 3 is outdated and 4 is never
      // drawn.
      Number = Latest_;
    }
    const auto Outdated = [this, Number] {
      const std::lock_guard Lock(Mutex_);
      return Stopping_ || Latest_ != Number;
    };
    const std::optional<TVerdict> Verdict = VerdictOf(*Job.Source, Job.At);
    TPicture Picture =
        DrawPicture(DrawingOf(*Job.Source, Job.Shown, Verdict, Job.Zoom), Job.Width, Job.Height, Outdated);
    if (!Outdated())
      Done_(Number, Picture.Width, Picture.Height, std::move(Picture.Pixels));
  }
}
