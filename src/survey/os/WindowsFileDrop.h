// Files dropped on a window from Explorer, for both Windows windows: the paths a WM_DROPFILES
// message carries.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

// The paths of a drop, in UTF-8, in the order given; the drop is released.
std::vector<std::string> TakeDroppedPaths(HDROP Drop);
