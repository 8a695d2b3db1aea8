// The reload: LoadMap's messages end with the one that matters, so the status bar gets the last.
#include "map/window/MapReload.h"

#include <sstream>


namespace {

std::string LastLine(const std::string& Text) {
  std::string Last, Line;
  std::istringstream Lines(Text);
  while (std::getline(Lines, Line))
    if (!Line.empty())
      Last = Line;
  return Last;
}

}  // namespace

TReloadedMap ReloadMap(const std::string& Path, const TCirMap& Shown,
                       const std::optional<std::string>& DecimalSeparator) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages, DecimalSeparator);
  TReloadedMap Reloaded;
  if (Loaded && (Loaded->Scan || Loaded->Map != Shown))
    Reloaded.Loaded = std::move(Loaded);
  Reloaded.Status = LastLine(Messages.str());
  return Reloaded;
}
