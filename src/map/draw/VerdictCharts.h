// The verdict's charts of a report, each on a sheet of its own with the map's title block: the
// ladder plot (distance against reference depth), the SF plot with the warning levels, and the
// closest-approach table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/draw/TitleBlock.h"
#include "paint/Painter.h"
#include "verdict/Scan.h"

// Values from Low to High, Low < High.
struct TSpan {
  double Low, High;
  bool operator==(const TSpan&) const = default;
};

// What a chart shows: the reference depths across and the values up, each the whole of the data's
// axis where it is not given (the chart as kestovar-map draws it).
struct TChartRange {
  std::optional<TSpan> Depth, Value;
  bool operator==(const TChartRange&) const = default;
};

// The sheet of every chart and of the table (sheet units, Y upwards), the frame within it that
// holds the plot or the table, and the panel of the title block and the legends.
inline constexpr TRect ChartSheet{0, 0, 160, 100};
inline constexpr TRect ChartFrame{16, 12, 108, 90};
inline constexpr TRect ChartPanel{113, 4, 156, 96};
// The capitals' height of the charts' ordinary text, sheet units.
inline constexpr double ChartTextHeight = 1.5;

// The depths and values a plot's frame holds from edge to edge.
struct TChartSpans {
  TSpan Depth, Value;
};

// Each draws from Begin to End. Map gives the header texts and the wells' names; Verdict's scan
// must be the report's whose CIR text Map is; Facts complete the title block. Only the frame's
// inside changes with Range or Zoom: the axes' ticks and values are those of the range, within the
// frame's edges; the title block and the legends stay.
void DrawLadder(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TChartRange& Range = {},
                const TTitleFacts& Facts = {});
void DrawSfPlot(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TChartRange& Range = {},
                const TTitleFacts& Facts = {});
// Zoom magnifies the table within its frame. Rows too many for one page at a legible size go on
// as many pages as they need where Painter has pages and nothing is zoomed; else the page Shown
// alone (counted from 0, the last where there are fewer), as a window scrolls through them.
void DrawClosestTable(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TZoom& Zoom = {},
                      const TTitleFacts& Facts = {}, std::size_t Shown = 0);

// The rows, counted from 1, of Wells that the table's page Page holds (from 0), of Pages in all.
struct TTablePage {
  std::size_t First = 0, Last = 0, Wells = 0, Page = 0, Pages = 0;
};
// The page of Verdict's table that DrawClosestTable draws as Shown: the last where there are fewer;
// all zeros for a report without wells.
TTablePage ClosestTablePage(const TVerdict& Verdict, std::size_t Shown);
// "Wells 45 to 88 of 3000 (page 2 of 69)".
std::string TableRowsHeld(const TTablePage& Page);

// The table of what changed against the older report Verdict is compared against (it must be):
// the line that sums it up, then a row a well, new and gone ones included.
void DrawChangesTable(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TTitleFacts& Facts = {});

// What the ladder and the SF plot of Verdict hold at Range.
TChartSpans LadderSpans(const TVerdict& Verdict, const TChartRange& Range);
TChartSpans SfSpans(const TVerdict& Verdict, const TChartRange& Range);
