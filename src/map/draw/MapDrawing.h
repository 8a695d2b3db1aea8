// The travelling cylinder map, drawn once for every output through the painter.
#pragma once

#include "cir/CirMap.h"
#include "map/draw/TitleBlock.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

// Draws the map of Map on Painter, from Begin to End: the distance rings with their labels, the
// bearing spokes, each well's no-go circles, trace, tics and name, the title block, the legend, the
// survey program and a scale bar, laid out by LayOutMap.
// With a Verdict (the map drawn from a report), each well's closest approach by SF is marked on
// its trace in its band's colour and labelled, the stations in the stop and caution bands are
// marked, and the legend shows the bands. Facts complete the title block.
// Zoom magnifies what the map frame shows, its lines and texts at their size, and cuts it to the
// frame; the frame, the panel and the scale bar's place stay.
void DrawMap(const TCirMap& Map, TPainter& Painter, const TVerdict* Verdict = nullptr, const TZoom& Zoom = {},
             const TTitleFacts& Facts = {});
