// kestovar-convert: converts travelling cylinder reports to CIR and side files from the shell.
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/BatchConvert.h"
#include "survey/os/Os.h"
#ifdef KESTOVAR_WITH_MAP
#include "cir/CirReader.h"
#include "map/MapFiles.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#endif

namespace {

constexpr int ExitConverted = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr const char* UsageLine = "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)";

}  // namespace

int KestovarMain(int argc, char** argv) {
  CLI::App App("Converts travelling cylinder reports to CIR files and side files.", "kestovar-convert");
  TBatchOptions Options;
  std::vector<std::string> Reports;
  App.add_option("REPORT", Reports, "Travelling cylinder report(s) to convert")->required();
  App.add_option("-o,--output", Options.Output,
                 "CIR file to write (one REPORT only); default: the report's path with cir for its last three characters");
  App.add_option("--client", Options.Client, "Client")->capture_default_str();
  App.add_option("--rig", Options.Rig, "Rig")->capture_default_str();
  App.add_option("--plan", Options.PlanNumber, "Plan number")->capture_default_str();
  App.add_option("--map", Options.MapNumber, "Map number")->capture_default_str();
  App.add_option("--well", Options.Well, "Well (default: from the report's header)");
  App.add_option("--field", Options.Field, "Field (default: from the report's header)");
  App.add_option("--from", Options.From, "From depth (default: from the report's header)");
  App.add_option("--to", Options.To, "To depth (default: from the report's header)");
#ifdef KESTOVAR_WITH_MAP
  std::optional<std::string> MapPath;
  std::optional<TMapFormat> MapFormat;
  App.add_option("--draw-map", MapPath,
                 "Also draw the map of the CIR file written (one REPORT only); the extension chooses the "
                 "format: .svg .png .pdf .dxf");
#endif

  try {
    App.parse(argc, argv);
    if (Options.Output && Reports.size() > 1)
      throw CLI::ValidationError("--output", "goes with one REPORT only");
#ifdef KESTOVAR_WITH_MAP
    if (MapPath && Reports.size() > 1)
      throw CLI::ValidationError("--draw-map", "goes with one REPORT only");
    if (MapPath && !(MapFormat = MapFormatOf(*MapPath)))
      throw CLI::ValidationError("--draw-map", "the file's extension must be .svg, .png, .pdf or .dxf");
#endif
  } catch (const CLI::CallForHelp& Help) {
    return App.exit(Help);
  } catch (const CLI::ParseError& Error) {
    std::cerr << UsageLine << "\n" << Error.what() << "\n";
    return ExitUsage;
  }

  bool AllConverted = true;
  for (const std::string& Report : Reports) {
    // A report's messages go to stderr together once it is done: one write, however many
    // warnings its blocks give.
    std::ostringstream Messages;
    AllConverted = ConvertReport(Report, Options, Messages) && AllConverted;
    std::cerr << Messages.str() << std::flush;
  }
#ifdef KESTOVAR_WITH_MAP
  if (MapPath && AllConverted) {
    const std::string Cir = Options.Output.value_or(SwapLastThree(Reports.front(), "cir"));
    try {
      const TFileDrawing Drawing;
      SaveMap(ReadCirFile(Cir), *MapPath, *MapFormat, DefaultMapSize(*MapFormat));
    } catch (const EKestovarError& Error) {
      std::cerr << *MapPath << ": " << ErrorBoxText(Error.what()) << "\n";
      return ExitFailed;
    }
  }
#endif
  return AllConverted ? ExitConverted : ExitFailed;
}
