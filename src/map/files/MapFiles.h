// The map's four file formats: choosing one by the file's extension, drawing each with the map's
// own painters (no Qt), and writing a map file all or nothing.
#pragma once

#include <optional>
#include <string>

#include "cir/CirMap.h"
#include "map/draw/Views.h"

enum class TMapFormat { Svg, Png, Pdf, Dxf };

struct TMapSize {
  int Width, Height;  // pixels for PNG and SVG, points (1/72 inch) for PDF; DXF has no size
};

// 1600 x 1000 pixels; for PDF an A3 page across, 1191 x 842 points.
TMapSize DefaultMapSize(TMapFormat Format);

// By the extension, in any case: .svg .png .pdf .dxf; nothing for any other.
std::optional<TMapFormat> MapFormatOf(const std::string& Path);

// The file's bytes in Format. --view all needs PDF.
std::string RenderMap(const TDrawing& Drawing, TMapFormat Format, TMapSize Size);

// Writes Bytes to Path: to a temporary file first, renamed over Path only when complete, so that a
// failure leaves an earlier file of that name as it was. Raises EInOutError.
void WriteMapFile(const std::string& Path, const std::string& Bytes);
