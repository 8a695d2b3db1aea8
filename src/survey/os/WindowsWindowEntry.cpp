// The entry of a command as a window program on Windows (kestovar-mapw.exe): started from Explorer,
// "Open with" or a shortcut it opens no console window, and a failure is told in a message box.
// The shells keep the console program, which prints its messages and which they wait for.
#include "survey/os/Os.h"
#include "survey/os/WindowsText.h"
#include "survey/os/WithoutConsole.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::vector<std::string> Arguments;
  int Count = 0;
  if (LPWSTR* Wide = CommandLineToArgvW(GetCommandLineW(), &Count)) {
    for (int i = 0; i < Count; ++i)
      Arguments.push_back(WideToUtf8(Wide[i]));
    LocalFree(Wide);
  }
  return RunWithoutConsole(KestovarMain, std::move(Arguments), [](const std::string& Program, const std::string& Text) {
    MessageBoxW(nullptr, Utf8ToWide(Text).c_str(), Utf8ToWide(Program).c_str(), MB_OK | MB_ICONERROR);
  });
}
