// Turns an operating-system error number into the input/output error the user is shown.
#pragma once

#include <string>

#include "survey/Errors.h"

// "File not found" (the file is missing, its folder is there), "Invalid filename" (a folder of the
// path is missing), "Too many open files", "File access denied" (refused, read-only, or a folder),
// or "I/O error N" with the system's error number (32 a sharing violation on Windows ...). The
// error names Path as the file it concerns, and why where the user can act on it: another program
// holding it open, a full disk.
EInOutError InOutErrorFromSystem(int ErrorNumber, const std::string& Path);
// The same for a failure to create an output beside Path, whose folder may be why.
EInOutError CreatingErrorFromSystem(int ErrorNumber, const std::string& Path);

// The file layer's own failures.
inline constexpr int FileNotOpen = 103;
inline constexpr int FileNotOpenForInput = 104;
inline constexpr int FileNotOpenForOutput = 105;
// The file layer's own failures, and error numbers without a message of their own: "I/O error N".
EInOutError InOutErrorCode(int Code, const std::string& Path = {});
