// The Windows map window's tests' probes.
#include "WinMapProbe.h"

#include <commctrl.h>

#include <sstream>

#include "map/files/MapSource.h"
#include "survey/os/WindowsText.h"

// Sends a map window the messages that clicks, drags and key presses produce, and reads back its
// pixels, status text and the clipboard. Mouse and tab messages are sent, so they are handled
// before the call returns; the key is posted and needs the message loop to run. Map area positions
// have MapTop() added to reach the window's own coordinates.
std::vector<uint8_t> ShownPixels(const TWinMapWindow& Window) {
  const SIZE Area = Window.MapArea();
  const HDC Screen = GetDC(Window.Handle());
  const HDC Memory = CreateCompatibleDC(Screen);
  BITMAPINFO Info{};
  // The negative height puts the top row first, and 32-bit rows have no padding, so one index
  // serves both buffers.
  Info.bmiHeader = {sizeof Info.bmiHeader, Area.cx, -Area.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* Bits = nullptr;
  const HBITMAP Dib = CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  const HGDIOBJ Old = SelectObject(Memory, Dib);
  BitBlt(Memory, 0, 0, Area.cx, Area.cy, Screen, 0, Window.MapTop(), SRCCOPY);
  // GDI may batch the copy; without the flush Bits could be read before it is done.
  GdiFlush();
  const auto* Bytes = static_cast<const uint8_t*>(Bits);
  std::vector<uint8_t> Pixels(static_cast<std::size_t>(Area.cx) * Area.cy * 4);
  for (std::size_t At = 0; At < Pixels.size(); At += 4) {
    // The bitmap holds blue, green, red and an unused byte, so bytes 10, 20, 30 become 30, 20, 10,
    // 255.
    Pixels[At] = Bytes[At + 2];
    Pixels[At + 1] = Bytes[At + 1];
    Pixels[At + 2] = Bytes[At];
    Pixels[At + 3] = 255;
  }
  SelectObject(Memory, Old);
  DeleteObject(Dib);
  DeleteDC(Memory);
  ReleaseDC(Window.Handle(), Screen);
  return Pixels;
}

TWindowSource SourceOf(const std::string& Path) {
  std::ostringstream Messages;
  return {LoadMap(Path, Messages).value(), {}};
}

void SelectTab(const TWinMapWindow& Window, int At) {
  // Setting the selection sends no TCN_SELCHANGE, so the notification follows by hand.
  TabCtrl_SetCurSel(Window.TabStrip(), At);
  NMHDR Note{Window.TabStrip(), 0, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageW(Window.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&Note));
}

POINT AreaMiddle(TWinMapWindow& Window) {
  const TPixelRect Area = Window.Presenter().OnScreen().Area();
  return {static_cast<LONG>((Area.Left + Area.Right) / 2), static_cast<LONG>((Area.Top + Area.Bottom) / 2)};
}

void Drag(const TWinMapWindow& Window, int X, int Y, int Dx, int Dy) {
  const int Top = Window.MapTop();
  SendMessageW(Window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y + Top));
  SendMessageW(Window.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(X + Dx, Y + Dy + Top));
  SendMessageW(Window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(X + Dx, Y + Dy + Top));
}

void Press(TWinMapWindow& Window, WORD Key, BYTE Held) {
  BYTE Keys[256]{};
  GetKeyboardState(Keys);
  Keys[VK_CONTROL] = Held & FCONTROL ? 0x80 : 0;
  Keys[VK_SHIFT] = Held & FSHIFT ? 0x80 : 0;
  // Modifiers must stay down until the pump has handled the key.
  SetKeyboardState(Keys);
  PostMessageW(GetFocus(), WM_KEYDOWN, Key, 1);
  PumpMapWindow(Window, 0);
  Keys[VK_CONTROL] = Keys[VK_SHIFT] = 0;
  SetKeyboardState(Keys);
}

void ClickTab(const TWinMapWindow& Window, int At) {
  RECT Tab{};
  TabCtrl_GetItemRect(Window.TabStrip(), At, &Tab);
  const LPARAM Point = MAKELPARAM((Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2);
  SendMessageW(Window.TabStrip(), WM_LBUTTONDOWN, MK_LBUTTON, Point);
  SendMessageW(Window.TabStrip(), WM_LBUTTONUP, 0, Point);
}

std::string ClipboardBytes(UINT Format) {
  std::string Bytes;
  if (!OpenClipboard(nullptr))
    return Bytes;
  if (const HANDLE Data = GetClipboardData(Format)) {
    const auto* At = static_cast<const char*>(GlobalLock(Data));
    // GlobalSize can exceed what was stored, so bytes may trail the data.
    Bytes.assign(At, GlobalSize(Data));
    GlobalUnlock(Data);
  }
  CloseClipboard();
  return Bytes;
}

std::string StatusBarText(const TWinMapWindow& Window) {
  // The low word is the length without the terminator: 5 characters need 6.
  std::wstring Text(LOWORD(SendMessageW(Window.StatusBar(), SB_GETTEXTLENGTHW, 0, 0)) + 1, L'\0');
  SendMessageW(Window.StatusBar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(Text.data()));
  return WideToUtf8(Text.c_str());
}
