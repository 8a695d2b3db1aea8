// kestovar-map built with Qt, end to end: PNG files of the asked size.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

const std::string TwoWells = KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir";

TRun RunMap(const TTempDir& Dir, const std::vector<std::string>& Arguments) {
  return RunProgram(Dir.Path(), KESTOVAR_MAP, Arguments);
}

// Pixels of the picture within a small distance of Colour.
int PixelsNear(const QImage& Image, QColor Colour) {
  int Count = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QColor Pixel = Image.pixelColor(x, y);
      if (std::abs(Pixel.red() - Colour.red()) + std::abs(Pixel.green() - Colour.green()) +
              std::abs(Pixel.blue() - Colour.blue()) <
          30)
        ++Count;
    }
  return Count;
}

TEST(MapCommand, PngOfTheAskedSizeShowsTheWellsColours) {
  TTempDir Dir;
  const TRun Run = RunMap(Dir, {TwoWells, "-o", "map.png", "--size", "800x500"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(Run.Stderr, "");
  const QImage Image(QString::fromStdString(Dir / "map.png"));
  ASSERT_FALSE(Image.isNull());
  EXPECT_EQ(Image.size(), QSize(800, 500));
  EXPECT_GT(PixelsNear(Image, QColor(0, 114, 178)), 30);  // the first well
  EXPECT_GT(PixelsNear(Image, QColor(213, 94, 0)), 30);   // the second
  EXPECT_GT(PixelsNear(Image, Qt::black), 1000);           // frames and text
}

// Under a file-size limit the write fails and kestovar-map says so, instead of dying of SIGXFSZ
// with its temporary left behind.
TEST(MapCommand, AFileSizeLimitEndsWithAnErrorAndLeavesTheFolderAsItWas) {
  TTempDir Dir;
  WriteBytes(Dir / "big.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir"));
  WriteBytes(Dir / "big.png", "an earlier map");
  const TChildResult Run =
      RunProgram(TChildLimit::FileSize, Dir.Path(), KESTOVAR_MAP, {"big.cir", "-o", "big.png", "--size", "2000x2000"});
  if (!Run.LimitApplied)
    GTEST_SKIP() << Run.Output;
  EXPECT_EQ(Run.ExitStatus, 1);
  EXPECT_EQ(Run.Output, "big.png: I/O error 27.\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "big.cir big.png");
  EXPECT_EQ(ReadBytes(Dir / "big.png"), "an earlier map");
}

}  // namespace
