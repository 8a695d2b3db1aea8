// The map of a file that is watched while a well is drilled, read again under the settle rule
// (survey/SettledFile.h) whenever it changes: a read that counts as current is handed on to be
// shown, and the notice says whenever what is shown is not the file's. Toolkit-free: the map
// presenter (for its watch and every reload) and the terminal watch both follow a file through it.
#pragma once

#include <optional>
#include <string>

#include "convert/BatchConvert.h"
#include "map/files/MapSource.h"
#include "survey/SettledFile.h"

class TWatchedMap {
public:
  // Path read with Reading, as LoadMap reads it, once it has stood still for SettleMilliseconds.
  TWatchedMap(std::string Path, TBatchOptions Reading, int SettleMilliseconds = DefaultSettleMilliseconds,
              TFileEyes& Eyes = SystemFileEyes());

  // A map of the file read at ReadAt, before the watch began, is shown; HoldsWellpath: it is not
  // a report's empty map.
  void AlreadyShown(bool HoldsWellpath, std::string ReadAt);

  enum class TChange {
    None,
    // A read counts as current: TakeShown gives its map, read at ReadAt, to be shown.
    Shown,
    // What is shown stays, and Why changed.
    Notice,
  };
  // Looks at the file and reads it when a read counts as current. A read that holds no wellpath
  // is shown only where no map with a wellpath is; one that fails shows nothing.
  TChange Look();
  // The map of the last Shown change, once.
  std::optional<TLoadedMap> TakeShown();
  // What the reads since the last call said, a line each (LoadMap's messages).
  std::string TakeMessages();

  // Whether a read is still awaited: the file changed (or was never read) and has not settled.
  bool Waiting() const { return Waiting_; }
  // When what is shown was read, "14:02:31"; empty while nothing is.
  const std::string& ReadAt() const { return ReadAt_; }
  // Why what is shown is not the file's now, as the notice's first sentence ("watch.txt is being
  // written."); empty while it is.
  const std::string& Why() const { return Why_; }
  // The notice, UTF-8: NotCurrentNotice of Why; empty while what is shown is the file's.
  std::string Notice() const;
  const std::string& Path() const { return File_.Path(); }
  int LookEveryMilliseconds() const { return File_.LookEveryMilliseconds(); }

private:
  TSettledFile File_;
  TBatchOptions Reading_;
  TFileEyes& Eyes_;
  std::optional<TLoadedMap> Read_;
  bool ShowsWellpath_ = false;
  std::string ReadAt_;
  std::string Messages_;
  std::string Why_;
  bool Waiting_ = true;
};

// "Not current: " Why, then what is shown: "Shown: the map read at " ReadAt, or, when nothing is
// shown (no ReadAt), "Nothing shown: the file has not been read yet.".
std::string NotCurrentNotice(const std::string& Why, const std::optional<std::string>& ReadAt);
// Why nothing of Path is shown while a watch waits for its first read: "watch.txt is shown once it
// has stood still for 3 s." (the settle time in seconds, to the millisecond).
std::string AwaitingFirstRead(const std::string& Path, int SettleMilliseconds);
