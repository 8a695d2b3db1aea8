// The map window, which a build with Qt shows; a build without Qt raises EMapNeedsQt.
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
