// The settle rule, on the looks its eyes give.
#include "survey/SettledFile.h"

#include <algorithm>
#include <chrono>

#include "survey/TextFile.h"

namespace {

class TSystemFileEyes : public TFileEyes {
public:
  TOsFileLook Look(const std::string& Path) override { return OsLookAtFile(Path); }
  bool HeldForWriting(const std::string& Path) override { return OsHeldForWriting(Path); }
  int64_t Now() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  std::string TimeOfDay() override { return OsTimeOfDay(); }
};

}  // namespace

TFileEyes& SystemFileEyes() {
  static TSystemFileEyes Eyes;
  return Eyes;
}

TSettledFile::TSettledFile(std::string Path, int SettleMilliseconds, TFileEyes& Eyes)
    : Path_(std::move(Path)), Settle_(SettleMilliseconds), Eyes_(Eyes) {}

int TSettledFile::LookEveryMilliseconds() const { return static_cast<int>(std::clamp<int64_t>(Settle_ / 4, 20, 250)); }

// The look after a read is taken however the read ends, so that a read that failed while the file
// changed is not taken for the file's last word.
class TSettledFile::TLookAfterRead {
public:
  explicit TLookAfterRead(TSettledFile& File) : File_(File) {}
  ~TLookAfterRead() { File_.LookNow(File_.Eyes_.Now()); }
  TLookAfterRead(const TLookAfterRead&) = delete;
  TLookAfterRead& operator=(const TLookAfterRead&) = delete;

private:
  TSettledFile& File_;
};

const TOsFileLook& TSettledFile::LookNow(int64_t Now) {
  TOsFileLook Look = Eyes_.Look(Path_);
  if (!Looked_ || !Look.SameFile(Seen_)) {
    SeenSince_ = Now;
    SeenChanging_ = Looked_;
  }
  Looked_ = true;
  Seen_ = std::move(Look);
  return Seen_;
}

TSettledRead TSettledFile::ReadWhenSettled(const std::function<void()>& Read) {
  const TOsFileLook Before = LookNow(Eyes_.Now());
  if (ReadOnce_ && Before.SameFile(ReadAt_))
    return {TSettleOutcome::Unchanged, {}};
  const int64_t Quiet = Eyes_.Now() - SeenSince_;
  const bool Settled = Quiet >= Settle_ && (EndsItsLastLine(Before.Tail) || Quiet >= 3 * Settle_);
  if (Before.Exists && !Settled)
    return {SeenChanging_ ? TSettleOutcome::Settling : TSettleOutcome::Waiting, {}};
  // Asked only now, as it may cost a look through every program's files.
  if (Before.Exists && Eyes_.HeldForWriting(Path_)) {
    if (HeldSince_.empty())
      HeldSince_ = Eyes_.TimeOfDay();
    return {TSettleOutcome::HeldOpen, HeldSince_};
  }
  HeldSince_.clear();
  // A failed read is a read made: the same file is not read again until it changes.
  ReadOnce_ = true;
  ReadAt_ = Before;
  {
    const TLookAfterRead After(*this);
    Read();
  }
  return {Seen_.SameFile(Before) ? TSettleOutcome::Read : TSettleOutcome::Settling, {}};
}
