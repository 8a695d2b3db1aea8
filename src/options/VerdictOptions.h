// The options both commands take for the verdict, --closest[=csv] and --sf-levels, as texts from
// the command line and as what they mean.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "verdict/ClosestTable.h"
#include "verdict/SfLevels.h"

struct TVerdictOptions {
  // As given: empty when --closest is not; "text" for the bare flag.
  std::string ClosestName;
  std::string LevelsText = "1.0,1.5";
  // What they mean, once resolved.
  std::optional<TTableFormat> Closest;
  TSfLevels Levels;
};

// Adds --closest[=csv] and --sf-levels. When says when the command prints the table ("From a
// report"), ClosestNote what else the command does with it; LevelsFor what the levels serve.
void AddVerdictOptions(CLI::App& App, TVerdictOptions& Options, const std::string& When, const std::string& ClosestNote,
                       const std::string& LevelsFor);

// Fills Closest and Levels from the texts, for a command's usage check: raises CLI::ValidationError
// for the first option that is wrong, saying why. Where the locale's decimal separator is the comma
// and the levels are whole numbers ("1,5"), a note on stderr says what they were read as and how one
// level is written.
void CheckVerdictOptions(TVerdictOptions& Options);
