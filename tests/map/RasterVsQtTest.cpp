// The raster painter against Qt's painting of the same map at the same size: as long as the window
// still paints with Qt, the two pictures must agree within a small mean difference, with every
// well's colour in both.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "cir/CirReader.h"
#include "map/MapDrawing.h"
#include "map/QtPainter.h"
#include "map/RasterPainter.h"
#include "map/WellStroke.h"

namespace {

constexpr int Width = 1600, Height = 1000;

QImage QtPicture(const TCirMap& Map) {
  QImage Image(Width, Height, QImage::Format_RGBA8888);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  TQtPainter Drawer(Painter, QRectF(0, 0, Width, Height));
  DrawMap(Map, Drawer);
  return Image;
}

// Whether the picture (RGBA rows) holds a pixel within a few levels of Colour.
bool HasColour(const uint8_t* Pixels, TRgb Colour) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(Width) * Height * 4; i += 4)
    if (std::abs(Pixels[i] - Colour.R) <= 3 && std::abs(Pixels[i + 1] - Colour.G) <= 3 &&
        std::abs(Pixels[i + 2] - Colour.B) <= 3)
      return true;
  return false;
}

TEST(RasterPainter, TheExamplesMapLooksAsQtPaintsIt) {
  static int Argc = 1;
  static char Name[] = "raster_vs_qt";
  static char* Argv[] = {Name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication Application(Argc, Argv);
  const TCirMap Map = ReadCirFile(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir");
  const QImage Qt = QtPicture(Map);
  TRasterPainter Raster(Width, Height);
  DrawMap(Map, Raster);

  const uint8_t* Ours = Raster.Pixels().data();
  const uint8_t* Theirs = Qt.constBits();
  double Difference[3] = {0, 0, 0};
  for (std::size_t i = 0; i < static_cast<std::size_t>(Width) * Height; ++i)
    for (std::size_t Channel = 0; Channel < 3; ++Channel)
      Difference[Channel] += std::abs(Ours[i * 4 + Channel] - Theirs[i * 4 + Channel]);
  for (const double Sum : Difference)
    EXPECT_LE(Sum / (Width * Height), 4.0);
  ASSERT_FALSE(Map.Wells.empty());
  for (std::size_t Well = 0; Well < Map.Wells.size(); ++Well) {
    EXPECT_TRUE(HasColour(Ours, WellStroke(Well).Colour)) << Well;
    EXPECT_TRUE(HasColour(Theirs, WellStroke(Well).Colour)) << Well;
  }
}

}  // namespace
