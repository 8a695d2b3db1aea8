// The map window's commands.
#include "map/window/win32/MapKeys.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "map/window/win32/WinMapWindow.h"

namespace {

// Above the identifiers the system's own commands use.
enum TMapCommand : WORD {
  // The values run on from here, up to 115 for CopyReadout. They identify a row both as an
  // accelerator and as a menu item, so each must be unique: RunMapKey stops at the first match.
  SaveView = 100,
  FitView,
  NextView,
  PreviousView,
  SaveAllViews,
  PrintView,
  PrintAllViews,
  // Its row has no key although its text shows Alt+F4, because Windows itself turns that key into
  // a close.
  CloseWindow,
  CopyView,
  CursorDeeper,
  CursorShallower,
  CursorPageDeeper,
  CursorPageShallower,
  AskCursorDepth,
  ClearCursor,
  CopyReadout
};

// Left and Right stay with the tab strip while it has the focus, and are no rows; Up, Down, Page Up
// and Page Down are the view's, never the strip's, once they are rows.
constexpr TMapKey Keys[] = {
    {'S', FCONTROL, SaveView, [](TWinMapWindow& Window) { Window.SaveMap(); }, TMapMenu::File,
     L"&Save view as...\tCtrl+S"},
    {'S', FCONTROL | FSHIFT, SaveAllViews, [](TWinMapWindow& Window) { Window.SaveAllViews(); }, TMapMenu::File,
     L"Save &all views as PDF...\tCtrl+Shift+S"},
    {'P', FCONTROL, PrintView, [](TWinMapWindow& Window) { Window.Print(false); }, TMapMenu::File,
     L"&Print view...\tCtrl+P", true},
    {0, 0, PrintAllViews, [](TWinMapWindow& Window) { Window.Print(true); }, TMapMenu::File, L"Print all &views..."},
    {0, 0, CloseWindow, [](TWinMapWindow& Window) { Window.Close(); }, TMapMenu::File, L"&Close\tAlt+F4", true},
    {'C', FCONTROL, CopyView, [](TWinMapWindow& Window) { Window.CopyView(); }, TMapMenu::Edit,
     L"&Copy view\tCtrl+C"},
    {'F', 0, FitView, [](TWinMapWindow& Window) { Window.FitToWindow(); }, TMapMenu::View, L"&Fit to window\tF"},
    {VK_TAB, FCONTROL, NextView, [](TWinMapWindow& Window) { Window.ShowNeighbourView(1); }, TMapMenu::View,
     L"&Next view\tCtrl+Tab"},
    {VK_TAB, FCONTROL | FSHIFT, PreviousView, [](TWinMapWindow& Window) { Window.ShowNeighbourView(-1); },
     TMapMenu::View, L"&Previous view\tCtrl+Shift+Tab"},
    {'C', FCONTROL | FSHIFT, CopyReadout, [](TWinMapWindow& Window) { Window.CopyReadout(); }, TMapMenu::Edit,
     L"Copy &readout\tCtrl+Shift+C"},
    {'G', FCONTROL, AskCursorDepth, [](TWinMapWindow& Window) { Window.AskDepth(); }, TMapMenu::View,
     L"&Depth cursor...\tCtrl+G", true},
    {VK_DOWN, 0, CursorDeeper, [](TWinMapWindow& Window) { Window.StepCursor(1); }, TMapMenu::View,
     L"Next station depth\tDown"},
    {VK_UP, 0, CursorShallower, [](TWinMapWindow& Window) { Window.StepCursor(-1); }, TMapMenu::View,
     L"Previous station depth\tUp"},
    {VK_NEXT, 0, CursorPageDeeper, [](TWinMapWindow& Window) { Window.StepCursor(CursorPageSteps); }, TMapMenu::View,
     L"Ten station depths deeper\tPage Down"},
    {VK_PRIOR, 0, CursorPageShallower, [](TWinMapWindow& Window) { Window.StepCursor(-CursorPageSteps); },
     TMapMenu::View, L"Ten station depths shallower\tPage Up"},
    {VK_ESCAPE, 0, ClearCursor, [](TWinMapWindow& Window) { Window.ClearCursor(); }, TMapMenu::View,
     L"&Clear the depth cursor\tEsc"},
};

}  // namespace

HACCEL CreateMapKeyTable() {
  std::vector<ACCEL> Table;
  // Rows with key 0, such as PrintAllViews, stay out of the table. FVIRTKEY makes Key a virtual
  // key code; without it VK_DOWN would be matched as a typed character.
  for (const TMapKey& Row : Keys)
    if (Row.Key != 0)
      Table.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | Row.Modifiers), Row.Key, Row.Command});
  // The system copies the entries, so the vector may go when the function returns.
  return CreateAcceleratorTableW(Table.data(), static_cast<int>(Table.size()));
}

HMENU CreateMapMenu() {
  const HMENU Bar = CreateMenu();
  const std::pair<TMapMenu, const wchar_t*> Menus[] = {
      {TMapMenu::File, L"&File"}, {TMapMenu::Edit, L"&Edit"}, {TMapMenu::View, L"&View"}};
  for (const auto& [Menu, Title] : Menus) {
    const HMENU Items = CreatePopupMenu();
    // All rows are gone through for each menu, so rows of different menus may be mixed in Keys:
    // CopyReadout stands among the View rows, yet becomes the second item of Edit.
    for (const TMapKey& Row : Keys) {
      if (Row.Menu != Menu)
        continue;
      if (Row.Apart)
        AppendMenuW(Items, MF_SEPARATOR, 0, nullptr);
      // The command becomes the item's identifier, by which RunMapKey finds the row. The key name
      // after the tab is only displayed; the binding comes from Key and Modifiers.
      AppendMenuW(Items, MF_STRING, Row.Command, Row.Item);
    }
    // With MF_POPUP the identifier parameter carries the submenu's handle. The bar owns the
    // submenu from then on, and destroying the bar destroys it too.
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Items), Title);
  }
  return Bar;
}

bool RunMapKey(TWinMapWindow& Window, WORD Command) {
  // The search is by command, not by key, so a menu choice and a key press end in the same row,
  // and modifiers need no check here.
  const auto Row = std::find_if(std::begin(Keys), std::end(Keys), [Command](const TMapKey& Key) {
    return Key.Command == Command;
  });
  if (Row == std::end(Keys))
    return false;
  // Window is not used after this call, since the row may be CloseWindow's.
  Row->Run(Window);
  return true;
}
