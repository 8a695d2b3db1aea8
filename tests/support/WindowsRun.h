// Windows tests running the project's programs: paths for the system's calls, and a program run
// with its output kept.
#pragma once

#include <windows.h>

#include <string>

// A path of the build (a POSIX one under Wine, which shows the host's files as drive Z:) or of a
// test's own folder, in UTF-16 for the system's calls.
std::wstring WindowsPath(std::string Path);

struct TWindowsRun {
  DWORD Status;
  // What the program wrote to its standard output and error, in the order it wrote it.
  std::string Output;
};

// Runs Command (a command line) in Folder, its standard output and error into a file of a folder of
// its own, with no console; waits a minute at most.
TWindowsRun RunWindowsCommand(const std::string& Folder, std::wstring Command);
