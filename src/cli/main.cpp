// kestovar-convert: converts travelling cylinder reports to CIR and side files from the shell.
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "convert/BatchConvert.h"
#include "cli/ConvertedMap.h"
#include "cli/HeaderOptions.h"
#include "form/ControlTable.h"
#include "cir/CirWriter.h"
#include "map/files/MapFiles.h"
#include "verdict/VerdictOptions.h"
#include "survey/os/Os.h"
#include "Version.h"

namespace {

constexpr int ExitConverted = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitNoWellpath = 3;
constexpr const char* UsageLine = "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)";

}  // namespace

int KestovarMain(int argc, char** argv) {
  CLI::App App("Converts travelling cylinder reports to CIR files and side files.", "kestovar-convert");
  App.set_version_flag("--version", std::string("kestovar-convert ") + KestovarVersion);
  // On Windows "/data/r.txt" is a path from the drive's root, not an option.
  App.allow_windows_style_options(false);
  App.footer("Exit status: 0 every report converted; 3 every report converted, but at least one held no "
             "wellpath; 1 any report failed (the others are still converted); 2 usage error.");
  TBatchOptions Options;
  std::vector<std::string> Reports;
  App.add_option("REPORT", Reports, "Travelling cylinder report(s) to convert")->required();
  App.add_option("-o,--output", Options.Output,
                 "CIR file to write (one REPORT only); default: the report's path with cir for its last three characters");
  App.add_option("--side", Options.Side,
                 "Side file to write (one REPORT only); default: the report's path with bla for its last three characters");
  App.add_option("--decimal-separator", Options.DecimalSeparator,
                 "Decimal separator of the report's numbers and the side file (default: the locale's)")
      ->check(CLI::IsMember({".", ","}));
  App.add_option("--client", Options.Client, "Client")->default_str(StartText(TControl::EClient));
  App.add_option("--rig", Options.Rig, "Rig")->default_str(StartText(TControl::ERig));
  App.add_option("--plan", Options.PlanNumber, "Plan number")->default_str(StartText(TControl::EPlanNum));
  App.add_option("--map", Options.MapNumber, "Map number")->default_str(StartText(TControl::EMapNum));
  App.add_option("--well", Options.Well, "Well (default: from the report's header)");
  App.add_option("--field", Options.Field, "Field (default: from the report's header)");
  App.add_option("--from", Options.From, "From depth (default: from the report's header)");
  App.add_option("--to", Options.To, "To depth (default: from the report's header)");
  std::optional<std::string> MapPath;
  std::optional<TMapFormat> MapFormat;
  App.add_option("--draw-map", MapPath,
                 "Also draw the map of the CIR file written (one REPORT only); the extension chooses the "
                 "format: .svg .png .pdf .dxf");

  TVerdictOptions Judged;
  App.add_flag("--closest{text}", Judged.ClosestName,
               "After converting each report, print its closest approaches to stdout: first the well with "
               "the smallest separation factor, then a line a well (a first column names the report when "
               "there are several); --closest=csv prints CSV");
  App.add_option("--sf-levels", Judged.LevelsText,
                 "Separation factor warning levels for --closest and --draw-map: one to three numbers above 0, ascending. "
                 "Below the first is stop, up to the last caution, from the last clear")
      ->capture_default_str();

  try {
    App.parse(argc, argv);
    // Before the clash checks: a map's name given to -o is a slip for --draw-map, whatever else clashes.
    if (Options.Output && MapFormatOf(*Options.Output))
      throw CLI::ValidationError("--output", "writes the CIR file, not a map (" + *Options.Output +
                                                 "): draw the map with --draw-map");
    if (const auto Wrong = ResolveVerdictOptions(Judged))
      throw CLI::ValidationError(Wrong->Option, Wrong->Text);
    if (Options.Output && Reports.size() > 1)
      throw CLI::ValidationError("--output", "goes with one REPORT only");
    if (Options.Side && Reports.size() > 1)
      throw CLI::ValidationError("--side", "goes with one REPORT only");
    if (const auto Unfit = HeaderOptionsToCodePage(Options))
      throw CLI::ValidationError(Unfit->Option, Unfit->Text);
    if (MapPath && Reports.size() > 1)
      throw CLI::ValidationError("--draw-map", "goes with one REPORT only");
    if (MapPath && !(MapFormat = MapFormatOf(*MapPath)))
      throw CLI::ValidationError("--draw-map", "the file's extension must be .svg, .png, .pdf or .dxf");
    if (const auto Clash = MapPath ? MapPathClash(*MapPath, Reports.front(), Options) : std::nullopt)
      throw CLI::ValidationError("--draw-map", *Clash);
  } catch (const CLI::Success& HelpOrVersion) {
    return App.exit(HelpOrVersion);
  } catch (const CLI::ParseError& Error) {
    std::cerr << UsageLine << "\n" << Error.what() << "\n";
    return ExitUsage;
  }

  bool AllConverted = true;
  bool AnyWithoutWellpath = false;
  TRunFiles Earlier;
  bool PrintedTable = false;
  // The last report's scan: --draw-map goes with one report, whose map carries its markers.
  TScan LastScan;
  for (const std::string& Report : Reports) {
    // A report's messages go to stderr together once it is done: one write, however many
    // warnings its blocks give.
    std::ostringstream Messages;
    std::optional<TScan> Scan;
    const auto LookAtChain = [&Scan](const TCWell* Root) { Scan = ScanChain(Root, CirPlotScale); };
    const TReportOutcome Outcome =
        ConvertReport(Report, Options, Earlier, Messages,
                      Judged.Closest || MapPath ? std::function<void(const TCWell*)>(LookAtChain) : nullptr);
    AllConverted = AllConverted && Outcome != TReportOutcome::Failed;
    AnyWithoutWellpath = AnyWithoutWellpath || Outcome == TReportOutcome::NoWellpath;
    if (Scan)
      if (const auto Note = ContradictionNote(Scan->Contradictions))
        Messages << Report << ": " << *Note << "\n";
    if (Scan && Judged.Closest) {
      const std::optional<std::string> ReportColumn = Reports.size() > 1 ? std::optional(Report) : std::nullopt;
      std::cout << ClosestTable(*Scan, Judged.Levels, {*Judged.Closest, ReportColumn, !PrintedTable}) << std::flush;
      PrintedTable = true;
    }
    std::cerr << Messages.str() << std::flush;
    if (Scan)
      LastScan = std::move(*Scan);
  }
  if (!AllConverted)
    return ExitFailed;
  if (MapPath && !DrawConvertedMap(CirPathOf(Reports.front(), Options), *MapPath, *MapFormat, {&LastScan, Judged.Levels},
                                   std::cerr))
    return ExitFailed;
  // A script must be able to tell an empty CIR file from a converted one.
  return AnyWithoutWellpath ? ExitNoWellpath : ExitConverted;
}
