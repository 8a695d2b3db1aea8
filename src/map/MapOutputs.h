// What kestovar-map draws: a map file of any format, and the map window. A build with Qt does it
// all; a build without Qt writes SVG and DXF and raises EMapNeedsQt for PNG, PDF and the window.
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
std::string RenderMap(const TCirMap& Map, TMapFormat Format, TMapSize Size);

// Shows the map in a window titled Title (Size, when given, in pixels) until it is closed; gives
// the program's exit status.
int ShowMapWindow(TCirMap Map, const std::string& Title, std::optional<TMapSize> Size, int argc, char** argv);
