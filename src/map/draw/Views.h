// The views kestovar-map draws: the travelling cylinder map, and from a report the ladder plot, the
// SF plot and the closest-approach table; all of them as the pages of one PDF.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/draw/TitleBlock.h"
#include "map/draw/VerdictCharts.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

// The views, in the order of ViewKinds' rows; All, last, is every one of them, a page each.
enum class TView { Map, Ladder, Sf, Table, All };
inline constexpr std::size_t ViewCount = static_cast<std::size_t>(TView::All);

// How a window shows a view's drawing area: the map and the table magnified within their frames
// (the map's lines and texts keep their size), the ladder and SF plots at a range of their data.
// The title block and the legends stay as they are. Nothing given: the whole view, as kestovar-map
// draws it. Page: the table's page (from 0) that a window scrolls to, drawn alone where the
// drawing has no pages.
struct TDrawingZoom {
  TZoom Area;
  TChartRange Range;
  std::size_t Page = 0;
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

// What a view plots a report's station at, for the pointer to find it: its place on the map; its
// reference depth and distance, or SF; nothing (the table).
enum class TStationPlace { OnMap, DistanceAtDepth, SfAtDepth, None };

// One kind of view: every list of views, each array a view, the tabs and the help texts come from
// these rows. A row is given whole (there is no default), and ViewKinds has one for each view
// before All, so that a view added to TView without its row, or a row without all it needs, does
// not compile.
struct TViewKind {
  constexpr TViewKind(TView Of, const char* Named, const char* OnTab, const char* Telling, bool ReportOnly,
                      TStationPlace Plotted, void (*Drawn)(const TDrawing&, const TDrawingZoom&, TPainter&),
                      TViewPlace (*Placed)(const TDrawing&))
      : View(Of), Name(Named), Tab(OnTab), Told(Telling), NeedsReport(ReportOnly), Stations(Plotted), Draw(Drawn),
        Place(Placed) {}
  TView View;
  const char* Name;  // as --view takes it: "sf"
  const char* Tab;   // on the window's tab: "SF"
  const char* Told;  // what --help says it is
  bool NeedsReport;  // a CIR file has no verdict to draw it from
  TStationPlace Stations;
  // Draws the view at Zoom on Painter.
  void (*Draw)(const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter);
  // Where its parts lie at the drawing's zoom, as PlaceOf gives them.
  TViewPlace (*Place)(const TDrawing& Drawing);
};
const std::array<TViewKind, ViewCount>& ViewKinds();
// View's row; All has none (std::logic_error).
const TViewKind& KindOf(TView View);

// A row's name, or "all"; nothing for any other name.
std::optional<TView> ViewOf(const std::string& Name);
// View's name, as ViewOf takes it.
std::string ViewName(TView View);
// Whether View needs a report: all but the map, and All.
bool NeedsReport(TView View);
// The names --view takes, as its messages list them: "map, ladder, sf, table or all".
std::string ViewNamesText();
