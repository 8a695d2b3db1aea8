// What every drawing of a report shares: the panel's title and header rows, the warning bands'
// colours and their legend, and texts sized to fit.
#pragma once

#include <string>
#include <vector>
#include <string_view>

#include "cir/CirMap.h"
#include "paint/Painter.h"
#include "verdict/SfLevels.h"

inline constexpr TRgb Black{0, 0, 0};
inline constexpr TRgb LabelGrey{90, 90, 90};

// What the legends and the table say of a report that held no well.
inline constexpr const char* NoWellpathNote = "No wellpath was found.";

// The height, at most Height, at which Text fits into Width: sans-serif characters advance about
// 0.78 of their capitals' height.
double FittingHeight(std::string_view Text, double Width, double Height);

// Draws Title and the header's rows (client, field, well, rig, map and plan numbers, scale,
// depths) from the top of Panel, with capitals H high; gives the baseline of the next row.
double DrawTitleBlock(TPainter& Painter, const TRect& Panel, double H, std::string_view Title,
                      const TMapHeader& Header);

// Red, two ambers, green and grey.
TRgb BandColour(TBand Band);

// The height the band legend takes: its heading, and a row a band (the level range and the band's
// name).
double BandLegendHeight(const TSfLevels& Levels, double H);
// Draws the band legend from the baseline Y down, between Left and Right, rows H high; gives the
// baseline below it.
double DrawBandLegend(TPainter& Painter, double Left, double Right, double Y, double H, const TSfLevels& Levels);

// A level as the legends and the SF plot name it: its shortest decimals, at least two ("1.50").
std::string LevelText(double Level);

// "SF 1.23 @ 1562": a closest approach's label.
std::string MarkerText(double Sf, double Depth, const TSfLevels& Levels);

// The outlines of the markers: a square for a station in a warning band, a diamond for a closest
// approach, Half across from their centre C.
std::vector<TPoint> SquareAt(TPoint C, double Half);
std::vector<TPoint> DiamondAt(TPoint C, double Half);
