// kestovar-map: draws the travelling cylinder map of a CIR file or a report into an SVG, PNG, PDF or
// DXF file, or shows it in a window, redrawn whenever the file changes if asked. On Linux, built
// without Qt, it writes every format but shows no window.
#include <iostream>
#include <optional>
#include <regex>
#include <string>

#include <CLI/CLI.hpp>

#include "convert/CommandLineErrors.h"
#include "map/files/MapFiles.h"
#include "map/tool/MapOutputs.h"
#include "map/files/MapSource.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/os/Os.h"
#include "verdict/VerdictOptions.h"
#include "Version.h"

namespace {

constexpr int ExitDrawn = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitNoWellpath = 3;
constexpr const char* UsageLine =
    "Usage: kestovar-map CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for more)";

std::optional<TMapSize> ParseSize(const std::string& Text) {
  static const std::regex Pattern("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})");
  std::smatch Match;
  if (!std::regex_match(Text, Match, Pattern))
    return std::nullopt;
  return TMapSize{std::stoi(Match[1]), std::stoi(Match[2])};
}

// One line on stderr: the file it concerns, then the error box's text and why.
int Fail(const std::string& File, const std::string& Message) {
  std::cerr << File << ": " << CommandLineErrorText(Message, File) << "\n";
  return ExitFailed;
}

}  // namespace

int KestovarMain(int argc, char** argv) {
  CLI::App App("Draws the travelling cylinder map of a CIR file or of a report.", "kestovar-map");
  App.footer("Exit status: 0 drawn; 1 failed; 2 usage error; 3 drawn from a report that held no wellpath "
             "(an empty map).");
  App.set_version_flag("--version", std::string("kestovar-map ") + KestovarVersion);
  // On Windows "/data/r.cir" is a path from the drive's root, not an option.
  App.allow_windows_style_options(false);
  std::string Cir;
  std::optional<std::string> Output;
  std::optional<std::string> SizeText;
  bool Watch = false;
  std::optional<std::string> DecimalSeparator;
  App.add_option("CIR", Cir,
                 "CIR file to draw (its first line is $SurvProg), or a report, converted in memory as "
                 "kestovar-convert converts it by default")
      ->required();
  App.add_option("-o,--output", Output,
                 "Map file to write; its extension chooses the format: .svg .png .pdf .dxf. "
                 "Without it the map is shown in a window");
  App.add_option("--size", SizeText,
                 "Size WxH: pixels for PNG and SVG (default 1600x1000) and for the window (default "
                 "1200x800); points for PDF (default 1191x842, A3 landscape)");

  App.add_option("--decimal-separator", DecimalSeparator,
                 "Decimal separator of a report's numbers (default: the locale's)")
      ->check(CLI::IsMember({".", ","}));
  App.add_flag("--watch", Watch,
               "Window only: redraw whenever the file changes or is replaced, keeping the zoom; while it "
               "cannot be read the last map stays and the status bar says why");

  TVerdictOptions Judged;
  App.add_flag("--closest{text}", Judged.ClosestName,
               "From a report: print its closest approaches to stdout, first the well with the smallest "
               "separation factor, then a line a well; --closest=csv prints CSV. Without --output "
               "nothing is drawn");
  App.add_option("--sf-levels", Judged.LevelsText,
                 "Separation factor warning levels: one to three numbers above 0, ascending. Below the first "
                 "is stop, up to the last caution, from the last clear")
      ->capture_default_str();

  std::string ViewName = "map";
  App.add_option("--view", ViewName,
                 "What to draw: map (the travelling cylinder map; from a report with each well's closest "
                 "approach marked), ladder (distance against reference depth), sf (separation factor "
                 "against reference depth, with the levels), table (the closest approaches), or all (one "
                 "PDF page each). All but map need a report; the window opens on the view, with a tab each")
      ->capture_default_str();

  std::optional<TMapFormat> Format;
  std::optional<TMapSize> Size;
  std::optional<TView> View;
  try {
    App.parse(argc, argv);
    if (Output && Watch)
      throw CLI::ValidationError("--watch", "only the window redraws: give no --output");
    if (const auto Wrong = ResolveVerdictOptions(Judged))
      throw CLI::ValidationError(Wrong->Option, Wrong->Text);
    if (!(View = ViewOf(ViewName)))
      throw CLI::ValidationError("--view", "expected map, ladder, sf, table or all: \"" + ViewName + "\"");
    if (*View == TView::All && Output && MapFormatOf(*Output) != TMapFormat::Pdf)
      throw CLI::ValidationError("--view", "all draws one page per view: write a PDF file (--output FILE.pdf)");
    if (Judged.Closest && Watch)
      throw CLI::ValidationError("--watch", "the window redraws, --closest prints once: give one of them");
    if (Output) {
      Format = MapFormatOf(*Output);
      if (!Format)
        throw CLI::ValidationError("--output", "the file's extension must be .svg, .png, .pdf or .dxf");
    } else if (!Judged.Closest && !OsHasDisplay()) {
      throw CLI::ValidationError("--output", "no display to show the map on: give a file to write");
    }
    if (SizeText) {
      Size = ParseSize(*SizeText);
      if (!Size)
        throw CLI::ValidationError("--size", "expected WxH, such as 1600x1000");
    }
  } catch (const CLI::Success& HelpOrVersion) {
    return App.exit(HelpOrVersion);
  } catch (const CLI::ParseError& Error) {
    std::cerr << UsageLine << "\n" << Error.what() << "\n";
    return ExitUsage;
  }

  std::optional<TLoadedMap> Loaded = LoadMap(Cir, std::cerr, DecimalSeparator);
  if (!Loaded)
    return ExitFailed;
  TCirMap& Map = Loaded->Map;
  // Only the map can be drawn from a CIR file.
  const std::string NeedsReport = Judged.Closest ? "--closest" : "--view " + ViewName;
  if ((Judged.Closest || *View != TView::Map) && !Loaded->Scan) {
    std::cerr << UsageLine << "\n" << Cir << ": " << NeedsReportMessage(NeedsReport) << "\n";
    return ExitUsage;
  }
  const int Drawn = Loaded->NoWellpath ? ExitNoWellpath : ExitDrawn;
  if (Judged.Closest)
    std::cout << ClosestTable(*Loaded->Scan, Judged.Levels, {*Judged.Closest, std::nullopt, true}) << std::flush;
  if (Judged.Closest && !Output)
    return Drawn;

  if (!Output) {
    try {
      return ShowMapWindow({std::move(Map), std::move(Loaded->Scan), Judged.Levels}, *View, Cir, Size, Watch,
                           DecimalSeparator, argc, argv);
    } catch (const EKestovarError& Error) {
      return Fail(Cir, Error.what());
    }
  }

  if (SameFile(Cir, *Output))
    return Fail(*Output, "The map would overwrite the CIR file");
  try {
    const std::optional<TVerdict> Verdict =
        Loaded->Scan ? std::optional(TVerdict{&*Loaded->Scan, Judged.Levels}) : std::nullopt;
    const TDrawing Drawing{Map, *View, Verdict ? &*Verdict : nullptr};
    WriteMapFile(*Output, RenderMap(Drawing, *Format, Size.value_or(DefaultMapSize(*Format))));
  } catch (const EKestovarError& Error) {
    return Fail(*Output, Error.what());
  }
  return Drawn;
}
