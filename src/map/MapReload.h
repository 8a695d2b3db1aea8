// A watching window's reload: the file read again after it changed, and the line the status bar
// shows for it.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"

struct TReloadedMap {
  // The file's map, when it could be read and differs from the one shown.
  std::optional<TCirMap> Map;
  // Why the file could not be read, or what its conversion said (a report without wellpath);
  // empty when all went well and the status bar shows its usual hint.
  std::string Status;
};

TReloadedMap ReloadMap(const std::string& Path, const TCirMap& Shown);
