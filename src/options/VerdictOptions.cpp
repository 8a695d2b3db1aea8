// --closest and --sf-levels.
#include "options/VerdictOptions.h"

void AddVerdictOptions(CLI::App& App, TVerdictOptions& Options, const std::string& When, const std::string& ClosestNote,
                       const std::string& LevelsFor) {
  App.add_flag("--closest{text}", Options.ClosestName,
               When + ", print its closest approaches to stdout: first the well with the smallest separation "
                      "factor, then a line a well; --closest=csv prints CSV. " + ClosestNote);
  App.add_option("--sf-levels", Options.LevelsText,
                 "Separation factor warning levels" + LevelsFor +
                     ": one to three numbers above 0, ascending. Below the first is stop, up to the last caution, "
                     "from the last clear")
      ->capture_default_str();
}

void CheckVerdictOptions(TVerdictOptions& Options) {
  if (!Options.ClosestName.empty() && !(Options.Closest = TableFormatOf(Options.ClosestName)))
    throw CLI::ValidationError("--closest", "expected --closest or --closest=csv");
  TParsedLevels Parsed = ParseSfLevels(Options.LevelsText);
  if (!Parsed.Levels)
    throw CLI::ValidationError("--sf-levels", Parsed.Error);
  Options.Levels = *Parsed.Levels;
}
