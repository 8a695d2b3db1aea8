// When a read of a file that a program may still be writing counts as current: a report is
// written again after each survey, often slowly (a copy over a network share) or in pieces, and a
// reader that took half of it would show half the wells as if they were all.
//
// A read counts as current only when the file has stood unchanged (size, modification time, last
// bytes) for the settle time before it, on this computer's clock and by what the file showed at
// each look (a share's own times are cached, and its server's clock may be off); when its size and
// time are the same after the read as before it; when its last line is ended by the line rule (or
// the file has stood unchanged for three settle times, whatever its end); and when no program holds
// it open for writing, where the system can tell. A pause longer than the settle time at a line's
// end cannot be told from the report's end: a writer that writes under another name and renames
// over the file is always whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "survey/os/FileLook.h"

// A report is written again minutes apart, so a few seconds' wait costs nothing.
inline constexpr int DefaultSettleMilliseconds = 3000;

// What the rule sees of the world: the file, and this computer's clock. SystemFileEyes are the
// system's; a test gives its own.
class TFileEyes {
public:
  virtual ~TFileEyes() = default;
  virtual TOsFileLook Look(const std::string& Path) = 0;
  virtual bool HeldForWriting(const std::string& Path) = 0;
  // A steady clock, milliseconds from any start.
  virtual int64_t Now() = 0;
  // The same moment as the clock on the wall shows it, "14:02:31".
  virtual std::string TimeOfDay() = 0;
};
TFileEyes& SystemFileEyes();

enum class TSettleOutcome {
  // Read was called, and what it read counts as current. A file that is not there is read at once
  // (its reading tells that it is not there).
  Read,
  // The file is as it was at the last read: nothing new to read.
  Unchanged,
  // It has been looked at for less than the settle time and not seen to change: the first wait.
  Waiting,
  // It changed since the last read and has not stood still long enough, or changed during the read
  // (whatever Read read must then be dropped).
  Settling,
  // A program holds it open for writing.
  HeldOpen,
};

struct TSettledRead {
  TSettleOutcome Outcome;
  // While HeldOpen, the time of day the hold was first seen.
  std::string HeldSince;
};

class TSettledFile {
public:
  TSettledFile(std::string Path, int SettleMilliseconds = DefaultSettleMilliseconds, TFileEyes& Eyes = SystemFileEyes());

  // The one entry: looks at the file and, when it has changed since the last read (or was never
  // read) and a read would count as current, calls Read to read it, then looks again. Read may
  // throw; the rule then counts the read as made.
  TSettledRead ReadWhenSettled(const std::function<void()>& Read);

  // How long to wait between two calls of ReadWhenSettled: a change notice may come late or never
  // (a share's), so a watch looks this often besides.
  int LookEveryMilliseconds() const;
  const std::string& Path() const { return Path_; }

private:
  class TLookAfterRead;
  // Takes a look at the file: a new state restarts the quiet period.
  const TOsFileLook& LookNow(int64_t Now);

  std::string Path_;
  int64_t Settle_;
  TFileEyes& Eyes_;
  bool Looked_ = false;
  TOsFileLook Seen_;
  int64_t SeenSince_ = 0;
  // Whether a look saw the file change into what it shows now.
  bool SeenChanging_ = false;
  bool ReadOnce_ = false;
  TOsFileLook ReadAt_;
  std::string HeldSince_;
};
