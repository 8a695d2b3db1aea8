// The small dialog the Windows map window asks for the depth cursor's depth with (Ctrl+G): a label,
// a box to type in and OK and Cancel, built from a dialog template in memory.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Shows the dialog over Owner, its box holding Initial, until it is answered: the text typed, UTF-8;
// nothing when it is cancelled.
std::optional<std::string> AskDepthText(HWND Owner, const std::string& Initial);
