// The depth cursor as both map windows' tests drive it (the Qt window's and the Windows window's run
// the same cases): a report of three wells whose SFs at 1000 run against their report order, the
// depths each key steps to, what the status bar says, and the readout panel's order.
#pragma once

#include <string>

#include "map/window/ViewTabs.h"

// GREEN-3, STOP-1 and AMBER-2, their SFs at 1000 3.00, 0.80 and 1.20; stations at 1000, 1050, 1100
// and 1200. FirstDistance: GREEN-3's distance at 1000, to tell one reading of the file from another.
std::string CursorReport(const char* FirstDistance = "90.00");

// The keys that step the cursor, and the depth each leaves it at, in turn from 1000.
enum class TCursorKey { Down, Up, PageDown, PageUp };
struct TCursorStep {
  TCursorKey Key;
  double Depth;
};
inline constexpr TCursorStep CursorSteps[] = {{TCursorKey::Down, 1050},
                                              {TCursorKey::PageDown, 1200},
                                              {TCursorKey::Down, 1200},
                                              {TCursorKey::Up, 1100},
                                              {TCursorKey::PageUp, 1000}};

// The depth a click at Depth leaves the cursor at: the depth it shows, to two decimals, as --at
// reads that text.
double ClickedDepth(double Depth);

// What Ctrl+G is answered with first (refused: a comma), what the status bar then says, and the
// status bar once the cursor is at 1000.
inline constexpr const char* CommaDepth = "1000,5";
inline constexpr const char* CommaDepthStatus =
    "Expected a reference depth such as 1748.5, with a full stop: \"1000,5\"";
inline constexpr const char* StatusAt1000 = "At 1000.00: STOP-1, SF 0.80, closest";

// The status bar's hint in a report's window, the depth cursor's keys at its end.
inline constexpr const char* ReportWindowHint =
    "Wheel: zoom (Shift: the values)   Drag: pan   F or double click: fit to window   Ctrl+S: save the view   "
    "Click a chart or Ctrl+G: depth cursor (Up/Down: stations, Esc: clear)";

// Why the readout panel of View of Source at 1000 is not in SF order (STOP-1, AMBER-2, GREEN-3);
// empty when it is.
std::string PanelOrderFault(const TWindowSource& Source, TView View);
