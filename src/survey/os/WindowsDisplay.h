// The display's pixel density as the windows on Windows need it, on every Windows from 7: Windows
// 10's calls for a window's own density where the system has them, the system-wide density where it
// has not (there a window's density is the system's).
#pragma once

#include <windows.h>

// The density windows get before any is made: the system's.
UINT SystemDpi();
// Window's density: its monitor's, the process being aware of each monitor's.
UINT DpiOfWindow(HWND Window);
// GetSystemMetrics at Dpi.
int SystemMetricAtDpi(int Index, UINT Dpi);
// The outer size of a window of Style and ExStyle, without menu, whose client area is Client at Dpi.
SIZE FrameSizeAtDpi(SIZE Client, DWORD Style, DWORD ExStyle, UINT Dpi);
// The work area (the screen less the task bar) of the monitor nearest to Point.
RECT WorkAreaNear(POINT Point);
// The font the system's dialogs and bars use, at Dpi; the caller deletes it.
HFONT MessageFontAtDpi(UINT Dpi);
// The program's icon (its resource 1) at Size pixels; the system's generic one when it has none.
HICON ProgramIcon(HINSTANCE Instance, int Size);

// The program's icon on a window's title bar and task bar button, at the window's density.
class TWindowIcons {
public:
  TWindowIcons() = default;
  ~TWindowIcons();
  TWindowIcons(const TWindowIcons&) = delete;
  TWindowIcons& operator=(const TWindowIcons&) = delete;
  // Gives Window the program's icons at Dpi (none when the program has none), in place of those it
  // had from here.
  void Set(HWND Window, HINSTANCE Instance, UINT Dpi);

private:
  void Release();

  HICON Small_ = nullptr;
  HICON Big_ = nullptr;
};
