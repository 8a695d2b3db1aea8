// A drop of files as Explorer makes one, for the Windows windows' tests: the memory a WM_DROPFILES
// message carries, which the window releases.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Drops the files (UTF-8 paths) on Window at Point of its client area, as WM_DROPFILES.
void DropFiles(HWND Window, const std::vector<std::string>& Paths, POINT Point = {10, 10});
