// kestovar-convert --draw-map: the map of the CIR file just written. SVG, PDF and DXF are drawn
// here; PNG needs Qt, which kestovar-convert does not load, so kestovar-map draws it.
#pragma once

#include <ostream>
#include <string>

#include "map/MapFiles.h"

// Draws the map of Cir into MapPath, in Format, with the closest approaches of Verdict (the same
// conversion's) marked on it; kestovar-map's PNG from the CIR file has none. True when it is
// written; otherwise a line on Errors, or kestovar-map's own. The caller has made sure that
// MapPath names none of the run's files (MapPathClash).
bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, const TVerdict& Verdict,
                      std::ostream& Errors);
