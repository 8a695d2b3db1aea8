// kestovar-map's options and the checks that need several of them at once.
#include "map/tool/MapOptions.h"

#include <algorithm>
#include <regex>

#include "options/CommandLine.h"
#include "options/HeaderOptions.h"
#include "survey/os/Os.h"
#include "verdict/SfLevels.h"

namespace {

// Turns the arguments into one request in two steps: the options are bound to the request's
// fields, then a check handed to the parser tests those that depend on each other and fills in the
// derived fields (view, format, size, settle time). The check throws at the first rule broken, so
// its order decides which error the user sees. The caller gets either the finished request or an
// exit status.
constexpr const char* Usage =
    "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  (--help for "
    "more)";

// The longest settle time taken: an hour would hide every survey of a shift.
constexpr double LongestSettleSeconds = 600;

std::optional<TMapSize> ParseSize(const std::string& Text) {
  // The whole text must match: "1600x1000" gives 1600 and 1000, while "0x600", "0800x600" and
  // "1600x1000 " are refused. Five digits at most keep each number within 99999, so std::stoi
  // below cannot overflow.
  static const std::regex Pattern("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})");
  std::smatch Match;
  if (!std::regex_match(Text, Match, Pattern))
    return std::nullopt;
  return TMapSize{std::stoi(Match[1]), std::stoi(Match[2])};
}

// What --help says of --view, from the views' rows: "map (the travelling cylinder map; ...), ...".
std::string ViewHelp() {
  // Views gets every row, Without only the names of those that a CIR file can draw too. Each entry
  // in Views ends with a comma and a blank, which is why the sentence can go on with "or all".
  std::string Views, Without;
  for (const TViewKind& Kind : ViewKinds()) {
    Views += Kind.Name + (" (" + std::string(Kind.Told) + "), ");
    if (!Kind.NeedsReport)
      Without += (Without.empty() ? "" : " and ") + std::string(Kind.Name);
  }
  return "What to draw: " + Views + "or all (one PDF page each). All but " + Without +
         " need a report; the window opens on the view, with a tab each";
}

}  // namespace

