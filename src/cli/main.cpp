// kestovar-convert: converts travelling cylinder reports to CIR and side files from the shell.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "cli/ConvertOptions.h"
#include "cli/ConvertedMap.h"
#include "map/files/SourceTitle.h"
#include "options/CommandLine.h"
#include "survey/Errors.h"
#include "survey/os/Os.h"

namespace {

// Converts every report of Request, each whatever became of the ones before, printing their tables
// and messages as each ends; then draws the map asked for. Gives the exit status.
// Why the rules in force cannot judge one of the reports (another unit), or nothing. A report that
// cannot be read is left to its conversion to tell.
std::optional<std::string> RulesClash(const TConversionRequest& Request) {
  if (Request.Judged.Rules.Unit.empty())
    return std::nullopt;
  for (const std::string& Report : Request.Reports) {
    TScan Units;
    try {
      Units.Unit = ReadReportHeader(Report).Unit;
    } catch (const EKestovarError&) {
      continue;
    }
    if (const std::optional<std::string> Clash = RulesUnitClash(Units, Request.Judged.Rules))
      return Report + ": " + *Clash;
  }
  return std::nullopt;
}

int RunConversions(const TConversionRequest& Request) {
  const TVerdictOptions& Judged = Request.Judged;
  bool AllConverted = true;
  bool AnyWithoutWellpath = false;
  TRunFiles Earlier;
  bool PrintedTable = false;
  // The last report's scan: --draw-map goes with one report, whose map carries its markers.
  TScan LastScan;
  for (const std::string& Report : Request.Reports) {
    // A report's messages go to stderr together once it is done: one write, however many
    // warnings its blocks give.
    std::ostringstream Messages;
    std::optional<TScan> Scan;
    const TReportOutcome Outcome = ConvertReport(Report, Request.Options, Earlier, Messages,
                                                 Judged.Closest || Judged.At || Request.MapPath ? KeepScan(Scan)
                                                                                                : nullptr);
    AllConverted = AllConverted && Outcome != TReportOutcome::Failed;
    AnyWithoutWellpath = AnyWithoutWellpath || Outcome == TReportOutcome::NoWellpath;
    if (Scan)
      if (const auto Note = ContradictionNote(Scan->Contradictions))
        Messages << Report << ": " << *Note << "\n";
    if (Scan && (Judged.Closest || Judged.At)) {
      const std::optional<std::string> ReportColumn =
          Request.Reports.size() > 1 ? std::optional(Report) : std::nullopt;
      std::cout << VerdictTable(*Scan, Judged, {Judged.Closest.value_or(TTableFormat::Text), ReportColumn, !PrintedTable})
                << std::flush;
      PrintedTable = true;
    }
    std::cerr << Messages.str() << std::flush;
    if (Scan)
      LastScan = std::move(*Scan);
  }
  if (!AllConverted)
    return ExitFailed;
  if (Request.MapPath && !DrawConvertedMap(Request.Reports.front(), Request.Options, *Request.MapPath,
                                           Request.MapFormat, LastScan, Judged))
    return ExitFailed;
  return AnyWithoutWellpath ? ExitNoWellpath : ExitDone;
}

}  // namespace

int KestovarMain(int argc, char** argv) {
  std::variant<TConversionRequest, int> Read = ReadConversionRequest(argc, argv);
  if (const int* Ended = std::get_if<int>(&Read))
    return *Ended;
  const TConversionRequest& Request = std::get<TConversionRequest>(Read);
  if (const std::optional<std::string> Clash = RulesClash(Request))
    return UsageError(ConvertUsage, *Clash);
  return RunConversions(Request);
}
