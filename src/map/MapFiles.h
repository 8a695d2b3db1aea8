// The map's four file formats: choosing one by the file's extension, drawing the map into the
// bytes of that format, and writing them all or nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cir/CirMap.h"

enum class TMapFormat { Svg, Png, Pdf, Dxf };

struct TMapSize {
  int Width, Height;  // pixels for PNG and SVG, points (1/72 inch) for PDF; DXF has no size
};

// 1600 x 1000 pixels; for PDF an A3 page across, 1191 x 842 points.
TMapSize DefaultMapSize(TMapFormat Format);

// By the extension, in any case: .svg .png .pdf .dxf; nothing for any other.
std::optional<TMapFormat> MapFormatOf(const std::string& Path);

// The file's bytes. PNG and PDF need a QGuiApplication (fonts); SVG and DXF need no Qt at all.
std::string RenderMap(const TCirMap& Map, TMapFormat Format, TMapSize Size);

// Draws the map and writes it to Path: to a temporary file first, renamed over Path only when
// complete, so that a failure leaves an earlier file of that name as it was. Raises EInOutError.
void SaveMap(const TCirMap& Map, const std::string& Path, TMapFormat Format, TMapSize Size);

class QGuiApplication;

// What drawing PNG and PDF files needs in a program without a window: a QGuiApplication on the
// offscreen platform (unless QT_QPA_PLATFORM names another), made only when the program has no
// application yet. Qt's notices below critical are dropped meanwhile, so that a command's stderr
// holds its own messages alone.
class TFileDrawing {
public:
  TFileDrawing();
  ~TFileDrawing();
  TFileDrawing(const TFileDrawing&) = delete;
  TFileDrawing& operator=(const TFileDrawing&) = delete;

private:
  std::unique_ptr<QGuiApplication> Application_;
};
