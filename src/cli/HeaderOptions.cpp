// Header options into the files' code page.
#include "cli/HeaderOptions.h"

#include <cstdio>

#include "survey/os/ArgumentText.h"

namespace {

std::optional<THeaderOptionError> ToLatin1(const char* Option, std::string& Text) {
  TLatin1Text Converted = ArgumentToLatin1(Text);
  if (Converted.Failed.empty()) {
    Text = std::move(Converted.Bytes);
    return std::nullopt;
  }
  if (Converted.Undecodable) {
    char Byte[8];
    std::snprintf(Byte, sizeof Byte, "0x%02X", static_cast<unsigned char>(Converted.Failed[0]));
    return THeaderOptionError{Option, std::string("the byte ") + Byte +
                                          " is no character of the locale's character set (set LANG or LC_ALL)"};
  }
  return THeaderOptionError{Option, "the character \"" + Converted.Failed +
                                        "\" has no place in the files' code page, Latin-1"};
}

std::optional<THeaderOptionError> ToLatin1(const char* Option, std::optional<std::string>& Text) {
  return Text ? ToLatin1(Option, *Text) : std::nullopt;
}

}  // namespace

std::optional<THeaderOptionError> HeaderOptionsToLatin1(TBatchOptions& Options) {
  for (auto Error : {ToLatin1("--client", Options.Client), ToLatin1("--rig", Options.Rig),
                     ToLatin1("--plan", Options.PlanNumber), ToLatin1("--map", Options.MapNumber),
                     ToLatin1("--well", Options.Well), ToLatin1("--field", Options.Field),
                     ToLatin1("--from", Options.From), ToLatin1("--to", Options.To)}) {
    if (Error)
      return Error;
  }
  return std::nullopt;
}
