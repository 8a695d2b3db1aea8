// Header options into the files' code page.
#include "cli/HeaderOptions.h"

#include <cstdio>

#include "survey/os/ArgumentText.h"

namespace {

// Converts the header options one by one, overwriting each text with its code page bytes, and
// turns a failure into an error naming the option. A second run over the same options would take
// converted bytes for locale text.
std::optional<THeaderOptionError> ToCodePage(const char* Option, std::string& Text) {
  TCodePageText Converted = ArgumentToCodePage(Text);
  if (Converted.Failed.empty()) {
    Text = std::move(Converted.Bytes);
    return std::nullopt;
  }
  if (Converted.Undecodable) {
    char Byte[8];
    // The cast keeps a byte above 0x7F from being sign-extended: 0xE9 prints as 0xE9, not
    // 0xFFFFFFE9.
    std::snprintf(Byte, sizeof Byte, "0x%02X", static_cast<unsigned char>(Converted.Failed[0]));
    return THeaderOptionError{Option, std::string("the byte ") + Byte +
                                          " is no character of the locale's character set (set LANG or LC_ALL)"};
  }
  return THeaderOptionError{Option, "the character \"" + Converted.Failed +
                                        "\" has no place in the files' code page, " + FilesCodePageName()};
}

std::optional<THeaderOptionError> ToCodePage(const char* Option, std::optional<std::string>& Text) {
  return Text ? ToCodePage(Option, *Text) : std::nullopt;
}

}  // namespace

std::optional<THeaderOptionError> HeaderOptionsToCodePage(TBatchOptions& Options) {
  // The braced list makes all eight conversions, in the order written, before the loop tests the
  // first; the earliest error in that order is returned.
  for (auto Error : {ToCodePage("--client", Options.Client), ToCodePage("--rig", Options.Rig),
                     ToCodePage("--plan", Options.PlanNumber), ToCodePage("--map", Options.MapNumber),
                     ToCodePage("--well", Options.Well), ToCodePage("--field", Options.Field),
                     ToCodePage("--from", Options.From), ToCodePage("--to", Options.To)}) {
    if (Error)
      return Error;
  }
  return std::nullopt;
}
