// The raster painter's pictures where the answer is known: coverage of lines and discs, dashes,
// the clip, a glyph's box, and its PNG file's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cir/CirReader.h"
#include "paint/PngFile.h"
#include "paint/RasterPainter.h"
#include "map/files/RasterPicture.h"
#include "paint/DashPattern.h"

namespace {

constexpr TRgb Black{0, 0, 0};

// A picture whose sheet units are its pixels: sheet (x, y) is pixel (x, Height - y), y downwards.
struct TPicture {
  TRasterPainter Painter;
  int Height;
  TPicture(int Width, int Height_) : Painter(Width, Height_), Height(Height_) {
    Painter.Begin({0, 0, static_cast<double>(Width), static_cast<double>(Height_)});
  }
  TPoint At(double X, double DeviceY) const { return {X, Height - DeviceY}; }
  int Red(int Column, int Row) const {
    return Painter.Pixels()[(static_cast<std::size_t>(Row) * static_cast<std::size_t>(Painter.Width()) +
                             static_cast<std::size_t>(Column)) * 4];
  }
  // How much of the picture is covered by black, in pixels.
  double Ink() const {
    double Sum = 0;
    for (int Row = 0; Row < Painter.Height(); ++Row)
      for (int Column = 0; Column < Painter.Width(); ++Column)
        Sum += (255 - Red(Column, Row)) / 255.0;
    return Sum;
  }
  // The rows and columns that hold a pixel at least half covered.
  struct TBox {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  };
  TBox InkBox() const {
    TBox Box;
    for (int Row = 0; Row < Painter.Height(); ++Row)
      for (int Column = 0; Column < Painter.Width(); ++Column)
        if (Red(Column, Row) < 128) {
          Box.Left = std::min(Box.Left, Column);
          Box.Right = std::max(Box.Right, Column + 1);
          Box.Top = std::min(Box.Top, Row);
          Box.Bottom = std::max(Box.Bottom, Row + 1);
        }
    return Box;
  }
};

TEST(RasterPainter, AOnePixelLineOnARowBoundaryCoversHalfOfTwoRows) {
  TPicture Picture(20, 10);
  Picture.Painter.Line(Picture.At(3, 5), Picture.At(16, 5), {Black, 1}, "frame");
  Picture.Painter.End();
  for (int Row = 0; Row < 10; ++Row)
    for (int Column = 4; Column < 15; ++Column)
      EXPECT_NEAR(Picture.Red(Column, Row), Row == 4 || Row == 5 ? 127.5 : 255, 0.5) << Column << "," << Row;
  // The round caps reach half a width beyond the ends, and no farther.
  for (const int Row : {4, 5}) {
    EXPECT_LT(Picture.Red(2, Row), 255);
    EXPECT_EQ(Picture.Red(1, Row), 255);
    EXPECT_LT(Picture.Red(16, Row), 255);
    EXPECT_EQ(Picture.Red(17, Row), 255);
  }
}

TEST(RasterPainter, DiscsCoverTheirAreaOnceWhereTheyOverlap) {
  const struct {
    std::vector<TDisc> Discs;
    double Area;
  } Cases[] = {
      {{{{50.3, 49.6}, 20}}, std::numbers::pi * 400},
      {{{{50, 50}, 3.5}}, std::numbers::pi * 3.5 * 3.5},
      // One disc inside another: the larger alone.
      {{{{50, 50}, 30}, {{55, 50}, 10}}, std::numbers::pi * 900},
      // Half out of the picture: the half inside.
      {{{{0, 50}, 25}}, std::numbers::pi * 625 / 2},
      // A disc of no size, of a radius that is no number, or far away covers nothing.
      {{{{50, 50}, 0}, {{50, 50}, std::nan("")}, {{50, 5e300}, 1e300}}, 0},
  };
  for (const auto& Case : Cases) {
    TPicture Picture(100, 100);
    Picture.Painter.Discs(Case.Discs, {Black, 1}, "nogoarea");
    EXPECT_NEAR(Picture.Ink(), Case.Area, Case.Area * 0.005) << Case.Discs.front().Radius;
  }
}

TEST(RasterPainter, ADashedLineIsOnAndOffByItsPattern) {
  // Two pixels wide: dashes of 5 widths with round caps of one pixel, gaps of 4 widths less the
  // caps. The first dash starts at x = 11, so its cap begins at 10.
  TPicture Picture(120, 10);
  Picture.Painter.Line(Picture.At(11, 5), Picture.At(119, 5), {Black, 2, TDash::Dashed}, "trace");
  Picture.Painter.End();
  const std::span<const double> Pattern = DashPattern(TDash::Dashed);
  ASSERT_EQ(Pattern.size(), 2u);
  std::vector<int> Runs;
  bool On = false;
  int Length = 0;
  for (int Column = 10; Column < 118; ++Column) {
    const bool Dark = Picture.Red(Column, 4) < 128;
    if (Column > 10 && Dark != On) {
      Runs.push_back(Length);
      Length = 0;
    }
    On = Dark;
    ++Length;
  }
  ASSERT_GE(Runs.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(Runs[i], i % 2 == 0 ? Pattern[0] * 2 + 2 : Pattern[1] * 2 - 2) << i;
}

TEST(RasterPainter, TheClipKeepsTheShareOfEachPixelInsideIt) {
  TPicture Picture(20, 12);
  Picture.Painter.SetClip(TRect{5.5, Picture.Height - 8.0, 15.0, Picture.Height - 2.25});
  Picture.Painter.Discs(std::vector<TDisc>{{{10, 6}, 40}}, {Black, 1}, "nogoarea");
  Picture.Painter.SetClip(std::nullopt);
  for (int Row = 0; Row < 12; ++Row)
    for (int Column = 0; Column < 20; ++Column) {
      const double Across = Column == 5 ? 0.5 : Column > 5 && Column < 15 ? 1 : 0;
      const double Down = Row == 2 ? 0.75 : Row > 2 && Row < 8 ? 1 : 0;
      EXPECT_NEAR(Picture.Red(Column, Row), 255 * (1 - Across * Down), 0.5) << Column << "," << Row;
    }
}

TEST(RasterPainter, CapitalsStandOnTheBaselineAsHighAsAsked) {
  const struct {
    std::string Text;
    TFont Font;
  } Cases[] = {{"H", TFont::Sans}, {"HH", TFont::Bold}, {"E", TFont::Mono}};
  for (const auto& Case : Cases) {
    TPicture Picture(80, 60);
    Picture.Painter.Text(Picture.At(10, 40), Case.Text, {20, Black, THorizontal::Left, TVertical::Baseline, Case.Font},
                         "title");
    const TPicture::TBox Box = Picture.InkBox();
    EXPECT_EQ(Box.Bottom, 40) << Case.Text;
    EXPECT_EQ(Box.Top, 20) << Case.Text;
    EXPECT_GE(Box.Left, 10) << Case.Text;
    EXPECT_LE(Box.Left, 14) << Case.Text;
  }
}

TEST(RasterPainter, AnchorsAndTheHaloPlaceTheLetters) {
  // "H" centred on x = 40, its capitals' middle at y = 30; the halo reaches 0.15 of the capitals'
  // height beyond the letters (white on white: the ink is the same).
  TPicture Plain(80, 60), Haloed(80, 60);
  const TTextStyle Style{20, Black, THorizontal::Centre, TVertical::Middle};
  Plain.Painter.Text(Plain.At(40, 30), "H", Style, "title");
  TTextStyle WithHalo = Style;
  WithHalo.Halo = true;
  Haloed.Painter.Text(Haloed.At(40, 30), "H", WithHalo, "title");
  const TPicture::TBox Box = Plain.InkBox();
  EXPECT_EQ(Box.Top, 20);
  EXPECT_EQ(Box.Bottom, 40);
  EXPECT_NEAR((Box.Left + Box.Right) / 2.0, 40, 1);
  EXPECT_EQ(Plain.Painter.Pixels(), Haloed.Painter.Pixels());
}

// The area of the box from (Left, Top) to (Right, Bottom) below the line y = Slope x + Offset (y
// downwards): the box cut by the line, then the shoelace.
double AreaBelow(double Left, double Top, double Right, double Bottom, double Slope, double Offset) {
  if (Right <= Left || Bottom <= Top)
    return 0;
  const std::vector<TPoint> Box = {{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}};
  const auto Depth = [&](TPoint P) { return P.Y - (Slope * P.X + Offset); };
  std::vector<TPoint> Kept;
  for (std::size_t i = 0; i < Box.size(); ++i) {
    const TPoint A = Box[i], B = Box[(i + 1) % Box.size()];
    if (Depth(A) >= 0)
      Kept.push_back(A);
    if ((Depth(A) < 0) != (Depth(B) < 0)) {
      const double T = Depth(A) / (Depth(A) - Depth(B));
      Kept.push_back({A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T});
    }
  }
  double Twice = 0;
  for (std::size_t i = 0; i < Kept.size(); ++i)
    Twice += Kept[i].X * Kept[(i + 1) % Kept.size()].Y - Kept[(i + 1) % Kept.size()].X * Kept[i].Y;
  return std::abs(Twice) / 2;
}

TEST(RasterPainter, ASlantedEdgeCoversEachPixelByItsShareWithinTheClip) {
  // Half-planes whose edge crosses many columns a row, about two, or one; their outlines reach far
  // beyond the picture and the clip on every side.
  const double Slopes[] = {0.3, -1, 4, -2.5};
  struct TClip {
    double Left, Top, Right, Bottom;
  };
  const std::optional<TClip> Clips[] = {std::nullopt, TClip{5.5, 2.25, 15, 8}, TClip{-3, 4.5, 30, 40}};
  for (const double Slope : Slopes)
    for (const auto& Clip : Clips) {
      TPicture Picture(20, 12);
      const double Offset = 6.3 - Slope * 10.2;
      const auto On = [&](double X) { return Picture.At(X, Slope * X + Offset); };
      if (Clip)
        Picture.Painter.SetClip(TRect{Clip->Left, Picture.Height - Clip->Bottom, Clip->Right, Picture.Height - Clip->Top});
      const double Far = 400;
      const std::vector<TPoint> HalfPlane = {On(-Far / std::abs(Slope)), On(Far / std::abs(Slope)),
                                             Picture.At(Far / std::abs(Slope), 1e4),
                                             Picture.At(-Far / std::abs(Slope), 1e4)};
      Picture.Painter.Polygon(HalfPlane, {Black, 1}, "marker");
      Picture.Painter.SetClip(std::nullopt);
      const TClip Within = Clip.value_or(TClip{0, 0, 20, 12});
      for (int Row = 0; Row < 12; ++Row)
        for (int Column = 0; Column < 20; ++Column) {
          const double Covered =
              AreaBelow(std::max<double>(Column, Within.Left), std::max<double>(Row, Within.Top),
                        std::min(Column + 1.0, Within.Right), std::min(Row + 1.0, Within.Bottom), Slope, Offset);
          EXPECT_NEAR(Picture.Red(Column, Row), 255 * (1 - Covered), 0.51)
              << "slope " << Slope << (Clip ? " clipped" : "") << " at " << Column << "," << Row;
        }
    }
}

TEST(RasterPicture, PaintersOfBandsGiveThePixelsOfTheWholePicture) {
  // Maps zoomed so that the clip, circles, traces and labels cross the bands' edges; heights that
  // do not divide evenly.
  const struct {
    const char* Cir;
    int Width, Height;
    TZoom Zoom;
  } Cases[] = {
      {"examples/expected/np04-tc-report.cir", 601, 397, {}},
      {"examples/expected/np04-tc-report.cir", 480, 333, {2.5, -40, 15}},
      {"tests/map/two-wells.cir", 300, 211, {1.7, -2, -3}},
  };
  for (const auto& Case : Cases) {
    const TCirMap Map = ReadCirFile(std::string(KESTOVAR_SOURCE_DIR) + "/" + Case.Cir);
    const TDrawing Drawing{Map, TView::Map, nullptr, {Case.Zoom, {}}};
    TRasterPainter Whole(Case.Width, Case.Height);
    DrawViews(Drawing, Whole);
    for (const int Bands : {1, 2, 3, 7, 16})
      EXPECT_TRUE(DrawPicture(Drawing, Case.Width, Case.Height, {}, Bands).Pixels == Whole.Pixels())
          << Case.Cir << " at " << Case.Width << "x" << Case.Height << " in " << Bands << " bands";
  }
}

TEST(RasterPainter, ACharacterTheFontsLackIsAQuestionMark) {
  TPicture Lacking(60, 40), Question(60, 40), Euro(60, 40);
  const TTextStyle Style{20, Black};
  // 0x81 is a control character in Windows-1252, which no font draws; 0x80 is the euro sign.
  Lacking.Painter.Text(Lacking.At(5, 30), "\x81", Style, "title");
  Question.Painter.Text(Question.At(5, 30), "?", Style, "title");
  Euro.Painter.Text(Euro.At(5, 30), "\x80", Style, "title");
  EXPECT_EQ(Lacking.Painter.Pixels(), Question.Painter.Pixels());
  EXPECT_NE(Euro.Painter.Pixels(), Question.Painter.Pixels());
  EXPECT_GT(Euro.Ink(), 20);
}

}  // namespace
