// The verdict's charts of a report, each on a sheet of its own with the map's title block: the
// ladder plot (distance against reference depth), the SF plot with the warning levels, and the
// closest-approach table.
#pragma once

#include "cir/CirMap.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

// Each draws from Begin to End. Map gives the header texts and the wells' names; Verdict's scan
// must be the report's whose CIR text Map is.
void DrawLadder(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter);
void DrawSfPlot(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter);
void DrawClosestTable(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter);
