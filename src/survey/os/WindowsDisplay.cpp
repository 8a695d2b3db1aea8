// Pixel densities on Windows. The calls of Windows 10 (1607) are looked up when first needed, so that
// the programs still start where they are missing.
#include "survey/os/WindowsDisplay.h"

#include <initializer_list>

namespace {

template <typename TFunction>
TFunction User32(const char* Name) {
  // GetProcAddress gives null for a call this Windows lacks, and callers test for that before
  // using the pointer. GetModuleHandleW adds no reference to user32.dll, so there is nothing to
  // free.
  return reinterpret_cast<TFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), Name)));
}

using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using TSystemParametersInfoForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

// The program's icon at Size pixels; nothing when it has none.
HICON IconOf(HINSTANCE Instance, int Size) {
  // Without LR_SHARED each call loads a separate icon, which its holder must destroy.
  return static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(1), IMAGE_ICON, Size, Size, LR_DEFAULTCOLOR));
}

// A length the system gives at its own density, at Dpi instead.
int FromSystemDpi(int Length, UINT Dpi) { return MulDiv(Length, static_cast<int>(Dpi), static_cast<int>(SystemDpi())); }

}  // namespace

UINT SystemDpi() {
  const HDC Screen = GetDC(nullptr);
  const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
  ReleaseDC(nullptr, Screen);
  // The fallback of 96 also keeps the divisor in FromSystemDpi from being zero.
  return Dpi > 0 ? static_cast<UINT>(Dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT DpiOfWindow(HWND Window) {
  // Looked up on the first call and kept, a null result included.
  static const auto GetDpiForWindow = User32<TGetDpiForWindow>("GetDpiForWindow");
  const UINT Dpi = GetDpiForWindow ? GetDpiForWindow(Window) : 0;
  return Dpi ? Dpi : SystemDpi();
}

int SystemMetricAtDpi(int Index, UINT Dpi) {
  static const auto GetSystemMetricsForDpi = User32<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  // Without the system's call the metric is scaled: 16 pixels at a system density of 96 become 16
  // * 144 / 96 = 24 at 144.
  return GetSystemMetricsForDpi ? GetSystemMetricsForDpi(Index, Dpi) : FromSystemDpi(GetSystemMetrics(Index), Dpi);
}

SIZE FrameSizeAtDpi(SIZE Client, DWORD Style, DWORD ExStyle, UINT Dpi) {
  static const auto AdjustWindowRectExForDpi = User32<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  // The frame grows outwards from this rectangle, so left and top turn negative: a border of 8 on
  // both sides of a client 800 wide gives -8 to 808, a width of 816.
  RECT Frame{0, 0, Client.cx, Client.cy};
  if (AdjustWindowRectExForDpi)
    AdjustWindowRectExForDpi(&Frame, Style, FALSE, ExStyle, Dpi);
  else
    AdjustWindowRectEx(&Frame, Style, FALSE, ExStyle);
  return {Frame.right - Frame.left, Frame.bottom - Frame.top};
}

RECT WorkAreaNear(POINT Point) {
  MONITORINFO Monitor{};
  // GetMonitorInfoW fails unless the size is set first.
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromPoint(Point, MONITOR_DEFAULTTONEAREST), &Monitor);
  return Monitor.rcWork;
}

HFONT MessageFontAtDpi(UINT Dpi) {
  static const auto SystemParametersInfoForDpi = User32<TSystemParametersInfoForDpi>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW Metrics{};
  Metrics.cbSize = sizeof Metrics;
  if (SystemParametersInfoForDpi) {
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0, Dpi);
  } else {
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
    // Just the message font's height is rescaled, as nothing else in Metrics is used. A negative
    // height keeps its sign: -12 at 96 becomes -18 at 144.
    Metrics.lfMessageFont.lfHeight = FromSystemDpi(Metrics.lfMessageFont.lfHeight, Dpi);
  }
  return CreateFontIndirectW(&Metrics.lfMessageFont);
}

HICON ProgramIcon(HINSTANCE Instance, int Size) {
  if (const HICON Icon = IconOf(Instance, Size))
    return Icon;
  // IDI_APPLICATION, by its number: this file is built without UNICODE.
  return LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
}

TWindowIcons::~TWindowIcons() { Release(); }

void TWindowIcons::Set(HWND Window, HINSTANCE Instance, UINT Dpi) {
  const HICON Small = IconOf(Instance, SystemMetricAtDpi(SM_CXSMICON, Dpi));
  const HICON Big = IconOf(Instance, SystemMetricAtDpi(SM_CXICON, Dpi));
  // The window gets the new icons before Release destroys the old ones, so it never holds a
  // destroyed handle. A null icon takes the window's icon away.
  SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small));
  SendMessageW(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Big));
  Release();
  Small_ = Small;
  Big_ = Big;
}

// Leaves both handles as they were, so the caller must overwrite them, as Set does, or be finished
// with the object, as the destructor is; a second call would destroy them twice.
void TWindowIcons::Release() {
  for (const HICON Icon : {Small_, Big_})
    if (Icon)
      DestroyIcon(Icon);
}
