// The closest-approach table as text for the shell: aligned columns for a reader, or CSV for a
// program; the same figures whatever the locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "verdict/Scan.h"
#include "verdict/TableText.h"
#include "verdict/WellRules.h"

// The table of the verdict's closest approaches, each line ending in a line feed, each well's band
// by its rules (WellJudged). Text: the rules' line (RulesLine), the closest line (ClosestLine), the
// header, one line a well in report order, "-" where a well has no figure. CSV: the header row,
// then one row a well, empty cells where a well has no figure, the band's reason and the rules'
// name last. A scan without wells gives no closest line. Names are written in UTF-8.
std::string ClosestTable(const TVerdict& Verdict, const TTableOptions& Options);

// "Closest: NAME, SF 4.58 at 1748.00" (or that no well has an SF), the first well with the smallest
// SF; each other well whose smallest SF prints alike follows ("; NAME also 0.75 at 1876.00"). Names
// in the files' code page.
std::string ClosestLine(const TScan& Scan, const std::vector<TClosest>& Closest, const TSfLevels& Levels);

// A well's row of the table as printed: its short name (in the files' code page), SF, the SF's
// depth, band under Rules, distance, its depth, separation, its depth and stations without SF; None where the
// well has no figure.
std::vector<std::string> ClosestRow(const TScanWell& Well, const TClosest& C, const TWellRules& Rules,
                                    const std::string& None);

// What to tell the user of the stations whose separation is at least their distance, or nothing
// when there are none.
std::optional<std::string> ContradictionNote(std::size_t Contradictions);
