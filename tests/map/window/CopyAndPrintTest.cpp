// The view handed on, without a window: the clipboard's picture at the device pixels with its PNG
// and SVG, a printer's page drawn at the printer's resolution with the title block on it, and the
// notice of a file that cannot be read, on screen and in every copy.
#include <gtest/gtest.h>

#include <sstream>

#include "map/draw/Banner.h"
#include "map/files/MapSource.h"
#include "map/window/CopyAndPrint.h"
#include "map/window/ViewOnScreen.h"
#include "map/window/ShownFile.h"
#include "paint/SvgPainter.h"

namespace {

TWindowSource Example() {
  std::ostringstream Messages;
  TLoadedMap Loaded = LoadMap(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt", Messages).value();
  return {std::move(Loaded.Map), std::move(Loaded.Scan), {}};
}

// How much of Picture's Box (pixels) is darker than light grey: text and lines.
double InkIn(const TPicture& Picture, const TPixelRect& Box) {
  int Dark = 0, All = 0;
  for (int Y = static_cast<int>(Box.Top); Y < static_cast<int>(Box.Bottom); ++Y)
    for (int X = static_cast<int>(Box.Left); X < static_cast<int>(Box.Right); ++X, ++All)
      Dark += Picture.Pixels[(static_cast<std::size_t>(Y) * Picture.Width + X) * 4] < 160;
  return All ? static_cast<double>(Dark) / All : 0;
}

class CopyAndPrint : public testing::Test {
protected:
  TDrawing Drawing(TView View, const TDrawingZoom& Zoom = {}, std::string Notice = {}) const {
    return {Source.Map, View, &Verdict, Zoom, std::move(Notice)};
  }
  TWindowSource Source = Example();
  TVerdict Verdict{&*Source.Scan, Source.Levels};
};

TEST_F(CopyAndPrint, TheClipboardGetsThePictureAtTheDevicePixelsAndTheSvg) {
  const TDrawingZoom Zoom{{}, {TSpan{1000, 4000}, std::nullopt}};
  const TCopiedView Copied = CopyView(Drawing(TView::Sf, Zoom), 600, 400, 1.5);
  EXPECT_EQ(Copied.Picture.Width, 900);
  EXPECT_EQ(Copied.Picture.Height, 600);
  EXPECT_TRUE(Copied.Picture.Pixels == DrawPicture(Drawing(TView::Sf, Zoom), 900, 600).Pixels);
  TSvgPainter Svg(600, 400);
  DrawViews(Drawing(TView::Sf, Zoom), Svg);
  EXPECT_EQ(Copied.Svg, Svg.Document());
  EXPECT_NE(Copied.Svg.find("width=\"600\" height=\"400\""), std::string::npos);
}

// A 300-dpi A4 page across: the view drawn at the page's pixels, its title block on the page, not a
// screen picture stretched to it.
TEST_F(CopyAndPrint, APrintersPageIsDrawnAtTheResolutionOfThePrinter) {
  const TPrinterPage A4{3508, 2480, 300};
  for (const TView View : {TView::Map, TView::Sf, TView::Table}) {
    const TDrawingZoom Zoom =
        View == TView::Sf ? TDrawingZoom{{}, {TSpan{1500, 2500}, std::nullopt}} : TDrawingZoom{{1.5, -20, 0}, {}};
    const TPicture Page = PagePicture(Drawing(View, Zoom), A4);
    EXPECT_EQ(Page.Width, 3508);
    EXPECT_EQ(Page.Height, 2480);
    EXPECT_TRUE(Page.Pixels == DrawPicture(Drawing(View, Zoom), 3508, 2480).Pixels) << std::string(KindOf(View).Tab);
    const TViewPlace Place = PlaceOf(Drawing(View));
    const TSheetFit Fit = FitSheet(Place.Sheet, A4.Width, A4.Height);
    const TPoint A = Fit.Pixel({Place.Panel.Left, Place.Panel.Top});
    const TPoint B = Fit.Pixel({Place.Panel.Right, Place.Panel.Bottom});
    EXPECT_TRUE(A.X >= 0 && A.Y >= 0 && B.X <= A4.Width && B.Y <= A4.Height) << std::string(KindOf(View).Tab);
    EXPECT_GT(InkIn(Page, {A.X, A.Y, B.X, B.Y}), 0.01) << std::string(KindOf(View).Tab);
  }
  // A finer printer gets the finest picture drawn, which it scales.
  const TPicture Fine = PagePicture(Drawing(TView::Table), {7016, 4960, 1200});
  EXPECT_EQ(Fine.Width, 3508);
  EXPECT_EQ(Fine.Height, 2480);
}

TEST_F(CopyAndPrint, PrintingAllViewsPrintsEachViewTheWindowOffers) {
  TViewTabs Tabs(true);
  Tabs.Show(TView::Sf);
  EXPECT_EQ(PrintedViews(Tabs, false), std::vector{TView::Sf});
  EXPECT_EQ(PrintedViews(Tabs, true), (std::vector{TView::Map, TView::Ladder, TView::Sf, TView::Table}));
  EXPECT_EQ(PrintedViews(TViewTabs(false), true), std::vector{TView::Map});
}

// Takes pages until it has taken Fails of them, then fails.
class TRecordingPrinter : public TPagePrinter {
public:
  explicit TRecordingPrinter(std::size_t Fails = 99) : Fails_(Fails) {}
  TPrinterPage Page() const override { return {1169, 827, 100}; }
  bool Print(const TPicture& Picture) override {
    if (Pages.size() == Fails_)
      return false;
    Pages.push_back(Picture);
    return true;
  }
  std::vector<TPicture> Pages;

private:
  std::size_t Fails_;
};

TEST_F(CopyAndPrint, EachDrawingIsAPageUntilThePrinterFails) {
  const std::vector<TDrawing> Drawings{Drawing(TView::Map), Drawing(TView::Ladder), Drawing(TView::Table)};
  TRecordingPrinter Printer;
  EXPECT_TRUE(PrintDrawings(Drawings, Printer));
  ASSERT_EQ(Printer.Pages.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(Printer.Pages[i].Pixels == PagePicture(Drawings[i], Printer.Page()).Pixels) << i;
  TRecordingPrinter Failing(1);
  EXPECT_FALSE(PrintDrawings(Drawings, Failing));
  EXPECT_EQ(Failing.Pages.size(), 1u);
}

TEST(ShownFile, TheNoticeSaysWhyAndWhatIsShownUntilTheFileIsReadAgain) {
  TShownFile File;
  EXPECT_FALSE(File.EverRead());
  File.Unreadable("watch.txt: File not found.");
  EXPECT_EQ(File.Notice(), "Not current: watch.txt: File not found. Nothing shown: the file has not been read yet.");
  File.Read("14:02:31");
  EXPECT_TRUE(File.EverRead());
  EXPECT_EQ(File.Notice(), "");
  File.Unreadable("watch.txt: File not found.");
  EXPECT_EQ(File.Notice(), "Not current: watch.txt: File not found. Shown: the map read at 14:02:31");
  File.Unreadable("plan.cir:4: expected \"$Head\", found the end of the file.");
  EXPECT_EQ(File.Notice(), "Not current: plan.cir:4: expected \"$Head\", found the end of the file. Shown: the map "
                           "read at 14:02:31");
  File.Unreadable("D\xC3\x98LE.txt: File not found.");
  EXPECT_EQ(File.DrawnNotice(), "Not current: D\xD8LE.txt: File not found. Shown: the map read at 14:02:31");
  File.Read("14:05:00");
  EXPECT_EQ(File.Notice(), "");
}

// The notice lies across the top of every page of a copy or a print, over the view, and is its
// window's across the top of the view on screen.
TEST_F(CopyAndPrint, TheNoticeLiesAcrossTheTopOfWhatIsHandedOn) {
  const std::string Notice = "Not current: watch.txt: File not found. Shown: the map read at 14:02:31";
  for (const TView View : {TView::Map, TView::Ladder}) {
    TSvgPainter Svg(800, 500);
    DrawViews(Drawing(View, {}, Notice), Svg);
    const std::string& Text = Svg.Document();
    const std::size_t At = Text.find(Notice);
    ASSERT_NE(At, std::string::npos);
    EXPECT_EQ(Text.rfind("class=\"notice\"", At), Text.rfind("<text", At) + 6) << "drawn as the notice";
    EXPECT_EQ(Text.find("class=\"notice\"", At), std::string::npos) << "the last text drawn";
    const TPicture With = DrawPicture(Drawing(View, {}, Notice), 800, 500);
    const TPicture Without = DrawPicture(Drawing(View), 800, 500);
    const TViewPlace Place = PlaceOf(Drawing(View));
    const TSheetFit Fit = FitSheet(Place.Sheet, 800, 500);
    const TPoint Top = Fit.Pixel({Place.Sheet.Left, Place.Sheet.Top});
    const TPoint Bottom = Fit.Pixel({Place.Sheet.Right, BannerBand(Place.Sheet).Bottom});
    EXPECT_GT(InkIn(With, {Top.X, Top.Y, Bottom.X, Bottom.Y}), InkIn(Without, {Top.X, Top.Y, Bottom.X, Bottom.Y}));
    // Below the band the picture is as it was.
    const std::size_t Below = static_cast<std::size_t>(Bottom.Y + 2) * 800 * 4;
    EXPECT_TRUE(std::equal(With.Pixels.begin() + static_cast<long>(Below), With.Pixels.end(),
                           Without.Pixels.begin() + static_cast<long>(Below)));
  }
  const TPicture Strip = NoticePicture(Notice, 700, NoticeHeight);
  EXPECT_EQ(Strip.Width, 700);
  EXPECT_EQ(Strip.Height, NoticeHeight);
  EXPECT_GT(InkIn(Strip, {0, 0, 700, NoticeHeight}), 0.02);
}

}  // namespace
