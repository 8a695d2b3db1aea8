// Child programs on Windows: CreateProcessW with a command line quoted so that every argument
// arrives whole, the sibling found through the path of this program's own executable.
#include "survey/os/ChildProgram.h"

#include <windows.h>

#include <cstdio>
#include <iostream>

#include "survey/FileSystem.h"
#include "survey/os/Os.h"
#include "survey/os/WindowsText.h"

namespace {

// Quotes one argument the way the C runtime's start-up code splits the command line again:
// backslashes count only in front of a double quote.
std::wstring QuotedArgument(const std::wstring& Argument) {
  if (!Argument.empty() && Argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return Argument;
  std::wstring Quoted = L"\"";
  std::size_t Backslashes = 0;
  for (const wchar_t Character : Argument) {
    if (Character == L'\\') {
      ++Backslashes;
      continue;
    }
    Quoted.append(Character == L'"' ? 2 * Backslashes + 1 : Backslashes, L'\\');
    Backslashes = 0;
    Quoted.push_back(Character);
  }
  Quoted.append(2 * Backslashes, L'\\');
  Quoted.push_back(L'"');
  return Quoted;
}

}  // namespace

std::optional<std::string> SiblingProgram(const std::string& Name) {
  std::wstring Own(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Own.data(), static_cast<DWORD>(Own.size()));
    if (Length == 0)
      return std::nullopt;
    if (Length < Own.size()) {
      Own.resize(Length);
      break;
    }
    Own.resize(Own.size() * 2);
  }
  const std::string Path = FolderOf(WideToUtf8(Own)) + OsPathSeparator() + Name + ".exe";
  const TOsEntry Entry = OsEntryOf(Path);
  if (!Entry.Exists || Entry.IsFolder)
    return std::nullopt;
  return Path;
}

std::optional<int> RunChildProgram(const std::string& Program, const std::vector<std::string>& Arguments) {
  std::wstring Wide;
  if (!Widen(Program, Wide))
    return std::nullopt;
  std::wstring CommandLine = QuotedArgument(Wide);
  for (const std::string& Argument : Arguments) {
    if (!Widen(Argument, Wide))
      return std::nullopt;
    CommandLine += L' ' + QuotedArgument(Wide);
  }
  // What this program has written so far comes before the child's output.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // A program named with its folder is started as named; a bare name is looked up the system's way.
  std::wstring Application;
  const bool HasFolder = Program.find_first_of("\\/:") != std::string::npos;
  if (HasFolder && !Widen(Program, Application))
    return std::nullopt;
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  if (!CreateProcessW(HasFolder ? Application.c_str() : nullptr, CommandLine.data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &Startup, &Process))
    return std::nullopt;
  CloseHandle(Process.hThread);
  WaitForSingleObject(Process.hProcess, INFINITE);
  DWORD Status = 0;
  const BOOL Got = GetExitCodeProcess(Process.hProcess, &Status);
  CloseHandle(Process.hProcess);
  if (!Got)
    return std::nullopt;
  return static_cast<int>(Status);
}
