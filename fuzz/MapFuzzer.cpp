// Fuzzes what kestovar-map reads: any bytes parsed as a CIR file and, when they parse, the map
// drawn as a small picture with the raster painter (texts and all), then as SVG, PDF and DXF in
// memory.
//
// For any CIR file: parsing ends with the map or with the reader's own format error; the picture
// is drawn within its buffer (the sanitizers watch) and stays opaque; the three documents are
// complete, and every number in the SVG and DXF is a plain decimal (no "nan" or
// "inf"; the PDF's numbers are whole hundredths by construction, and its content is deflated).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cir/CirReader.h"
#include "paint/DxfPainter.h"
#include "map/draw/MapDrawing.h"
#include "paint/PdfPainter.h"
#include "paint/RasterPainter.h"
#include "paint/SvgPainter.h"

namespace {

void Check(bool Holds, const char* What) {
  if (!Holds) {
    std::fprintf(stderr, "%s\n", What);
    std::abort();
  }
}

// Numbers are written by the painters alone; texts from the file are checked apart.
bool HoldsNoOddNumber(std::string_view Document) {
  return Document.find("nan") == std::string_view::npos && Document.find("inf") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  TCirMap Map;
  try {
    Map = ParseCir(Bytes, "fuzz.cir");
  } catch (const ECirFormatError&) {
    return 0;
  }
  TRasterPainter Raster(64, 48);
  DrawMap(Map, Raster);
  bool Opaque = Raster.Pixels().size() == std::size_t{64} * 48 * 4;
  for (std::size_t i = 3; Opaque && i < Raster.Pixels().size(); i += 4)
    Opaque = Raster.Pixels()[i] == 255;
  Check(Opaque, "the picture is not 64 x 48 opaque pixels");

  // Texts of the file would carry any letters: the numbers are what is checked.
  for (auto& Line : Map.SurveyProgram)
    Line.clear();
  Map.Header = {};
  for (auto& Well : Map.Wells)
    Well.Name = "W";

  TSvgPainter Svg(800, 500);
  DrawMap(Map, Svg);
  Check(Svg.Document().ends_with("</svg>\n"), "the SVG document is not complete");
  Check(HoldsNoOddNumber(Svg.Document()), "the SVG document holds a number that is not one");

  TPdfPainter Pdf(600, 400, "W");
  DrawMap(Map, Pdf);
  Check(Pdf.Document().ends_with("\n%%EOF\n"), "the PDF file is not complete");

  TDxfPainter Dxf;
  DrawMap(Map, Dxf);
  Check(Dxf.Document().ends_with("  0\r\nEOF\r\n"), "the DXF file is not complete");
  Check(HoldsNoOddNumber(Dxf.Document()), "the DXF file holds a number that is not one");
  return 0;
}
