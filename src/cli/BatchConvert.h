// One report converted as the window's Convert would, from the command line's options.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/RunFiles.h"

struct TBatchOptions {
  // Unset: the box's start text.
  std::optional<std::string> Client, Rig, PlanNumber, MapNumber;
  // Unset: what the picker fills in from the report's header.
  std::optional<std::string> Well, Field, From, To;
  // Unset: the picker's output path for the report.
  std::optional<std::string> Output;
  // Unset: the side file beside the report, after its name.
  std::optional<std::string> Side;
  // "." or ","; unset: the locale's separator.
  std::optional<std::string> DecimalSeparator;
};

// The outputs a conversion of Report writes under Options.
std::string CirPathOf(const std::string& Report, const TBatchOptions& Options);
std::string SidePathOf(const std::string& Report, const TBatchOptions& Options);

// Prefills the header from Report as the picker does, lays the options over it, and converts,
// unless its outputs clash with Earlier's files. Every message and error goes to Messages as one
// line after the report's name. Adds Report to Earlier. True when both files were written.
bool ConvertReport(const std::string& Report, const TBatchOptions& Options, TRunFiles& Earlier,
                   std::ostream& Messages);

// Why MapPath may not take the map of Report's conversion (it is the report or one of its outputs),
// or nothing.
std::optional<std::string> MapPathClash(const std::string& MapPath, const std::string& Report,
                                        const TBatchOptions& Options);

// Reads Report as ConvertReport does and gives the text its CIR file would hold, writing no file.
// Messages as ConvertReport's; nothing when the report could not be read or converted.
std::optional<std::string> ConvertReportInMemory(const std::string& Report, const TBatchOptions& Options,
                                                 std::ostream& Messages);
