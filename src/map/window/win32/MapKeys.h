// The map window's keys, one row a command: the message loop turns them into the window's commands
// through an accelerator table made of these rows, so that they work whichever control has the
// focus. A key added to the window is a row added here.
#pragma once

#include <windows.h>

class TWinMapWindow;

struct TMapKey {
  WORD Key;        // a virtual key
  BYTE Modifiers;  // FCONTROL, FSHIFT and FALT, as the key must be pressed with them
  WORD Command;
  void (*Run)(TWinMapWindow& Window);
};

// The accelerator table of every row; the caller destroys it.
HACCEL CreateMapKeyTable();
// Runs the row of Command; false when no row has it.
bool RunMapKey(TWinMapWindow& Window, WORD Command);
