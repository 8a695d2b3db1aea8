// The clipboard's three forms of a view, and a printer's page.
#include "map/window/CopyAndPrint.h"

#include <algorithm>
#include <cmath>

#include "paint/SvgPainter.h"

// Makes what leaves the window: a picture and SVG for the clipboard, or a picture for each printed
// page. Rounded picture lengths are kept at 1 or more, so that a window of no size still gives a
// picture.
TCopiedView CopyView(const TDrawing& Drawing, int Width, int Height, double PixelRatio) {
  const auto Device = [PixelRatio](int Length) {
    return std::max(1, static_cast<int>(std::lround(Length * PixelRatio)));
  };
  TCopiedView Copied{DrawPicture(Drawing, Device(Width), Device(Height)), {}};
  TSvgPainter Svg(std::max(Width, 1), std::max(Height, 1));
  DrawViews(Drawing, Svg);
  Copied.Svg = Svg.Document();
  return Copied;
}

TPicture PagePicture(const TDrawing& Drawing, const TPrinterPage& Page) {
  // At 1200 dpi the share is 600 / 1200 = 0.5, and an area 9600 pixels wide is drawn 4800 wide.
  const double Share = Page.Dpi > FinestPrintDpi ? static_cast<double>(FinestPrintDpi) / Page.Dpi : 1.0;
  const auto Drawn = [Share](int Length) { return std::max(1, static_cast<int>(std::lround(Length * Share))); };
  return DrawPicture(Drawing, Drawn(Page.Width), Drawn(Page.Height));
}

std::vector<TView> PrintedViews(const TViewTabs& Tabs, bool All) {
  return All ? Tabs.Views() : std::vector{Tabs.Shown()};
}

bool PrintDrawings(const std::vector<TDrawing>& Drawings, TPagePrinter& Printer) {
  const TPrinterPage Page = Printer.Page();
  // A picture is drawn just before it is printed, so only one is held at a time.
  for (const TDrawing& Drawing : Drawings)
    if (!Printer.Print(PagePicture(Drawing, Page)))
      return false;
  return Printer.Finish();
}
