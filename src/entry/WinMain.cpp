// The window program on Windows: the one main window and the message loop, in which Tab, Enter
// and Escape work as in a dialog. The program ends when the window closes.
#include "app/win32/Gyrel.h"

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCommand) {
  TFMain FMain(Instance);
  FMain.Show(ShowCommand);
  MSG Message{};
  while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
    if (!FMain.PreTranslate(Message)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  return static_cast<int>(Message.wParam);
}
