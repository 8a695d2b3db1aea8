// The travelling cylinder map, drawn once for every output through the painter.
#pragma once

#include <cstddef>
#include <string>

#include "cir/CirMap.h"
#include "map/Painter.h"
#include "verdict/Scan.h"

// Layer names, as CAD programs list them. Each well gets a layer of its own (WellLayerName).
inline constexpr const char* FrameLayer = "FRAME";
inline constexpr const char* RingsLayer = "RINGS";
inline constexpr const char* LabelsLayer = "LABELS";

// "W1_PLAN_3" for the first well, named "Plan #3 (Rev A)": its place in the file, then its short
// name in the letters, digits and underscores that every CAD program takes, cut to 31 characters.
std::string WellLayerName(std::size_t Index, const std::string& WellName);

// Draws the map of Map on Painter, from Begin to End: the distance rings with their labels, the
// bearing spokes, each well's no-go circles, trace, tics and name, the title block, the legend, the
// survey program and a scale bar, laid out by LayOutMap.
// With a Verdict (the map drawn from a report), each well's closest approach by SF is marked on
// its trace in its band's colour and labelled, the stations in the stop and caution bands are
// marked, and the legend shows the bands.
void DrawMap(const TCirMap& Map, TPainter& Painter, const TVerdict* Verdict = nullptr);
