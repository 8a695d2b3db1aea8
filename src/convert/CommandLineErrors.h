// The error texts of the command lines: the error box's text, with a why the shell user can act on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

// ErrorBoxText(Error, Again) for a failed operation on Path; when the path's folder does not exist
// ("Invalid filename"), the folder is named: "Invalid filename. (there is no folder out/)".
std::string CommandLineErrorText(const std::exception& Error, const std::string& Path, std::string_view Again);

// A message box's Text about the report at Path, with why where the shell user can act on it: a
// report path that names a folder gives "Input File not found. Please try again. (data is a
// folder)".
std::string CommandLineMessage(const std::string& Text, const std::string& Path);
