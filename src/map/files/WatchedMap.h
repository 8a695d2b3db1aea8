// The map of a file that is watched while a well is drilled, read again under the settle rule
// (survey/SettledFile.h) whenever it changes: what a read found that counts as current is kept
// until a later one replaces it, and the notice says whenever what is kept is not the file's.
// Toolkit-free: the map windows and the terminal watch both follow a file through it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "convert/BatchConvert.h"
#include "map/files/MapSource.h"
#include "survey/SettledFile.h"

class TWatchedMap {
public:
  // Path read with Reading, as LoadMap reads it, once it has stood still for SettleMilliseconds.
  TWatchedMap(std::string Path, TBatchOptions Reading, int SettleMilliseconds = DefaultSettleMilliseconds,
              TFileEyes& Eyes = SystemFileEyes());

  enum class TChange {
    None,
    // Shown holds a new map: the file's, read at ReadAt.
    Shown,
    // What is shown stays, and the notice changed (it may be empty again: the file is as shown).
    Notice,
  };
  // Looks at the file and reads it when a read counts as current.
  TChange Look();
  // What the reads since the last call said, a line each (LoadMap's messages).
  std::string TakeMessages() { return std::exchange(Messages_, {}); }

  // The map of the last read that counts: none before the first. A read that holds no wellpath
  // replaces only a map that holds none either; one that fails replaces nothing.
  const std::optional<TLoadedMap>& Shown() const { return Shown_; }
  // When Shown was read, "14:02:31".
  const std::string& ReadAt() const { return ReadAt_; }
  // Why what is shown is not the file's now, UTF-8 ("Not current: watch.txt is being written.
  // Shown: the map read at 14:02:31"); empty while it is.
  std::string Notice() const;
  const std::string& Path() const { return File_.Path(); }
  int LookEveryMilliseconds() const { return File_.LookEveryMilliseconds(); }

private:
  TSettledFile File_;
  TBatchOptions Reading_;
  std::optional<TLoadedMap> Shown_;
  std::string ReadAt_;
  std::string Messages_;
  // Why what is shown is not the file's, as the notice's first sentence; empty while it is.
  std::string NotCurrent_;
  TFileEyes& Eyes_;
};
