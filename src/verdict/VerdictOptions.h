// The options both commands take for the verdict, --closest[=csv] and --sf-levels, as texts from
// the command line and as what they mean.
#pragma once

#include <optional>
#include <string>

#include "verdict/ClosestTable.h"
#include "verdict/SfLevels.h"

struct TVerdictOptions {
  // As given: empty when --closest is not; "text" for the bare flag.
  std::string ClosestName;
  std::string LevelsText = "1.0,1.5";
  // What they mean, once Resolve has succeeded.
  std::optional<TTableFormat> Closest;
  TSfLevels Levels;
};

struct TOptionError {
  std::string Option;  // "--sf-levels"
  std::string Text;
};

// Fills Closest and Levels from the texts; the first option that is wrong, and why, otherwise.
std::optional<TOptionError> ResolveVerdictOptions(TVerdictOptions& Options);
