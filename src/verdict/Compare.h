// What changed between two reports: the new report's wells matched to the old one's by their
// unique short names, each well's smallest SF then and now with its band, the wells new and gone,
// the line that sums it up and the table of it. Both reports are judged by the same rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "verdict/Scan.h"
#include "verdict/TableText.h"

// The old report a verdict is compared against: its scan, its file's name (without its folder), and
// the reference well lines of both reports as their headers give them (empty where not known).
struct TAgainst {
  const TScan* Scan = nullptr;
  std::string File;
  std::string OldWell, NewWell;
};

// A well of either report: its index in the new scan, in the old, or in both.
struct TWellPair {
  std::optional<std::size_t> New, Old;
};

// The new report's wells in its order, each with the old well of the same short name; then the old
// wells the new report no longer holds, in the old order.
std::vector<TWellPair> MatchWells(const TScan& New, const TScan& Old);

// "Against OLD.txt: 3 wells closer, 1 new, 0 gone; ALPHA-1 clear -> caution": the wells whose
// smallest SF now prints smaller (or that had none), those new and those gone, then each well whose band changed (by the
// verdict's rules, a distance rule's stop included); where the reports' reference wells differ,
// that last ("; NP-04 Plan 4 against NP-04 Plan 3"). Names in UTF-8. Verdict must have Against.
std::string AgainstLine(const TVerdict& Verdict, const TAgainst& Against);

// The table of what changed, each line ending in a line feed. Text: the rules' line, AgainstLine,
// the header (well, SF and its depth, the old SF and its depth, the change, the band, the old
// band), a line a well of MatchWells, "new" in the old band of a new well, "gone" in the band of one
// gone, "-" where there is no figure. CSV: the closest-approach table's columns, then old_sf,
// old_sf_depth, sf_change and old_band.
std::string ChangesTable(const TVerdict& Verdict, const TAgainst& Against, const TTableOptions& Options);

// The rows of the text table without its first two lines, for a drawing: the header, then a row a
// well, in the files' code page.
std::vector<TTableRow> ChangesRows(const TVerdict& Verdict, const TAgainst& Against);

// "NP-04 Plan 4" of "NP-04  (Ref: Slot 04 / Wellpath NP-04 Plan 4)": what follows the line's last
// "Wellpath " up to its bracket, or else the line with its runs of blanks made one.
std::string ReferenceWell(const std::string& Line);
