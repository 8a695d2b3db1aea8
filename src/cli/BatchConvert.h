// One report converted as the window's Convert would, from the command line's options.
#pragma once

#include <optional>
#include <ostream>
#include <string>

struct TBatchOptions {
  std::string Client = "Quarlex";
  std::string Rig = "myRig";
  std::string PlanNumber = "x";
  std::string MapNumber = "xxM-xxx";
  // Unset: what the picker fills in from the report's header.
  std::optional<std::string> Well, Field, From, To;
  // Unset: the picker's output path for the report.
  std::optional<std::string> Output;
};

// Prefills the header from Report as the picker does, lays the options over it, and converts.
// Every message and error goes to Messages as one line after the report's name. True when both
// files were written.
bool ConvertReport(const std::string& Report, const TBatchOptions& Options, std::ostream& Messages);

// Reads Report as ConvertReport does and gives the text its CIR file would hold, writing no file.
// Messages as ConvertReport's; nothing when the report could not be read or converted.
std::optional<std::string> ConvertReportInMemory(const std::string& Report, const TBatchOptions& Options,
                                                 std::ostream& Messages);
