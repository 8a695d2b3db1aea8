// The rules one well is judged by: its separation-factor levels and the centre-to-centre distances
// under which a station is in the stop band whatever its SF.
#pragma once

#include <optional>
#include <vector>

#include "verdict/SfLevels.h"

// Below Below (report units) a station is in the stop band, over the reference depths from From to
// To, both included; an end not given is open.
struct TDistanceRule {
  double Below = 0;
  std::optional<double> From, To;
  bool operator==(const TDistanceRule&) const = default;
};

struct TWellRules {
  TSfLevels Levels;
  std::vector<TDistanceRule> Distances;
};

// Whether Depth lies within Rule's depths.
bool Covers(const TDistanceRule& Rule, double Depth);

// Whether Distance at Depth is under any of Rules that cover Depth.
bool UnderDistance(const std::vector<TDistanceRule>& Rules, double Depth, double Distance);
