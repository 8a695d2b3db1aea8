// The map window: Qt's on Linux, the system's own controls on Windows. A Linux build without Qt
// raises EMapNeedsQt; a window the system cannot make raises EKestovarError.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/MapFiles.h"
#include "survey/Errors.h"

class EMapNeedsQt : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

// Shows the map of the file Path in a window (Size, when given, in pixels) until it is closed,
// redrawn whenever the file changes when Watch is set; gives the program's exit status.
int ShowMapWindow(TCirMap Map, const std::string& Path, std::optional<TMapSize> Size, bool Watch, int argc,
                  char** argv);
