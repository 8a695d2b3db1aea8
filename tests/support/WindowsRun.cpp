// Running the programs on Windows.
#include "support/WindowsRun.h"

#include "support/TempDir.h"

// Converts UTF-8 paths for the system's calls ("/tmp/a" becomes "Z:\tmp\a") and runs a command
// line with both output streams on one inherited handle, so their writes keep their order. The log
// is read after the wait, before its temporary folder goes out of scope.
std::wstring WindowsPath(std::string Path) {
  if (Path.starts_with('/'))
    Path = "Z:" + Path;
  for (char& Character : Path)
    if (Character == '/')
      Character = '\\';
  const int Count = MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, Wide.data(), Count);
  // The length -1 made Count include the terminating NUL, which must not stay in the text.
  Wide.pop_back();
  return Wide;
}

TWindowsRun RunWindowsCommand(const std::string& Folder, std::wstring Command) {
  SECURITY_ATTRIBUTES Inherited{sizeof Inherited, nullptr, TRUE};
  const TTempDir LogFolder;
  const std::string Log = LogFolder / "output.log";
  const HANDLE Output = CreateFileW(WindowsPath(Log).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &Inherited,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdError = Output;
  Startup.hStdOutput = Output;
  PROCESS_INFORMATION Process{};
  // Stays 255 when the process cannot be started.
  DWORD Status = 255;
  // CreateProcessW may write into the command line, hence the function's own copy.
  if (CreateProcessW(nullptr, Command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     WindowsPath(Folder).c_str(), &Startup, &Process)) {
    WaitForSingleObject(Process.hProcess, 60000);
    GetExitCodeProcess(Process.hProcess, &Status);
    CloseHandle(Process.hProcess);
    CloseHandle(Process.hThread);
  }
  CloseHandle(Output);
  return {Status, ReadBytes(Log)};
}
