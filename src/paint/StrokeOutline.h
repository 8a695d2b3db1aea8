// Strokes and discs as outlines for the scan converter, in pixels: a line is the union of a
// rectangle round each segment and a disc at each vertex (round caps and joins); every outline
// turns the same way, so that the nonzero rule fills their union once.
#pragma once

#include <span>
#include <vector>

#include "paint/Geometry.h"
#include "paint/ScanConverter.h"

// How far from its centre a circle's polygon can reach, in radii: widened to keep the circle's
// area, the polygon of eight sides, the fewest, reaches 1.0547 radii.
constexpr double CircleReach = 1.06;

// A disc, as a polygon of as many sides as keep it within a fifth of a pixel of the circle,
// with the circle's area.
void AddDisc(TScanConverter& Converter, TPoint Centre, double Radius);

// The ring between Radius - HalfWidth and Radius + HalfWidth: a circle stroked.
void AddRing(TScanConverter& Converter, TPoint Centre, double Radius, double HalfWidth);

// The line through Points (back to the first when Closed), Width wide, with round caps and joins,
// dashed by Pattern (in widths, dash and gap in turn; empty for solid).
void AddStroke(TScanConverter& Converter, std::span<const TPoint> Points, bool Closed, double Width,
               std::span<const double> Pattern);

// The points of the circle as AddDisc cuts it, for strokes that follow a circle.
std::vector<TPoint> CirclePoints(TPoint Centre, double Radius);
