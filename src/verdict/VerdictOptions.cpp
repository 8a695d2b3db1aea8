// --closest and --sf-levels read.
#include "verdict/VerdictOptions.h"

// Reads --closest before --sf-levels and stops at the first error, so Closest may already be set
// when Levels is left as it was.
std::optional<TOptionError> ResolveVerdictOptions(TVerdictOptions& Options) {
  if (!Options.ClosestName.empty() && !(Options.Closest = TableFormatOf(Options.ClosestName)))
    return TOptionError{"--closest", "expected --closest or --closest=csv"};
  TParsedLevels Parsed = ParseSfLevels(Options.LevelsText);
  if (!Parsed.Levels)
    return TOptionError{"--sf-levels", Parsed.Error};
  Options.Levels = *Parsed.Levels;
  return std::nullopt;
}
