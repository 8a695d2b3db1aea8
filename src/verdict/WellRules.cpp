// The distance rules' reach.
#include "verdict/WellRules.h"

// Judges a station by depth ranges whose given ends are included and by a strict limit: distance
// 30 passes Below 30.
bool Covers(const TDistanceRule& Rule, double Depth) {
  return (!Rule.From || Depth >= *Rule.From) && (!Rule.To || Depth <= *Rule.To);
}

bool UnderDistance(const std::vector<TDistanceRule>& Rules, double Depth, double Distance) {
  for (const TDistanceRule& Rule : Rules)
    if (Covers(Rule, Depth) && Distance < Rule.Below)
      return true;
  return false;
}
