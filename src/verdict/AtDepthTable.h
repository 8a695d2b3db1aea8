// The readout at a reference depth as text for the shell (kestovar-map --at, kestovar-convert
// --at): a line that names the well to watch, then a line a well; or CSV for a program.
#pragma once

#include <string>

#include "verdict/Scan.h"
#include "verdict/TableText.h"

// Text: the rules' line (RulesLine), "At 1748.00: BRAVO-3, SF 4.58, closest" (the well with the smallest SF at Z; where none has
// an SF, the nearest well, saying so; where no well holds Z, that), the header, then one line a well
// in report order, "-" where it has no value, and last the line of what lies ahead (AheadLine).
// CSV: the header row and a row a well, empty cells for "-", a station's depth or the two depths
// of the pair in columns of their own, then a column a level ("stop ahead at", "caution ahead at",
// then the middle of three) holding AheadCell, the band's reason (JudgedReason) and the rules' name.
// The bands are those of each well's rules. Names in UTF-8.
std::string AtDepthTable(const TVerdict& Verdict, double Z, const TTableOptions& Options);
// The same under Kestovar's defaults at Levels.
std::string AtDepthTable(const TScan& Scan, double Z, const TSfLevels& Levels, const TTableOptions& Options);

// The first line of the text alone, without its line feed.
std::string AtDepthLine(const TScan& Scan, double Z, const TSfLevels& Levels);
