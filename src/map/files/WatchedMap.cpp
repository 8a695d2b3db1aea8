// A watched file's map: the settle rule decides when a read counts, this file what it replaces.
#include "map/files/WatchedMap.h"

#include <sstream>
#include <utility>

// Each look hands the settled file a callback that loads the map, then turns the outcome into
// state that callers fetch: a map to take, the reason behind the notice, and the messages gathered
// so far. A Shown change is followed by taking the map, since a later shown read replaces one left
// untaken.
TWatchedMap::TWatchedMap(std::string Path, TBatchOptions Reading, int SettleMilliseconds, TFileEyes& Eyes)
    : File_(std::move(Path), SettleMilliseconds, Eyes), Reading_(std::move(Reading)), Eyes_(Eyes) {}

void TWatchedMap::AlreadyShown(bool HoldsWellpath, std::string ReadAt) {
  ShowsWellpath_ = HoldsWellpath;
  ReadAt_ = std::move(ReadAt);
}

TWatchedMap::TChange TWatchedMap::Look() {
  std::optional<TLoadedMap> Read;
  std::string Messages;
  const TSettledRead Settled = File_.ReadWhenSettled([&] {
    std::ostringstream Said;
    Read = LoadMap(File_.Path(), Said, Reading_);
    Messages = Said.str();
  });
  // Comparing with the old reason makes a file that stays half written give Notice once, not at
  // every look, as long as the text is the same.
  const std::string Before = Why_;
  Waiting_ = false;
  switch (Settled.Outcome) {
  // The reason is left as it was, so a failed read is still told while the file does not change.
  case TSettleOutcome::Unchanged:
    break;
  case TSettleOutcome::Waiting:
    Waiting_ = true;
    break;
  case TSettleOutcome::Settling:
    Waiting_ = true;
    Why_ = Path() + " is being written.";
    break;
  case TSettleOutcome::HeldOpen:
    Waiting_ = true;
    Why_ = Path() + " is being written (open in another program since " + Settled.HeldSince + ").";
    break;
  case TSettleOutcome::Read:
    Messages_ += Messages;
    if (!Read) {
      Why_ = LastMessageLine(Messages);
    } else if (!Read->NoWellpath || !ShowsWellpath_) {
      // After an empty report a full one is shown, and an empty one after that only changes the
      // notice, with this flag and the read time kept.
      ShowsWellpath_ = !Read->NoWellpath;
      Read_ = std::move(Read);
      ReadAt_ = Eyes_.TimeOfDay();
      Why_.clear();
      return TChange::Shown;
    } else {
      Why_ = Path() + " holds no wellpath.";
    }
    break;
  }
  return Why_ == Before ? TChange::None : TChange::Notice;
}

std::optional<TLoadedMap> TWatchedMap::TakeShown() { return std::exchange(Read_, std::nullopt); }

std::string TWatchedMap::TakeMessages() { return std::exchange(Messages_, {}); }

std::string TWatchedMap::Notice() const {
  if (Why_.empty())
    return {};
  return NotCurrentNotice(Why_, ReadAt_.empty() ? std::nullopt : std::optional(ReadAt_));
}

std::string NotCurrentNotice(const std::string& Why, const std::optional<std::string>& ReadAt) {
  return "Not current: " + Why + " " +
         (ReadAt ? "Shown: the map read at " + *ReadAt : std::string("Nothing shown: the file has not been read yet."));
}

std::string AwaitingFirstRead(const std::string& Path, int SettleMilliseconds) {
  std::string Seconds = std::to_string(SettleMilliseconds / 1000);
  if (const int Rest = SettleMilliseconds % 1000) {
    // Adding 1000 keeps leading zeros: 2050 ms leaves 50, "1050" gives "050", and without its end
    // zero the text is "2.05".
    const std::string Thousandths = std::to_string(1000 + Rest).substr(1);
    Seconds += "." + Thousandths.substr(0, Thousandths.find_last_not_of('0') + 1);
  }
  return Path + " is shown once it has stood still for " + Seconds + " s.";
}
