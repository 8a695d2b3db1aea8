// The map's four file formats: choosing one by the file's extension, drawing the map into the
// bytes of that format, and writing them all or nothing.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"

enum class TMapFormat { Svg, Png, Pdf, Dxf };

struct TMapSize {
  int Width, Height;  // pixels for PNG and SVG, points (1/72 inch) for PDF; DXF has no size
};

// By the extension, in any case: .svg .png .pdf .dxf; nothing for any other.
std::optional<TMapFormat> MapFormatOf(const std::string& Path);

// The file's bytes. PNG and PDF need a QGuiApplication (fonts); SVG and DXF need no Qt at all.
std::string RenderMap(const TCirMap& Map, TMapFormat Format, TMapSize Size);

// Draws the map and writes it to Path: to a temporary file first, renamed over Path only when
// complete, so that a failure leaves an earlier file of that name as it was. Raises EInOutError.
void SaveMap(const TCirMap& Map, const std::string& Path, TMapFormat Format, TMapSize Size);
