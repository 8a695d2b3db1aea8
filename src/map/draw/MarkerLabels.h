// The closest approaches' labels, on the map and on the charts: the well's name and its figures
// ("BRAVO-3  SF 4.58 @ 1748", or the name above the figures where two lines place better) in the
// band's colour, round the marker, off the wells' lines and the other labels, joined to the marker
// by a thin leader when placed away from it; where a label finds no room it is left out and
// counted, the table listing every closest approach.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/draw/LabelPlacer.h"
#include "paint/Painter.h"

struct TMarkerLabel {
  double Sf;             // the smallest first: the closest approaches that matter most place first
  TPoint Marker;         // the marker's centre
  double MarkerHalf;     // how far its shape reaches from it
  std::string Name;      // the well's short name
  std::string Figures;   // "SF 4.58 @ 1748"
  TTextStyle Style;      // the band's colour; anchored at its middle
  bool Stop = false;     // in the stop band: placed first, and wherever in the frame it finds room
};

struct TPlacedLabel {
  std::vector<std::pair<TPoint, std::string>> Lines;  // each line's anchor and text
  TTextStyle Style;
  // From the marker's edge to the label's box, when the label lies away from the marker.
  std::optional<std::pair<TPoint, TPoint>> Leader;
};

// Places each of Labels round its marker inside Frame, by priority (the stop band's first, then the
// smallest SF, then the order of Labels), and gives them in the order of Labels. Each takes the
// nearest place first: the first near its marker that meets no line and no box and whose leader
// crosses no other label, else the first near it that meets no box with such a leader; a stop
// approach's label, else the first that meets no box anywhere in the frame. A label that finds
// none is left out (nothing in its place): no label is laid over another. Takes each box, and each
// leader as a line, in Placer.
std::vector<std::optional<TPlacedLabel>> PlaceMarkerLabels(TLabelPlacer& Placer, const std::vector<TMarkerLabel>& Labels,
                                                           const TRect& Frame);

// The labels left out of Placed.
std::size_t LeftOut(const std::vector<std::optional<TPlacedLabel>>& Placed);

// "14 closest approaches not labelled: see the table"; empty for none.
std::string LeftOutNote(std::size_t Count);

// The label's lines, and its leader in the label's colour.
void DrawPlacedLabel(TPainter& Painter, const TPlacedLabel& Label, TRole Role, TRole LeaderRole);
