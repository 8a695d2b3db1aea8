// A watched file's map: the settle rule decides when a read counts, this file what it replaces.
#include "map/files/WatchedMap.h"

#include <sstream>

namespace {

// LoadMap's messages end with the one that matters: why the file could not be read.
std::string LastLine(const std::string& Messages) {
  std::string Last, Line;
  std::istringstream Lines(Messages);
  while (std::getline(Lines, Line))
    if (!Line.empty())
      Last = Line;
  return Last;
}

bool HoldsWellpath(const std::optional<TLoadedMap>& Map) { return Map && !Map->NoWellpath; }

}  // namespace

TWatchedMap::TWatchedMap(std::string Path, TBatchOptions Reading, int SettleMilliseconds, TFileEyes& Eyes)
    : File_(std::move(Path), SettleMilliseconds, Eyes), Reading_(std::move(Reading)), Eyes_(Eyes) {}

TWatchedMap::TChange TWatchedMap::Look() {
  std::optional<TLoadedMap> Read;
  std::string Messages;
  const TSettledRead Settled = File_.ReadWhenSettled([&] {
    std::ostringstream Said;
    Read = LoadMap(File_.Path(), Said, Reading_);
    Messages = Said.str();
  });
  const std::string Before = NotCurrent_;
  switch (Settled.Outcome) {
  case TSettleOutcome::Unchanged:
  case TSettleOutcome::Waiting:
    break;
  case TSettleOutcome::Settling:
    NotCurrent_ = Path() + " is being written.";
    break;
  case TSettleOutcome::HeldOpen:
    NotCurrent_ = Path() + " is being written (open in another program since " + Settled.HeldSince + ").";
    break;
  case TSettleOutcome::Read:
    Messages_ += Messages;
    if (!Read) {
      NotCurrent_ = LastLine(Messages);
    } else if (!Read->NoWellpath || !HoldsWellpath(Shown_)) {
      Shown_ = std::move(Read);
      ReadAt_ = Eyes_.TimeOfDay();
      NotCurrent_.clear();
      return TChange::Shown;
    } else {
      NotCurrent_ = Path() + " holds no wellpath.";
    }
    break;
  }
  return NotCurrent_ == Before ? TChange::None : TChange::Notice;
}

std::string TWatchedMap::Notice() const {
  if (NotCurrent_.empty())
    return {};
  const std::string Shown =
      Shown_ ? "Shown: the map read at " + ReadAt_ : std::string("Nothing shown: the file has not been read yet.");
  return "Not current: " + NotCurrent_ + " " + Shown;
}
