// The closest approaches' labels, on the map and on the charts: the well's name and its figures
// ("BRAVO-3  SF 4.58 @ 1748", or the name above the figures where two lines place better) in the
// band's colour, round the marker, off the wells' lines and the other labels where there is room,
// and joined to the marker by a thin leader when placed away from it.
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
};

struct TPlacedLabel {
  std::vector<std::pair<TPoint, std::string>> Lines;  // each line's anchor and text
  TTextStyle Style;
  // From the marker's edge to the label's box, when the label lies away from the marker.
  std::optional<std::pair<TPoint, TPoint>> Leader;
};

// Places each of Labels round its marker inside Frame, the smallest SF first, and gives them in
// the order of Labels. Each takes the nearest place first: the first that meets no
// line and no box and whose leader crosses no other label, else the first that meets no box with
// such a leader, else the first that meets no box, else (nowhere free) next to the marker all the
// same, so that no closest approach goes unlabelled. Takes its box, and its leader as a line, in
// Placer.
std::vector<TPlacedLabel> PlaceMarkerLabels(TLabelPlacer& Placer, const std::vector<TMarkerLabel>& Labels,
                                            const TRect& Frame);

// The label's lines, and its leader in the label's colour.
void DrawPlacedLabel(TPainter& Painter, const TPlacedLabel& Label, TRole Role, TRole LeaderRole);
