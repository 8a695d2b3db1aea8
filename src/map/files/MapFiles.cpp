// The map's formats, each drawn by its painter.
#include "map/files/MapFiles.h"

#include <algorithm>
#include <cctype>

#include "paint/DxfPainter.h"
#include "paint/PdfPainter.h"
#include "paint/PngFile.h"
#include "map/files/RasterPicture.h"
#include "paint/SvgPainter.h"
#include "survey/TextFile.h"

// Turns a drawing into the bytes of a file and writes them. MapFormatOf chooses the format from
// the path, RenderMap runs DrawViews on the painter of that format, and WriteMapFile stores the
// result; DefaultMapSize gives the size where none was asked.
TMapSize DefaultMapSize(TMapFormat Format) { return Format == TMapFormat::Pdf ? TMapSize{1191, 842} : TMapSize{1600, 1000}; }

std::optional<TMapFormat> MapFormatOf(const std::string& Path) {
  const std::size_t Dot = Path.rfind('.');
  // A slash after the last dot means the dot is in a folder's name: "out.d/map" has no extension,
  // while "out.d/map.PDF" gives "pdf".
  if (Dot == std::string::npos || Path.find('/', Dot) != std::string::npos)
    return std::nullopt;
  std::string Extension = Path.substr(Dot + 1);
  std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                 [](unsigned char Character) { return static_cast<char>(std::tolower(Character)); });
  if (Extension == "svg")
    return TMapFormat::Svg;
  if (Extension == "png")
    return TMapFormat::Png;
  if (Extension == "pdf")
    return TMapFormat::Pdf;
  if (Extension == "dxf")
    return TMapFormat::Dxf;
  return std::nullopt;
}

std::string RenderMap(const TDrawing& Drawing, TMapFormat Format, TMapSize Size) {
  // Takes a temporary painter of whatever type; its document is asked for only once DrawViews has
  // ended the drawing.
  const auto Drawn = [&Drawing](auto&& Painter) {
    DrawViews(Drawing, Painter);
    return Painter.Document();
  };
  switch (Format) {
  case TMapFormat::Svg: return Drawn(TSvgPainter(Size.Width, Size.Height));
  case TMapFormat::Pdf: return Drawn(TPdfPainter(Size.Width, Size.Height, Drawing.Map.Header.Well));
  // Pixels are drawn in bands on several threads by DrawPicture, then packed as PNG, so this case
  // has no single painter to give to Drawn.
  case TMapFormat::Png: {
    const TPicture Picture = DrawPicture(Drawing, Size.Width, Size.Height);
    return PngFile(Picture.Width, Picture.Height, Picture.Pixels);
  }
  default: return Drawn(TDxfPainter());
  }
}

void WriteMapFile(const std::string& Path, const std::string& Bytes) {
  TTextFile File;
  File.Assign(Path);
  File.Rewrite();
  File.Write(Bytes);
  File.Close();
  // Commit comes last: an exception from an earlier step skips it, and the file already at Path is
  // not replaced.
  File.Commit();
}
