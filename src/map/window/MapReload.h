// A watching window's reload: the file read again after it changed, and the line the status bar
// shows for it.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/files/MapSource.h"

struct TReloadedMap {
  // The file's map and, from a report, its scan, when it could be read and may differ from what is
  // shown: a report's separations may change where its map does not.
  std::optional<TLoadedMap> Loaded;
  // The file could not be read (gone, or not a map): what is shown is no longer the file's.
  bool Failed = false;
  // Why the file could not be read, or what its conversion said (a report without wellpath);
  // empty when all went well and the status bar shows its usual hint.
  std::string Status;
};

// The last line of LoadMap's Messages, the one that matters: why the file could not be read, or
// what its conversion ended with.
std::string LastMessageLine(const std::string& Messages);

// The file at Path read again with Reading, as LoadMap reads it, Shown being the map shown (none
// yet: whatever is read is new).
TReloadedMap ReloadMap(const std::string& Path, const TCirMap* Shown, const TBatchOptions& Reading);
