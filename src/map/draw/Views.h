// The views kestovar-map draws: the travelling cylinder map, and from a report the ladder plot, the
// SF plot and the closest-approach table; all of them as the pages of one PDF.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/draw/TitleBlock.h"
#include "map/draw/VerdictCharts.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

enum class TView { Map, Ladder, Sf, Table, All };

// "map", "ladder", "sf", "table", "all"; nothing for any other name.
std::optional<TView> ViewOf(const std::string& Name);
// View's name, as ViewOf takes it.
std::string ViewName(TView View);

// How a window shows a view's drawing area: the map and the table magnified within their frames
// (the map's lines and texts keep their size), the ladder and SF plots at a range of their data.
// The title block and the legends stay as they are. Nothing given: the whole view, as kestovar-map
// draws it.
struct TDrawingZoom {
  TZoom Area;
  TChartRange Range;
  bool operator==(const TDrawingZoom&) const = default;
};

// What one drawing is made of: the map, the view, the verdict when drawn from a report (the views
// other than the map need it); a window's zoom, and its notice across the top of each page (in the
// files' code page; none when empty); and what the title block tells of the drawing's source.
struct TDrawing {
  const TCirMap& Map;
  TView View = TView::Map;
  const TVerdict* Verdict = nullptr;
  TDrawingZoom Zoom = {};
  std::string Notice = {};
  TTitleFacts Facts = {};
};

// Draws Drawing on Painter, from Begin to End. All draws the four views one page each, whole, and
// needs a painter with pages (std::logic_error otherwise, as NewPage raises).
void DrawViews(const TDrawing& Drawing, TPainter& Painter);

// Where a view's parts lie on its sheet: the drawing area that a window zooms (the map's frame,
// the chart's or the table's), the panel of the title block and legends, which stays, and for the
// ladder and SF plots the data the area holds at the drawing's range. Not for All.
struct TViewPlace {
  TRect Sheet, Area, Panel;
  std::optional<TChartSpans> Spans;
};
TViewPlace PlaceOf(const TDrawing& Drawing);
