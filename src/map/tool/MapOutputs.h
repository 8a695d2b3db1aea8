// The map window: Qt's on Linux, the system's own controls on Windows. A Linux build without Qt
// raises EMapNeedsQt; a window the system cannot make raises EKestovarError.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/files/MapFiles.h"
#include "map/window/ViewTabs.h"
#include "survey/Errors.h"

class EMapNeedsQt : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

// Shows Source, read from the file Path, in a window (Size, when given, in pixels) until it is
// closed, on the view First (from a report, every view has its tab), redrawn whenever the file
// changes when Watch is set (a report's numbers read with DecimalSeparator, else the locale's);
// gives the program's exit status.
int ShowMapWindow(TWindowSource Source, TView First, const std::string& Path, std::optional<TMapSize> Size, bool Watch,
                  const std::optional<std::string>& DecimalSeparator, int argc, char** argv);
