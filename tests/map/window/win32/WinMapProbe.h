// What the Windows map window's tests do to it and read back of it, through its own messages: its
// message loop run until a condition holds, the map area's pixels as the screen shows them, a tab
// picked or clicked, a drag, a key through the message loop, the clipboard as another program
// reads it; a file's map and scan as the window takes them.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "map/window/win32/WinMapWindow.h"

// Handles the window's messages until Done holds, at most 20 s.
template <typename TDone>
bool PumpUntil(TWinMapWindow& Window, TDone Done) {
  const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Done()) {
    if (std::chrono::steady_clock::now() > Until)
      return false;
    PumpMapWindow(Window, 50);
  }
  UpdateWindow(Window.Handle());
  return true;
}

// The map area as the screen shows it: red, green, blue, opaque.
std::vector<uint8_t> ShownPixels(const TWinMapWindow& Window);

TWindowSource SourceOf(const std::string& Path);

// A click on tab At, as the tab strip tells its window.
void SelectTab(const TWinMapWindow& Window, int At);
// A click on tab At of the strip, which takes the focus as a click gives it.
void ClickTab(const TWinMapWindow& Window, int At);

// The middle of the drawing area of the view shown, in map area pixels.
POINT AreaMiddle(TWinMapWindow& Window);

// A drag of the left button from (X, Y) by (Dx, Dy), map area pixels.
void Drag(const TWinMapWindow& Window, int X, int Y, int Dx, int Dy);

// Key pressed with Held (FCONTROL, FSHIFT) down, as the keyboard sends it to the control that has
// the focus, handled by the window's message loop.
void Press(TWinMapWindow& Window, WORD Key, BYTE Held = 0);

// The status bar's text, UTF-8.
std::string StatusBarText(const TWinMapWindow& Window);

// What the clipboard holds of a format, read back through the clipboard as another program reads it.
std::string ClipboardBytes(UINT Format);
