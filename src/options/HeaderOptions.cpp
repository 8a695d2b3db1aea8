// The header options and their texts in the files' code page.
#include "options/HeaderOptions.h"

#include <cstdio>

#include "form/ControlTable.h"
#include "survey/os/ArgumentText.h"

namespace {

struct THeaderOptionError {
  std::string Option;  // "--field"
  std::string Text;
};

// Gives the error, or nothing once Text has been replaced by its converted bytes; on an error Text
// stays as it was.
std::optional<THeaderOptionError> ToCodePage(const char* Option, std::string& Text) {
  // Each header text is one line of the CIR file's header: a break would leave a file that no
  // reader takes back.
  if (Text.find_first_of("\r\n") != std::string::npos)
    return THeaderOptionError{Option, "a header text is one line: this one holds a line break"};
  TCodePageText Converted = ArgumentToCodePage(Text);
  if (Converted.Failed.empty()) {
    Text = std::move(Converted.Bytes);
    return std::nullopt;
  }
  if (Converted.Undecodable) {
    char Byte[8];
    // The byte is shown in hex because it cannot be decoded to be printed. Without the cast a
    // negative char would widen to eight hex digits, too long for Byte.
    std::snprintf(Byte, sizeof Byte, "0x%02X", static_cast<unsigned char>(Converted.Failed[0]));
    return THeaderOptionError{Option, std::string("the byte ") + Byte +
                                          " is no character of the locale's character set (set LANG or LC_ALL)"};
  }
  return THeaderOptionError{Option, "the character \"" + Converted.Failed +
                                        "\" has no place in the files' code page, " + FilesCodePageName()};
}

// For an option that may be absent: one not given has nothing to convert and is no error.
std::optional<THeaderOptionError> ToCodePage(const char* Option, std::optional<std::string>& Text) {
  return Text ? ToCodePage(Option, *Text) : std::nullopt;
}

}  // namespace

void AddHeaderOptions(CLI::App& App, TBatchOptions& Options) {
  // default_str only sets the default that the help shows; it puts nothing into Options. The
  // options from --well on have no fixed default, so their descriptions say where it comes from.
  App.add_option("--client", Options.Client, "Client")->default_str(StartText(TControl::EClient));
  App.add_option("--rig", Options.Rig, "Rig")->default_str(StartText(TControl::ERig));
  App.add_option("--plan", Options.PlanNumber, "Plan number")->default_str(StartText(TControl::EPlanNum));
  App.add_option("--map", Options.MapNumber, "Map number")->default_str(StartText(TControl::EMapNum));
  App.add_option("--well", Options.Well, "Well (default: from the report's header)");
  App.add_option("--field", Options.Field, "Field (default: from the report's header)");
  App.add_option("--from", Options.From, "From depth (default: from the report's header)");
  App.add_option("--to", Options.To, "To depth (default: from the report's header)");
}


void CheckHeaderOptions(TBatchOptions& Options) {
  // The list is built in full, left to right, before the loop looks at it: all eight texts have
  // been through conversion even when the first fails, and the earliest error in this order is the
  // one raised. Run this once per command line, since a second pass would take code page bytes for
  // the locale's text.
  for (auto Error : {ToCodePage("--client", Options.Client), ToCodePage("--rig", Options.Rig),
                     ToCodePage("--plan", Options.PlanNumber), ToCodePage("--map", Options.MapNumber),
                     ToCodePage("--well", Options.Well), ToCodePage("--field", Options.Field),
                     ToCodePage("--from", Options.From), ToCodePage("--to", Options.To)}) {
    if (Error)
      throw CLI::ValidationError(Error->Option, Error->Text);
  }
}
