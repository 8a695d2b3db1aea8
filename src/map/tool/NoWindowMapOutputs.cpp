// kestovar-map built without Qt: files only, no window.
#include "map/tool/MapOutputs.h"

int ShowMapWindow(TWindowSource, const TMapWindowOptions&, int, char**) {
  throw EMapNeedsQt("This kestovar-map was built without Qt: it cannot show the map in a window; "
                    "write it to a file with -o MAP.png, -o MAP.svg, -o MAP.pdf or -o MAP.dxf");
}
