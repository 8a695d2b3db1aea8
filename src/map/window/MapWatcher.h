// Keeps the map window up to date with its file while a well is drilled: the report or CIR file is
// written again after each survey, often by writing a new file and renaming it over the old one.
#pragma once

#include <string>

#include "convert/BatchConvert.h"

class TMapWindow;

// Redraws Window's views from Path whenever the file changes or is replaced, keeping each zoom and
// pan. A file that cannot be read leaves the last map shown, with the reason across every view and
// in the status bar. The file is read again with Reading, as LoadMap reads it.
void WatchMapFile(TMapWindow& Window, const std::string& Path, const TBatchOptions& Reading);
