// What kestovar-map draws from: a CIR file, or a report converted in memory with kestovar-convert's
// defaults, which leaves no CIR or side file behind. Which of the two a file is, its first line
// tells, not its name.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cir/CirMap.h"
#include "verdict/Scan.h"

struct TLoadedMap {
  TCirMap Map;
  // A report that held no wellpath: the map is empty, and the messages have said why.
  bool NoWellpath = false;
  // A report's scan; a CIR file holds none.
  std::optional<TScan> Scan;
};

// The map of the file at Path. Every message goes to Messages as one line: a report's as
// kestovar-convert writes them, a CIR file's error after the file's name (a format error names
// its line too), and so does a report's count of stations whose separation is at least their
// distance. Nothing when the file could not be read. A report's numbers are read with
// DecimalSeparator ("." or ","), else with the locale's.
std::optional<TLoadedMap> LoadMap(const std::string& Path, std::ostream& Messages,
                                  const std::optional<std::string>& DecimalSeparator = std::nullopt);

// The unit the report at Path gives its distances in: what its first "Dist (...)" column heading
// holds within the brackets, among its first thousand lines; empty when there is none. Raises
// EInOutError when the file cannot be read.
std::string ReportLengthUnit(const std::string& Path);

// The usage error for What ("--closest", "--view sf") asked of a CIR file.
std::string NeedsReportMessage(const std::string& What);
