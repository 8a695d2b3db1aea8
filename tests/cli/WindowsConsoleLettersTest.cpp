// The closest-approach table of kestovar-convert.exe with a well named "DØLE-2 ST1": redirected to
// a file, UTF-8 as on Linux; written to a console, the console shows the letters, whatever its code
// page.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/TempDir.h"
#include "support/WindowsRun.h"

namespace {

const std::string Example = KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt";
const std::wstring Closest = L"\"" + WindowsPath(KESTOVAR_CONVERT) + L"\" --closest np04-tc-report.txt";
constexpr char WellRow[] = "D\xC3\x98LE-2 ST1   7.20  9850.00  clear";

TEST(ConsoleLetters, TheTableRedirectedToAFileIsUtf8) {
  TTempDir Dir;
  WriteBytes(Dir / "np04-tc-report.txt", ReadBytes(Example));
  const TWindowsRun Run = RunWindowsCommand(Dir.Path(), Closest);
  EXPECT_EQ(Run.Status, 0u);
  EXPECT_NE(Run.Output.find(WellRow), std::string::npos) << Run.Output;
}

// A console of the test's own, which the program shares, read back once the program has ended.
TEST(ConsoleLetters, TheTableOnAConsoleShowsTheLetters) {
  TTempDir Dir;
  WriteBytes(Dir / "np04-tc-report.txt", ReadBytes(Example));
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  // A code page without the letter, as a console in the West has by default.
  SetConsoleOutputCP(437);
  std::wstring Command = Closest;
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  ASSERT_TRUE(CreateProcessW(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             WindowsPath(Dir.Path()).c_str(), &Startup, &Process));
  EXPECT_EQ(WaitForSingleObject(Process.hProcess, 60000), WAIT_OBJECT_0);
  CloseHandle(Process.hProcess);
  CloseHandle(Process.hThread);

  const HANDLE Screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO Info{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(Screen, &Info));
  std::wstring Shown(static_cast<std::size_t>(Info.dwSize.X) * (Info.dwCursorPosition.Y + 1), L' ');
  DWORD Read = 0;
  ReadConsoleOutputCharacterW(Screen, Shown.data(), static_cast<DWORD>(Shown.size()), {0, 0}, &Read);
  CloseHandle(Screen);
  FreeConsole();
  EXPECT_NE(Shown.find(L"D\u00D8LE-2 ST1   7.20  9850.00  clear"), std::wstring::npos);
}

}  // namespace
