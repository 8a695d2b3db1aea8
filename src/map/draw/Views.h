// The views kestovar-map draws: the travelling cylinder map, and from a report the ladder plot, the
// SF plot and the closest-approach table; all of them as the pages of one PDF.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

enum class TView { Map, Ladder, Sf, Table, All };

// "map", "ladder", "sf", "table", "all"; nothing for any other name.
std::optional<TView> ViewOf(const std::string& Name);

// What one drawing is made of: the map, the view, and the verdict when drawn from a report (the
// views other than the map need it).
struct TDrawing {
  const TCirMap& Map;
  TView View = TView::Map;
  const TVerdict* Verdict = nullptr;
};

// Draws Drawing on Painter, from Begin to End. All draws the four views one page each, and needs a
// painter with pages (std::logic_error otherwise, as NewPage raises).
void DrawViews(const TDrawing& Drawing, TPainter& Painter);
