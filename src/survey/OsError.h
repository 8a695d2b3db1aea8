// Turns an operating-system error number into the input/output error the user is shown.
#pragma once

#include <string>

#include "survey/Errors.h"

// "File not found" (the file is missing, its folder is there), "Invalid filename" (a folder of the
// path is missing), "Too many open files", "File access denied" (refused, read-only, or a folder),
// or "I/O error N" with the system's error number (32 a sharing violation on Windows ...).
EInOutError InOutErrorFromSystem(int ErrorNumber, const std::string& Path);

// The file layer's own failures.
inline constexpr int FileNotOpen = 103;
inline constexpr int FileNotOpenForInput = 104;
inline constexpr int FileNotOpenForOutput = 105;
EInOutError InOutErrorCode(int Code);
