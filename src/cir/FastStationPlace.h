// A station's place in double precision, with how far the extended route's place can lie from it.
#pragma once

#include <optional>

#include "cir/PlotWell.h"

struct TBoundedPlace {
  TWellPoint At;
  // Neither X nor Y of the place the extended route stores (StationPlace) lies this far from At,
  // or farther; 0 where At is that place itself (the sign of a zero aside, which no text shows).
  double Slack;
};

// Nothing for a station the bound does not cover: a plot scale of 0 or not finite, a bearing
// beyond MaxFastBearing degrees either way, a reach (distance over scale) beyond 2^900 or, unless
// the distance is 0, below 2^-900; and a bearing on a quarter turn (a multiple of 90 degrees).
// The extended route raises no fault where this gives a place.
std::optional<TBoundedPlace> FastStationPlace(const TCSurveyRpt& Station, double PlotScale);

inline constexpr double MaxFastBearing = 1024;
