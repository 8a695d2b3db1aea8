// What the map tells when asked: the readout of one station, and each well at a reference depth the
// user asks about (the depth cursor), with the place on the map where the well then lies. No
// drawing, no window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cir/PlotWell.h"
#include "verdict/Scan.h"
#include "verdict/WellRules.h"

// How a well holds a depth: at one of its stations, strictly between two consecutive ones, or not.
enum class THeld { Nowhere, OnStation, Between };

// One well at a reference depth Z, walking its stations in chain order: the first station whose
// depth is Z, or the first pair of consecutive stations whose depths hold Z strictly between them,
// whichever comes first (a pair of equal depths holds nothing).
struct TWellAtDepth {
  THeld Held = THeld::Nowhere;
  // The station, or the first of the pair (the second is the next one).
  std::size_t Station = 0;
  // On a station its own values. Between two: D and the bearing interpolated by depth, the bearing
  // along the shorter turn (half a turn goes clockwise) and kept within 0 to 360; S only where both
  // have one; an SF, D / (D - S), only where both have one, so that no interpolation shows an SF
  // beside a station without one.
  double Distance = 0;
  double Bearing = 0;
  std::optional<double> Separation;
  std::optional<double> Sf;
};

TWellAtDepth WellAtDepth(const TScanWell& Well, double Z);

// Every well of Scan at Z, in its order.
std::vector<TWellAtDepth> ScanAtDepth(const TScan& Scan, double Z);

// The wells as a reader of the readout wants them: those with an SF, the smallest first; then those
// without an SF by their distance, the nearest first; then those that do not hold Z; on a tie in
// report order.
std::vector<std::size_t> ReadingOrder(const std::vector<TWellAtDepth>& Wells);

// Where a well that holds Z lies on the map: placed by the map's own geometry at its distance and
// bearing at Z (a station's own place on a station). Raises the arithmetic faults as placing a
// station does.
TWellPoint PlaceAtDepth(const TScan& Scan, const TScanWell& Well, const TWellAtDepth& At);

// How a station is drawn on the map: "circle", "trace point", "circle and trace point" or "not
// drawn".
const char* DrawnAs(const TScanStation& Station);

// One station's readout on a line, in UTF-8, its band by the well's Rules: "BRAVO-3 at 1748.00:
// bearing 25.00, distance 252.00, separation 197.00, SF 4.58 (clear); circle and trace point". A
// blank separation reads "no error model"; a station a distance rule puts in the stop band says
// "(stop: distance)".
std::string StationReadout(const TScanWell& Well, const TScanStation& Station, const TWellRules& Rules);
