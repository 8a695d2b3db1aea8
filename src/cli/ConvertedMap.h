// kestovar-convert --draw-map: the map of the CIR file just written. SVG, PDF and DXF are drawn
// here; PNG needs Qt, which kestovar-convert does not load, so kestovar-map draws it.
#pragma once

#include <ostream>
#include <string>

#include "map/MapFiles.h"

// Draws the map of Cir into MapPath, in Format. True when it is written; otherwise a line on
// Errors, or kestovar-map's own. The caller has made sure that MapPath names none of the run's
// files (MapPathClash).
bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, std::ostream& Errors);
