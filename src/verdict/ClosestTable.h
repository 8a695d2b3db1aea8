// The closest-approach table as text for the shell: aligned columns for a reader, or CSV for a
// program; the same figures whatever the locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "verdict/Scan.h"
#include "verdict/TableText.h"

// The table of Scan's closest approaches, each line ending in a line feed. Text: "Closest: NAME, SF
// 4.58 at 1748.00" (or that no well has an SF), the header, one line a well in report order, "-"
// where a well has no figure. CSV: the header row, then one row a well, empty cells where a well
// has no figure. A scan without wells gives the header alone. Names are written in UTF-8.
std::string ClosestTable(const TScan& Scan, const TSfLevels& Levels, const TTableOptions& Options);

// What to tell the user of the stations whose separation is at least their distance, or nothing
// when there are none.
std::optional<std::string> ContradictionNote(std::size_t Contradictions);
