// The error texts of the command lines: the error box's text, with a why the shell user can act on.
#pragma once

#include <string>

// ErrorBoxText(Message) for a failed operation on Path; when the path's folder does not exist
// ("Invalid filename"), the folder is named: "Invalid filename. (there is no folder out/)".
std::string CommandLineErrorText(const std::string& Message, const std::string& Path);
