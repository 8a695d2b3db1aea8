// kestovar-map built without Qt: SVG, PDF and DXF only.
#include "map/MapOutputs.h"

// Hands the formats that need no Qt to RenderMapWithoutQt, and raises EMapNeedsQt for the rest
// before anything is drawn, as it does for the window whatever its arguments.
std::string RenderMap(const TDrawing& Drawing, TMapFormat Format, TMapSize Size) {
  if (NeedsQt(Format))
    throw EMapNeedsQt("This kestovar-map was built without Qt: it draws SVG, PDF and DXF files, not PNG");
  return RenderMapWithoutQt(Drawing, Format, Size);
}

int ShowMapWindow(TCirMap, const std::string&, std::optional<TMapSize>, bool, int, char**) {
  throw EMapNeedsQt("This kestovar-map was built without Qt: it cannot show the map in a window; "
                    "write it to a file with -o MAP.svg, -o MAP.pdf or -o MAP.dxf");
}
