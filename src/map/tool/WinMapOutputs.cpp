// kestovar-map on Windows: the map window of the system's own controls.
//
// kestovar-map.exe stays a console program, so that cmd.exe and PowerShell wait for it and get its
// messages and exit status as for any command (a program of the window subsystem is not waited
// for: "kestovar-map x.cir -o x.png && ..." would go on before the map is written). Started from
// Explorer, "Open with" or a shortcut, the system gives it a console of its own; when the window
// is about to show and no other program shares that console, the program lets it go, and the
// console window closes: only the map stays. Explorer and the shortcuts start kestovar-mapw.exe,
// the same map built as a window program, which has no console to flash.
#include "map/tool/MapOutputs.h"

#include <windows.h>

#include "map/window/win32/WinMapWindow.h"
#include "survey/os/WindowsSettings.h"

namespace {

void LeaveOwnConsole() {
  DWORD Processes[2];
  if (GetConsoleProcessList(Processes, 2) == 1)
    FreeConsole();
}

}  // namespace

int ShowMapWindow(TWindowSource Source, const TMapWindowOptions& Options, int, char**) {
  LeaveOwnConsole();
  const std::unique_ptr<TSettingsStore> Settings = WindowsSettings(L"MapWindow");
  TWinMapWindow Window(GetModuleHandleW(nullptr), std::move(Source), Options.Path, Options.Size, Options.First,
                       Options.Reading);
  if (Options.Unread)
    Window.Presenter().ShowUnread(*Options.Unread);
  // After the file's state: a file not read yet is no recent file.
  Window.Presenter().UseSettings(*Settings, Options.ViewGiven);
  if (Options.Watch)
    Window.Presenter().Watch(Options.SettleMilliseconds);
  Window.ShowPlaced(Options.Size.has_value());
  return RunMapWindow(Window);
}
