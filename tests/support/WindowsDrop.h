// Files dragged and dropped as Explorer does it, for the Windows windows' tests: a WM_DROPFILES
// message, whose memory the window releases, and OLE's calls on a window's drop target.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct IDropTarget;

// Drops the files (UTF-8 paths) on Window at Point of its client area, as WM_DROPFILES.
void DropFiles(HWND Window, const std::vector<std::string>& Paths, POINT Point = {10, 10});
// Drags the files over Target, copy, move and link allowed, and away again: the effect the target
// answers, DROPEFFECT_NONE where the pointer shows "no" (DROPEFFECT_SCROLL where entering and moving
// over it got different answers).
DWORD DragEffect(IDropTarget& Target, const std::vector<std::string>& Paths);
// Drags the files over Target and drops them there: the effect it answers to the drop.
DWORD DragAndDrop(IDropTarget& Target, const std::vector<std::string>& Paths);
