// One report converted as the window's Convert would, from the command line's options: to its files,
// or to text in memory.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "convert/RunFiles.h"
#include "survey/DoubleLinkedList.h"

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

// The CIR file a conversion of Report writes under Options.
std::string CirPathOf(const std::string& Report, const TBatchOptions& Options);

// How one report's conversion ended: both outputs written, written from a report that held no
// wellpath (the messages say so), or not written.
enum class TReportOutcome { Converted, NoWellpath, Failed };

// Prefills the header from Report as the picker does, lays the options over it, and converts,
// unless its outputs clash with Earlier's files. Every message and error goes to Messages as one
// line after the report's name. Adds Report to Earlier. LookAtChain, when given, is shown the filled
// chain before it is released.
TReportOutcome ConvertReport(const std::string& Report, const TBatchOptions& Options, TRunFiles& Earlier,
                             std::ostream& Messages, const std::function<void(const TCWell*)>& LookAtChain = {});

// Why MapPath may not take the map of Report's conversion (it is the report or one of its outputs),
// or nothing.
std::optional<std::string> MapPathClash(const std::string& MapPath, const std::string& Report,
                                        const TBatchOptions& Options);

// A report converted in memory: the text its CIR file would hold.
struct TReportInMemory {
  std::string Cir;
  TReportOutcome Outcome = TReportOutcome::Converted;
};

// Converts Report as ConvertReport does, writing no file. Messages as ConvertReport's; LookAtChain,
// when given, is shown the filled chain before it is released. Nothing when the report could not
// be read or converted.
std::optional<TReportInMemory> ConvertReportInMemory(const std::string& Report, const TBatchOptions& Options,
                                                     std::ostream& Messages,
                                                     const std::function<void(const TCWell*)>& LookAtChain = {});
