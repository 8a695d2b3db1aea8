// The map window's commands, one row each: its key, which the message loop turns into the command
// through an accelerator table made of these rows, so that it works whichever control has the
// focus; and its item in the window's menu bar. A command added to the window is a row added here.
#pragma once

#include <windows.h>

class TWinMapWindow;

enum class TMapMenu { File, Edit, View };

struct TMapKey {
  WORD Key;        // a virtual key; none (0) for a command of the menu alone
  BYTE Modifiers;  // FCONTROL, FSHIFT and FALT, as the key must be pressed with them
  WORD Command;
  void (*Run)(TWinMapWindow& Window);
  TMapMenu Menu;
  const wchar_t* Item;  // the menu's text, the key after a tab: L"&Copy view\tCtrl+C"
  bool Apart = false;   // a separator above it in its menu
};

// The accelerator table of every row with a key; the caller destroys it.
HACCEL CreateMapKeyTable();
// The menu bar: File, Edit and View, each with its rows' items in the rows' order; the window it is
// given to destroys it.
HMENU CreateMapMenu();
// Runs the row of Command; false when no row has it.
bool RunMapKey(TWinMapWindow& Window, WORD Command);
