// The view shown, handed on from a map window: to the clipboard as a picture at the window's own
// device pixels and as SVG (a window adds the formats its system's programs paste, PNG on Windows), so that it pastes into a report, a slide, an e-mail or a drawing
// program; and to a printer, drawn afresh at the printer's resolution on its page.
#pragma once

#include <string>
#include <vector>

#include "map/files/RasterPicture.h"
#include "map/window/ViewTabs.h"

// The view as the clipboard takes it: the picture (RGBA rows) and the drawing as SVG.
struct TCopiedView {
  TPicture Picture;
  std::string Svg;
};

// Drawing in a window of Width x Height device-independent pixels, PixelRatio device pixels each:
// the picture at the device pixels, the SVG at the window's size.
TCopiedView CopyView(const TDrawing& Drawing, int Width, int Height, double PixelRatio);

// A printer's page: its printable area in the printer's pixels, and its dots per inch.
struct TPrinterPage {
  int Width, Height;
  int Dpi;
};

// The finest resolution a page is drawn at: a finer printer scales the picture up, so that a page
// never needs more than a few tens of megabytes.
inline constexpr int FinestPrintDpi = 600;

// Drawing for Page: the raster painter's picture of the printable area at the printer's resolution
// (at most FinestPrintDpi), the sheet fitted and centred in it, the title block and the legends
// included; laid on the whole printable area.
TPicture PagePicture(const TDrawing& Drawing, const TPrinterPage& Page);

// The views a window prints: the one shown, or with All every view it offers, in the tabs' order.
std::vector<TView> PrintedViews(const TViewTabs& Tabs, bool All);

// A printer as a window prints on it: its page, and a page's picture printed on it, laid on the
// whole printable area.
class TPagePrinter {
public:
  virtual ~TPagePrinter() = default;
  virtual TPrinterPage Page() const = 0;
  // The next page; false when the printer failed, and printing stops.
  virtual bool Print(const TPicture& Picture) = 0;
  // The last page printed: false when the printer failed to finish the document.
  virtual bool Finish() { return true; }
};

// Prints each of Drawings on Printer, one page each, as PagePicture draws it; false when the
// printer failed.
bool PrintDrawings(const std::vector<TDrawing>& Drawings, TPagePrinter& Printer);
