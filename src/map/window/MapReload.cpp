// The reload: LoadMap's messages end with the one that matters, so the status bar gets the last.
#include "map/window/MapReload.h"

#include <sstream>


std::string LastMessageLine(const std::string& Messages) {
  std::string Last, Line;
  std::istringstream Lines(Messages);
  while (std::getline(Lines, Line))
    if (!Line.empty())
      Last = Line;
  return Last;
}

TReloadedMap ReloadMap(const std::string& Path, const TCirMap* Shown, const TBatchOptions& Reading) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages, Reading);
  TReloadedMap Reloaded;
  Reloaded.Failed = !Loaded;
  if (Loaded && (Loaded->Scan || !Shown || Loaded->Map != *Shown))
    Reloaded.Loaded = std::move(Loaded);
  Reloaded.Status = LastMessageLine(Messages.str());
  return Reloaded;
}
