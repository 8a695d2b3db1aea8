// What kestovar-map draws from: a CIR file, or a report (.txt) converted in memory with
// kestovar-convert's defaults, which leaves no CIR or side file behind.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cir/CirMap.h"

// True for a report: a path ending in .txt, in any case.
bool IsReportPath(const std::string& Path);

// The map of the file at Path. Every message goes to Messages as one line: a report's as
// kestovar-convert writes them, a CIR file's error after the file's name (a format error names
// its line too). Nothing when the file could not be read.
std::optional<TCirMap> LoadMap(const std::string& Path, std::ostream& Messages);
