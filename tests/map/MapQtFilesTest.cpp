// kestovar-map built with Qt, end to end: PNG and PDF files of the asked size.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>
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

// The page content of a PDF: its Flate streams inflated and joined.
QByteArray PdfContent(const QByteArray& Pdf) {
  QByteArray Content;
  const QByteArray Keyword = "\nstream\n";
  for (qsizetype Start = Pdf.indexOf(Keyword); Start >= 0; Start = Pdf.indexOf(Keyword, Start)) {
    const qsizetype Object = Pdf.lastIndexOf(" obj", Start);
    const qsizetype End = Pdf.indexOf("endstream", Start);
    if (End < 0)
      break;
    const bool Deflated = Pdf.mid(Object, Start - Object).contains("/FlateDecode");
    Start += Keyword.size();
    if (!Deflated)
      continue;
    // qUncompress wants the unpacked size in front, big-endian; an upper bound will do.
    QByteArray Sized(4, '\0');
    qToBigEndian<quint32>(64u << 20, Sized.data());
    Content += qUncompress(Sized + Pdf.mid(Start, End - Start).chopped(1));
  }
  return Content;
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

TEST(MapCommand, PdfPageOfTheAskedSizeHoldsCirclesAndText) {
  TTempDir Dir;
  const TRun Run = RunMap(Dir, {TwoWells, "-o", "map.pdf", "--size", "600x400"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  const QByteArray Pdf = QByteArray::fromStdString(ReadBytes(Dir / "map.pdf"));
  ASSERT_TRUE(Pdf.startsWith("%PDF-"));
  EXPECT_TRUE(Pdf.contains("/MediaBox [0 0 600.000000 400.000000]"));
  const QByteArray Content = PdfContent(Pdf);
  // Circles are drawn as Bezier curves ("c"), text shown with "Tj" or "TJ".
  EXPECT_GT(Content.count(" c\n"), 4 * 9);
  EXPECT_TRUE(Content.contains("Tj") || Content.contains("TJ"));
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
