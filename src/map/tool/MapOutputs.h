// The map window: Qt's on Linux, the system's own controls on Windows. A Linux build without Qt
// raises EMapNeedsQt; a window the system cannot make raises EKestovarError.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "convert/BatchConvert.h"
#include "map/files/MapFiles.h"
#include "map/window/ViewTabs.h"
#include "survey/Errors.h"
#include "survey/SettledFile.h"

class EMapNeedsQt : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

// How the window shows its file.
struct TMapWindowOptions {
  std::string Path;
  // The view it opens on (from a report, every view has its tab); ViewGiven: the command line named
  // it, and it wins over the view the window remembers.
  TView First = TView::Map;
  bool ViewGiven = false;
  // The size of the map area, in device-independent pixels: the window is as much larger as its
  // menu, tabs and status bar need.
  std::optional<TMapSize> Size;
  // Redrawn whenever the file changes, read again with Reading, as LoadMap reads it, once it has
  // stood still for SettleMilliseconds.
  bool Watch = false;
  TBatchOptions Reading;
  // Why the file could not be read, when it could not (a watching window): the window opens with
  // it across an empty view and shows the file once it can be read.
  std::optional<std::string> Unread;
  int SettleMilliseconds = DefaultSettleMilliseconds;
};

// Shows Source, read from the file Options.Path, in a window until it is closed; gives the
// program's exit status.
int ShowMapWindow(TWindowSource Source, const TMapWindowOptions& Options, int argc, char** argv);
