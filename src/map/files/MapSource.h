// What kestovar-map draws from: a CIR file, or a report converted in memory with kestovar-convert's
// defaults, which leaves no CIR or side file behind. Which of the two a file is, its first line
// tells, not its name.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cir/CirMap.h"
#include "convert/BatchConvert.h"
#include "map/draw/TitleBlock.h"
#include "verdict/Scan.h"

struct TLoadedMap {
  TCirMap Map;
  // A report that held no wellpath: the map is empty, and the messages have said why.
  bool NoWellpath = false;
  // A report's scan, with the unit of its lengths; a CIR file holds none.
  std::optional<TScan> Scan;
  // What the drawings' title block tells of the file.
  TTitleFacts Facts;
};

// The map of the file at Path. Every message goes to Messages as one line: a report's as
// kestovar-convert writes them, a CIR file's error after the file's name (a format error names
// its line too), and so does a report's count of stations whose separation is at least their
// distance. Nothing when the file could not be read. A report is converted with Options (its
// numbers read with their decimal separator, else with the locale's, the header texts given laid
// over its own); a CIR file's header texts are replaced by those Options give, in the drawing
// only.
std::optional<TLoadedMap> LoadMap(const std::string& Path, std::ostream& Messages, const TBatchOptions& Options = {});

// The last line of LoadMap's Messages, the one that matters: why the file could not be read, or
// what its conversion ended with.
std::string LastMessageLine(const std::string& Messages);

// The usage error for What ("--closest", "--view sf") asked of a CIR file.
std::string NeedsReportMessage(const std::string& What);
