// kestovar-convert --draw-map: the map of the CIR file just written, drawn in this program.
#pragma once

#include <string>

#include "map/files/MapFiles.h"

// Draws the map of Cir into MapPath, in Format, with the closest approaches of Verdict (the same
// conversion's) marked on it. True when it is written; otherwise a line on stderr. The caller has
// made sure that MapPath names none of the run's files (MapPathClash).
bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, const TVerdict& Verdict);