std::variant<TMapRequest, int> ReadMapRequest(int argc, char** argv) {
  TCommandLine Command("kestovar-map", "Draws the travelling cylinder map of a CIR file or of a report.", Usage,
                       "0 drawn, or a terminal watch ended by Ctrl+C or SIGTERM; 1 failed; 2 usage error; 3 drawn from "
                       "a report that held no wellpath (an empty map).");
  CLI::App& App = Command.App();
  // The options below write into this object and into SizeText while parsing, so both have to live
  // until Parse returns.
  TMapRequest Request;
  // Kept as text until the check, where a size that does not match gets its own message.
  std::optional<std::string> SizeText;
  App.add_option("REPORT|CIR", Request.Input,
                 "The report to draw, converted in memory as kestovar-convert converts it, or a CIR file (its "
                 "first line is $SurvProg); for a CIR file the header options replace its texts in the drawing "
                 "only")
      ->required();
  App.add_option("-o,--output", Request.Output,
                 "Map file to write; its extension chooses the format: .svg .png .pdf .dxf. "
                 "Without it the map is shown in a window");
  App.add_option("--size", SizeText,
                 "Size WxH: pixels for PNG and SVG (default 1600x1000) and for the window's map, without "
                 "its menus, tabs and status bar (the window opens at 1200x800 without it); points for PDF "
                 "(default 1191x842, A3 landscape)");
  AddDecimalSeparatorOption(App, Request.Reading.DecimalSeparator, "a report's numbers");
  AddHeaderOptions(App, Request.Reading);
  App.add_flag("--watch", Request.Watch,
               "Follow the file while it is written again: the window redraws whenever it changes or is "
               "replaced, keeping the zoom; with --closest or --at no window opens, and the table is "
               "printed again after \"Read at HH:MM:SS: REPORT\" at each new read, until Ctrl+C. A read "
               "counts only once the file has stood still for the settle time and its last line is whole; "
               "until then, and while it cannot be read, the last map or table stays and a notice says why "
               "(\"Not current: REPORT is being written. Shown: the map read at 14:02:31\"), across the "
               "window or on a line of its own. A pause longer than the settle time at a line's end looks "
               "like the report's end: write the report under another name and rename it over the watched "
               "one");
  App.add_option("--settle", Request.SettleText,
                 "With --watch: the seconds the file must stand still before it is read (default 3); more "
                 "for a slow network share")
      ->type_name("SECONDS");
  AddVerdictOptions(App, Request.Judged, "From a report", "Without --output nothing is drawn.", "",
                    "With --output the views draw the depth cursor at Z and the readout beside them.");
  App.add_option("--against", Request.Against,
                 "Compares the report with an older one (another plan revision, an earlier survey), wells "
                 "matched by their names: --closest prints each well's smallest SF now and then, the change and "
                 "the band's, the wells new and gone, under a line that sums it up; the SF plot and the ladder "
                 "draw the old report's curves behind the new ones, and --view all adds a page of what changed. "
                 "Both reports must give their lengths in one unit")
      ->option_text("OLD");
  CLI::Option* ViewOption = App.add_option("--view", Request.ViewName, ViewHelp())
      ->capture_default_str();

  // Works on the values already parsed, and holds the rules that a single option cannot test
  // alone.
  const auto Check = [&Request, &SizeText, ViewOption] {
    // The name is "map" both by default and when the user typed it, so only the option's count
    // tells the two apart.
    Request.ViewGiven = ViewOption->count() > 0;
    if (Request.Output && Request.Watch)
      throw CLI::ValidationError("--watch", "only the window redraws: give no --output");
    CheckVerdictOptions(Request.Judged);
    CheckHeaderOptions(Request.Reading);
    const std::optional<TView> View = ViewOf(Request.ViewName);
    if (!View)
      throw CLI::ValidationError("--view", "expected " + ViewNamesText() + ": \"" + Request.ViewName + "\"");
    Request.View = *View;
    // An unknown extension has no format and so differs from Pdf as well: "--view all -o map.xyz"
    // is told about the view here, before the extension is looked at below.
    if (*View == TView::All && Request.Output && MapFormatOf(*Request.Output) != TMapFormat::Pdf)
      throw CLI::ValidationError("--view", "all draws one page per view: write a PDF file (--output FILE.pdf)");
    if (Request.SettleText) {
      const std::optional<double> Seconds = ParseDecimal(*Request.SettleText);
      // Written as not above 0, so that a value that is not a number would be refused along with 0
      // and negative ones. The range is tested before --watch is asked for, so "--settle 0" alone
      // is told about its range.
      if (!Seconds || !(*Seconds > 0) || *Seconds > LongestSettleSeconds)
        throw CLI::ValidationError("--settle", "expected the seconds a file must stand still, above 0 and at most "
                                               "600, with a full stop, such as 3 or 0.5: \"" + *Request.SettleText + "\"");
      if (!Request.Watch)
        throw CLI::ValidationError("--settle", "only a watch waits for its file to settle: give --watch too");
      // Rounded to the nearest millisecond: 0.5 gives 500, and 0.0001 would round to 0 but is
      // raised to 1, so an accepted time never becomes no wait at all. The upper limit keeps the
      // product at 600000, well within an int.
      Request.SettleMilliseconds = std::max(1, static_cast<int>(*Seconds * 1000 + 0.5));
    }
    if (Request.Output) {
      const std::optional<TMapFormat> Format = MapFormatOf(*Request.Output);
      if (!Format)
        throw CLI::ValidationError("--output", "the file's extension must be .svg, .png, .pdf or .dxf");
      // Set only along with an output; without one the field keeps its default, which then says
      // nothing about what was asked.
      Request.Format = *Format;
    } else if (!Request.Judged.Closest && !Request.Judged.At && !OsHasDisplay()) {
      // Reached only when a window would be needed: --closest and --at print a table, and so run
      // without a display.
      throw CLI::ValidationError("--output", "no display to show the map on: give a file to write");
    }
    // Parses and stores in one step. Without --size the field stays empty, which leaves the
    // default size to whoever draws.
    if (SizeText && !(Request.Size = ParseSize(*SizeText)))
      throw CLI::ValidationError("--size", "expected WxH, such as 1600x1000");
  };
  // A status means the command has ended with its arguments, and the request may then be half
  // filled, so only the status is handed back.
  if (const std::optional<int> Ended = Command.Parse(argc, argv, Check))
    return *Ended;
  return Request;
}

int MapUsageError(const std::string& Text) { return UsageError(Usage, Text); }
