// What kestovar-map draws: a map file of any format, and the map window. A build with Qt does it
// all; a build without Qt writes SVG, PDF and DXF and raises EMapNeedsQt for PNG and the window.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/MapFiles.h"
#include "survey/Errors.h"

class EMapNeedsQt : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

// The file's bytes in Format.
std::string RenderMap(const TDrawing& Drawing, TMapFormat Format, TMapSize Size);

// Shows the map of the file Path in a window (Size, when given, in pixels) until it is closed,
// redrawn whenever the file changes when Watch is set; gives the program's exit status.
int ShowMapWindow(TCirMap Map, const std::string& Path, std::optional<TMapSize> Size, bool Watch, int argc,
                  char** argv);
