// The map window's keys.
#include "map/window/win32/MapKeys.h"

#include <algorithm>
#include <iterator>

#include "map/window/win32/WinMapWindow.h"

namespace {

// Above the identifiers the system's own commands use.
enum TMapCommand : WORD { SaveView = 100, FitView, NextView, PreviousView };

// Left and Right stay with the tab strip while it has the focus, and are no rows; Up, Down, Page Up
// and Page Down are the view's, never the strip's, once they are rows.
constexpr TMapKey Keys[] = {
    {'S', FCONTROL, SaveView, [](TWinMapWindow& Window) { Window.SaveMap(); }},
    {'F', 0, FitView, [](TWinMapWindow& Window) { Window.FitToWindow(); }},
    {VK_TAB, FCONTROL, NextView, [](TWinMapWindow& Window) { Window.ShowNeighbourView(1); }},
    {VK_TAB, FCONTROL | FSHIFT, PreviousView, [](TWinMapWindow& Window) { Window.ShowNeighbourView(-1); }},
};

}  // namespace

HACCEL CreateMapKeyTable() {
  ACCEL Table[std::size(Keys)];
  std::transform(std::begin(Keys), std::end(Keys), Table, [](const TMapKey& Row) {
    return ACCEL{static_cast<BYTE>(FVIRTKEY | Row.Modifiers), Row.Key, Row.Command};
  });
  return CreateAcceleratorTableW(Table, static_cast<int>(std::size(Table)));
}

bool RunMapKey(TWinMapWindow& Window, WORD Command) {
  const auto Row = std::find_if(std::begin(Keys), std::end(Keys), [Command](const TMapKey& Key) {
    return Key.Command == Command;
  });
  if (Row == std::end(Keys))
    return false;
  Row->Run(Window);
  return true;
}
