// What a report field that holds no number is told with: where it stands, and, when the report
// was written with the other decimal separator than the one it is read with, what to do. The
// command line says it on the error's line; the main window in its error box.
#pragma once

#include <exception>
#include <optional>
#include <string>

// The other decimal separator, when Field holds no number with Separator but holds one with it.
std::optional<char> SeparatorThatReads(const std::string& Field, char Separator);
// "full stops" or "commas".
std::string SeparatorName(char Separator);

// The main window's error box for Error, its numbers read with Separator: the error box's text,
// and for a field that holds no number, on lines of their own, its line, columns and text, and
// what to do where the other separator reads it:
//   Invalid variant type conversion.
//
//   Line 26, columns 1-11: "1748.50" is not a number.
//   The report writes its numbers with full stops, this computer with commas: convert it with
//   kestovar-convert --decimal-separator . on the command line.
std::string WindowErrorText(const std::exception& Error, char Separator);
