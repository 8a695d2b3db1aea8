// The names a drawing's items and groups carry in the files: the SVG's classes, by which a reader
// picks the rings, the labels or the markers, and the layers a CAD program lists.
#pragma once

#include <cstddef>
#include <string>

#include "paint/Painter.h"

namespace Role {
inline constexpr TRole Frame = "frame";
inline constexpr TRole Ring = "ring";
inline constexpr TRole Spoke = "spoke";
inline constexpr TRole RingLabel = "ring-label";
inline constexpr TRole Bearing = "bearing";
inline constexpr TRole ScaleBar = "scale-bar";
inline constexpr TRole NoGoArea = "nogo-area";
inline constexpr TRole NoGo = "nogo";
inline constexpr TRole Trace = "trace";
inline constexpr TRole Tic = "tic";
inline constexpr TRole TicLabel = "tic-label";
inline constexpr TRole WellName = "well-name";
inline constexpr TRole Leader = "leader";
inline constexpr TRole Legend = "legend";
inline constexpr TRole LegendNote = "legend-note";
inline constexpr TRole Title = "title";
// The verdict's views: axes and their labels, warning levels and bands, the closest approaches and
// the stations in the stop and caution bands, each well's curve and its combined uncertainty.
inline constexpr TRole Axis = "axis";
inline constexpr TRole AxisLabel = "axis-label";
inline constexpr TRole Level = "level";
inline constexpr TRole LevelLabel = "level-label";
inline constexpr TRole Band = "band";
inline constexpr TRole Marker = "marker";
inline constexpr TRole MarkerEdge = "marker-edge";
inline constexpr TRole MarkerLabel = "marker-label";
inline constexpr TRole MarkerLeader = "marker-leader";
inline constexpr TRole LeftOutNote = "left-out-note";
inline constexpr TRole Curve = "curve";
inline constexpr TRole Combined = "combined";
// The older report's curves behind the new ones, where a report is compared against it.
inline constexpr TRole OldCurve = "old-curve";
inline constexpr TRole Table = "table";
// A window's notice across a drawing.
inline constexpr TRole Notice = "notice";
// The depth cursor: its line or rings, their labels, and the readout panel.
inline constexpr TRole Cursor = "cursor";
inline constexpr TRole CursorLabel = "cursor-label";
inline constexpr TRole Readout = "readout";
// Where a well crosses a level ahead of the depth cursor.
inline constexpr TRole Ahead = "ahead";
}  // namespace Role

// Layer names, as CAD programs list them. Each well gets a layer of its own (WellLayer).
inline constexpr const char* FrameLayer = "FRAME";
inline constexpr const char* RingsLayer = "RINGS";
inline constexpr const char* LabelsLayer = "LABELS";

// "W1_PLAN_3" for the first well, named "Plan #3 (Rev A)": its place in the file, then its short
// name in the letters, digits and underscores that every CAD program takes, cut to 31 characters.
std::string WellLayerName(std::size_t Index, const std::string& WellName);

// The layer of the Index-th well, in its stroke, carrying its full name.
TLayer WellLayer(std::size_t Index, const std::string& WellName);
