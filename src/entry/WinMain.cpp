// The window program on Windows: the one main window and the message loop, in which Tab, Enter
// and Escape work as in a dialog. The program ends when the window closes. "kestovar.exe REPORT.txt"
// (as Explorer's Open With runs it) takes the report as if picked.
#include "app/win32/Gyrel.h"
#include "survey/os/WindowsText.h"

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCommand) {
  TFMain FMain(Instance);
  FMain.Show(ShowCommand);
  int Count = 0;
  if (LPWSTR* Arguments = CommandLineToArgvW(GetCommandLineW(), &Count)) {
    if (Count > 1)
      FMain.TakeReport(WideToUtf8(Arguments[1]));
    LocalFree(Arguments);
  }
  MSG Message{};
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    if (!FMain.PreTranslate(Message)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  return static_cast<int>(Message.wParam);
}
