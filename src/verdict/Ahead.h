// What lies ahead of the bit: for a reference depth Z, where each well first goes below each
// warning level drilling on from Z, or that it is below the level at Z already.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "verdict/Scan.h"
#include "verdict/WellRules.h"

enum class TAheadKind { None, Already, At };

// A well against one level: nothing ahead, below it at Z already, or below it from Depth on.
struct TAhead {
  TAheadKind Kind = TAheadKind::None;
  double Depth = 0;
  bool operator==(const TAhead&) const = default;
};

// Well against each of Rules' levels, in their order (the first is stop), drilling on from Z.
// Walks forward in chain order from where the well holds Z (WellAtDepth), counting depths at or
// below Z only; a well that does not hold Z but starts deeper is walked from its first station.
// Between two stations with an SF the crossing is where (L - 1) x D = L x S, D and S linear in
// depth; an SF exactly L is not below it. Two stations at one depth are a step. A station without
// an SF breaks the walk: the next one with an SF crosses at its own depth when it is below L. The
// first level is crossed too where D first falls under a distance rule (D linear on every
// segment); a level is crossed where any lower one is, and is already below where any lower one
// is.
std::vector<TAhead> WellAhead(const TScanWell& Well, double Z, const TWellRules& Rules);

// Each well's WellAhead, Rules a well, in Scan's order.
std::vector<std::vector<TAhead>> ScanAhead(const TScan& Scan, double Z, const std::vector<TWellRules>& Rules);

// The same rules for every well of Scan.
std::vector<TWellRules> SameRules(const TScan& Scan, const TWellRules& Rules);

// "Ahead of 1750.00: caution already (ALPHA-1, DÄLE-10), next at 1872.40 (BRAVO-2, 122.40
// deeper); stop at 1905.10 (ALPHA-1, 155.10 deeper)": the levels from the last down, each with the
// wells below it at Z already, then the shallowest crossing of the others (the first well in
// report order on a tie), or "none in the report". Levels are named as Levels names them; the
// wells' names in UTF-8.
std::string AheadLine(const TScan& Scan, double Z, const TSfLevels& Levels,
                      const std::vector<std::vector<TAhead>>& Ahead);

// The same line's parts, a level each from the last down, without "Ahead of Z: "; the wells'
// names in UTF-8, or in the files' code page for a drawing.
std::vector<std::string> AheadParts(const TScan& Scan, double Z, const TSfLevels& Levels,
                                    const std::vector<std::vector<TAhead>>& Ahead, bool Utf8Names);

// One well's crossings as its readout tells them, from the last level down: "caution in 122 ft,
// stop in 155 ft" (whole units, "under 1" where that rounds to 0), "caution already, stop in 40 ft", "stop
// already" (below stop it is below every level); empty where nothing lies ahead. Unit may be empty.
std::string WellAheadText(const std::vector<TAhead>& Ahead, double Z, const TSfLevels& Levels, const std::string& Unit);

// A well's crossing as a CSV cell: the depth, "already", or empty.
std::string AheadCell(const TAhead& Ahead);
