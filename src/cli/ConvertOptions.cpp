// kestovar-convert's options and the checks that need several of them at once.
#include "cli/ConvertOptions.h"

#include "options/CommandLine.h"
#include "options/HeaderOptions.h"

// Binds each command-line option to a field of one request, so that parsing fills the request in
// place. Rules that depend on several options sit in a check handed to Parse, which reports a
// broken rule by throwing a validation error under the option's name. The caller gets either the
// filled request or an exit status.
std::variant<TConversionRequest, int> ReadConversionRequest(int argc, char** argv) {
  TCommandLine Command("kestovar-convert", "Converts travelling cylinder reports to CIR files and side files.",
                       ConvertUsage,
                       "0 every report converted; 3 every report converted, but at least one held no wellpath; 1 any "
                       "report failed (the others are still converted); 2 usage error.");
  CLI::App& App = Command.App();
  TConversionRequest Request;
  TBatchOptions& Options = Request.Options;
  // Being required, it leaves at least one report for the check's Reports.front().
  App.add_option("REPORT", Request.Reports, "Travelling cylinder report(s) to convert")->required();
  App.add_option("-o,--output", Options.Output,
                 "CIR file to write (one REPORT only); default: the report's path with cir for its last three characters");
  App.add_option("--side", Options.Side,
                 "Side file to write (one REPORT only); default: the report's path with bla for its last three characters");
  AddDecimalSeparatorOption(App, Options.DecimalSeparator, "the report's numbers and the side file");
  AddHeaderOptions(App, Options);
  App.add_option("--draw-map", Request.MapPath,
                 "Also draw the map of the CIR file written (one REPORT only); the extension chooses the "
                 "format: .svg .png .pdf .dxf");
  AddVerdictOptions(App, Request.Judged, "After converting each report",
                    "With several reports a first column names the report.", " for --closest, --at and --draw-map",
                    "With several reports a first column names the report; --draw-map marks each well's place at Z.");

  // Holds references, so it sees the values parsed after this point, and it also writes the map's
  // format into the request. The first rule broken throws, so one error is told at a time.
  const auto Check = [&Request, &Options] {
    const std::vector<std::string>& Reports = Request.Reports;
    // Before the clash checks: a map's name given to -o is a slip for --draw-map, whatever else clashes.
    if (Options.Output && MapFormatOf(*Options.Output))
      throw CLI::ValidationError("--output", "writes the CIR file, not a map (" + *Options.Output +
                                                 "): draw the map with --draw-map");
    CheckVerdictOptions(Request.Judged);
    if (Options.Output && Reports.size() > 1)
      throw CLI::ValidationError("--output", "goes with one REPORT only");
    if (Options.Side && Reports.size() > 1)
      throw CLI::ValidationError("--side", "goes with one REPORT only");
    CheckHeaderOptions(Options);
    // Without a map the remaining rules do not apply, and MapFormat keeps its default, Svg.
    if (!Request.MapPath)
      return;
    if (Reports.size() > 1)
      throw CLI::ValidationError("--draw-map", "goes with one REPORT only");
    const std::optional<TMapFormat> Format = MapFormatOf(*Request.MapPath);
    if (!Format)
      throw CLI::ValidationError("--draw-map", "the file's extension must be .svg, .png, .pdf or .dxf");
    Request.MapFormat = *Format;
    // Comes after the count check, so front() is the only report. For example, --side plan.svg
    // with --draw-map plan.svg passes the rules above and is stopped here, before anything is
    // converted.
    if (const auto Clash = MapPathClash(*Request.MapPath, Reports.front(), Options))
      throw CLI::ValidationError("--draw-map", *Clash);
  };
  // Tests whether a status is present, not its value: a status of 0 also ends the command.
  if (const std::optional<int> Ended = Command.Parse(argc, argv, Check))
    return *Ended;
  return Request;
}
