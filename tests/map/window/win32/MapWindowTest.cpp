// The Windows map window through its own seams: its map area's pixels against the raster painter's
// picture of the same size and view, the wheel and F (a chart's axes zoomed, every title block
// staying), --watch through a rename, junk and a good file again, Ctrl+S with the save dialog
// answered by the test (the name it suggests, the extension of the type chosen, every view as one
// PDF), a report's tab for each view, the keys through the message loop wherever the focus is and
// the menus; the clipboard read back as another program reads it, printing through a printer of
// the test's, the notice of a file that is gone or not there yet; and the pictures at the display's
// pixels, at the density the system gives (96 in the tests' Wine prefix; wine-at-dpi.sh sets another
// and says which in KESTOVAR_EXPECTED_DPI) and after WM_DPICHANGED, which Wine never sends. Every
// wait is bounded.
#include "map/window/win32/WinMapWindow.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleidl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "form/DisplayScale.h"
#include "map/draw/MapDrawing.h"
#include "map/files/MapSource.h"
#include "map/files/RasterPicture.h"
#include "paint/PngFile.h"
#include "survey/os/WindowsText.h"
#include "paint/RasterPainter.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "support/WindowsDrop.h"
#include "SaveCases.h"
#include "ViewChecks.h"
#include "WinMapProbe.h"

namespace {

constexpr TMapSize Size{360, 240};
const std::string TwoWells = KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir";
const std::string Report = KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt";

int ExpectedDpi() {
  const char* Dpi = std::getenv("KESTOVAR_EXPECTED_DPI");
  return Dpi ? std::atoi(Dpi) : DesignDpi;
}

LONG FontHeight(HWND Control) {
  LOGFONTW Font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)), sizeof Font, &Font);
  return Font.lfHeight;
}

// The height of the font of the system's dialogs and bars at Dpi.
LONG MessageFontHeight(UINT Dpi) {
  NONCLIENTMETRICSW Metrics{};
  Metrics.cbSize = sizeof Metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0, Dpi);
  return Metrics.lfMessageFont.lfHeight;
}

// The picture the raster painter draws of View of Source at the test's size, or at Area.
std::vector<uint8_t> PainterPixels(const TWindowSource& Source, TView View, const TDrawingZoom& Zoom,
                                   SIZE Area = {Size.Width, Size.Height}) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  TRasterPainter Painter(Area.cx, Area.cy);
  DrawViews(DrawingOf(Source, View, Verdict, Zoom), Painter);
  return Painter.Pixels();
}

TCirMap MapOf(const std::string& Path) { return SourceOf(Path).Map; }

std::string TabNames(HWND Strip) {
  std::string Names;
  const int Count = TabCtrl_GetItemCount(Strip);
  for (int At = 0; At < Count; ++At) {
    wchar_t Text[32]{};
    TCITEMW Item{};
    Item.mask = TCIF_TEXT;
    Item.pszText = Text;
    Item.cchTextMax = 32;
    TabCtrl_GetItem(Strip, At, &Item);
    Names += (At ? " " : "") + std::string(Text, Text + wcslen(Text));
  }
  return Names;
}

// One wheel step up at the map area's point (X, Y), Keys held (MK_SHIFT ...).
void WheelStep(const TWinMapWindow& Window, int X = 100, int Y = 80, WORD Keys = 0) {
  POINT At{X, Y + Window.MapTop()};
  ClientToScreen(Window.Handle(), &At);
  SendMessageW(Window.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(Keys, WHEEL_DELTA), MAKELPARAM(At.x, At.y));
}

// The map after one WheelStep from the fit: zoomed by 1.25 about (100, 80), which stays in place.
void ExpectWheelStepped(TWinMapWindow& Window) {
  const TZoom& Zoom = Window.Presenter().Zoom().Area;
  EXPECT_DOUBLE_EQ(Zoom.Scale, 1.25);
  const TSheetFit Fit = FitSheet(PlaceOf({Window.Presenter().Map()}).Sheet, Size.Width, Size.Height);
  const TPoint At = Fit.SheetPoint(100, 80);
  const TPoint Stays = Fit.Pixel(Zoom.Of(At));
  EXPECT_NEAR(Stays.X, 100, 1e-9);
  EXPECT_NEAR(Stays.Y, 80, 1e-9);
}

void CtrlS(TWinMapWindow& Window) { Press(Window, 'S', FCONTROL); }

// Two wells, then the last well's sections again under another name: three.
std::string WithOneMoreWell(const std::string& Cir) {
  const std::string Last = Cir.substr(Cir.rfind("$Circle"));
  const std::size_t Name = Last.find('"', Last.find("$Well")) + 1;
  return Cir + Last.substr(0, Name) + "X" + Last.substr(Name);
}

// A file put in place of another by a rename, as writers that replace files do.
void Replace(const std::string& Path, const std::string& Bytes) {
  WriteBytes(Path + ".new", Bytes);
  ASSERT_TRUE(MoveFileExW(std::wstring(Path.begin(), Path.end()).append(L".new").c_str(),
                          std::wstring(Path.begin(), Path.end()).c_str(), MOVEFILE_REPLACE_EXISTING));
}

class MapWindow : public testing::Test {
protected:
  void Open(bool Watch, const std::string& From = TwoWells) {
    WriteBytes(Dir / "map.cir", ReadBytes(From));
    Window.emplace(GetModuleHandleW(nullptr), SourceOf(Dir / "map.cir"), Dir / "map.cir", Size);
    if (Watch)
      Window->Presenter().Watch(TestSettleMilliseconds);
    Window->Show(SW_SHOWNORMAL);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  }
  void TearDown() override {
    Window.reset();
    MSG Left{};
    while (PeekMessageW(&Left, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  TTempDir Dir;
  std::optional<TWinMapWindow> Window;
};

TEST_F(MapWindow, ShowsThePaintersPictureAndTheWheelAndFitChangeIt) {
  Open(false);
  const SIZE Area = Window->MapArea();
  ASSERT_EQ(Area.cx, Size.Width);
  ASSERT_EQ(Area.cy, Size.Height);
  const std::vector<uint8_t> Fitted = PainterPixels(Window->Presenter().Source(), TView::Map, {});
  EXPECT_TRUE(ShownPixels(*Window) == Fitted);

  WheelStep(*Window);
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  ExpectWheelStepped(*Window);
  const std::vector<uint8_t> Zoomed = ShownPixels(*Window);
  EXPECT_TRUE(Zoomed != Fitted);
  EXPECT_TRUE(Zoomed == PainterPixels(Window->Presenter().Source(), TView::Map, Window->Presenter().Zoom()));

  Press(*Window, 'F');
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  EXPECT_TRUE(ShownPixels(*Window) == Fitted);
}

TEST_F(MapWindow, WatchedFileIsRedrawnAndJunkKeepsTheLastMap) {
  Open(true);
  WheelStep(*Window);
  const std::string Hint = std::string("Wheel: zoom (Shift: the values)   Drag: pan   F or double click: fit to window   "
                           "Ctrl+S: save the view");
  EXPECT_EQ(StatusBarText(*Window), Hint);

  const std::string Three = WithOneMoreWell(ReadBytes(TwoWells));
  Replace(Dir / "map.cir", Three);
  const TWindowSource ThreeWellsSource = SourceOf(Dir / "map.cir");
  const TCirMap& ThreeWells = ThreeWellsSource.Map;
  ASSERT_EQ(ThreeWells.Wells.size(), 3u);
  ASSERT_TRUE(PumpUntil(*Window, [&] { return Window->Presenter().Map() == ThreeWells && Window->Presenter().Sharp(); }));
  EXPECT_DOUBLE_EQ(Window->Presenter().Zoom().Area.Scale, 1.25);
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(ThreeWellsSource, TView::Map, Window->Presenter().Zoom()));

  // A broken file keeps the last good map, and the notice says why, in the status bar too.
  Replace(Dir / "map.cir", "$SurvProg\r\n\r\njunk\r\n");
  const std::string Broken = "Not current: " + Dir / "map.cir" +
                             ":4: expected \"$Head\", found the end of the file. Shown: the map read at ";
  ASSERT_TRUE(PumpUntil(*Window, [&] { return StatusBarText(*Window).rfind(Broken, 0) == 0; }));
  EXPECT_EQ(StatusBarText(*Window), Window->Presenter().Notice());
  EXPECT_TRUE(Window->Presenter().Map() == ThreeWells);

  // A report saved with line feeds alone holds no wellpath the reader can see: after a good map,
  // that map stays, and the notice says so.
  Replace(Dir / "map.cir", "Wellpath: A\nSite: B\n");
  const std::string Empty = "Not current: " + Dir / "map.cir" + " holds no wellpath. Shown: the map read at ";
  ASSERT_TRUE(PumpUntil(*Window, [&] { return StatusBarText(*Window).rfind(Empty, 0) == 0; }));
  EXPECT_TRUE(Window->Presenter().Map() == ThreeWells);

  Replace(Dir / "map.cir", ReadBytes(TwoWells));
  ASSERT_TRUE(PumpUntil(*Window, [&] { return StatusBarText(*Window) == Hint && Window->Presenter().Sharp(); }));
  EXPECT_TRUE(Window->Presenter().Map() == MapOf(TwoWells));
}

// The saves both windows meet (SaveCases.cpp).
TEST_F(MapWindow, CtrlSSavesWhatKestovarMapWrites) {
  Open(false);
  std::string Name;
  Window->SetSaveDialog([&Name](const TSaveQuestion&) { return TSaveAnswer{Name, TMapFormat::Pdf}; });
  EXPECT_EQ(FaultText(RunSaveCases(Dir, Window->Presenter().Source(), {"map.cir"}, [&](const std::string& Picked) {
              Name = Picked;
              CtrlS(*Window);
              return StatusBarText(*Window);
            })),
            "");
}

TEST_F(MapWindow, CirFileShowsNoTabs) {
  Open(false);
  EXPECT_FALSE(IsWindowVisible(Window->TabStrip()));
  EXPECT_EQ(Window->MapTop(), 0);
}

TEST_F(MapWindow, ReportShowsEachViewOnItsTabWithItsOwnZoom) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  ASSERT_TRUE(IsWindowVisible(Window->TabStrip()));
  EXPECT_GT(Window->MapTop(), 0);
  EXPECT_EQ(TabNames(Window->TabStrip()), "Map Ladder SF Table");
  const SIZE Area = Window->MapArea();
  ASSERT_EQ(Area.cx, Size.Width);
  ASSERT_EQ(Area.cy, Size.Height);

  const struct {
    int Tab;
    TView View;
  } Tabs[] = {{1, TView::Ladder}, {2, TView::Sf}, {3, TView::Table}, {0, TView::Map}};
  for (const auto& Tab : Tabs) {
    SelectTab(*Window, Tab.Tab);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
    EXPECT_EQ(Window->Presenter().Tabs().Shown(), Tab.View);
    EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, Tab.View, {})) << std::string(KindOf(Tab.View).Tab);
  }

  SelectTab(*Window, 1);
  WheelStep(*Window);
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  EXPECT_TRUE(Window->Presenter().Zoom().Range.Depth.has_value());
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, TView::Ladder, Window->Presenter().Zoom()));

  SelectTab(*Window, 0);
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  EXPECT_TRUE(Window->Presenter().Zoom() == TDrawingZoom{});
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, TView::Map, {}));
}

// Once a tab has been clicked the strip has the focus, and the window's keys still reach the view;
// the strip keeps Left and Right.
TEST_F(MapWindow, KeysWorkAfterATabClick) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  ClickTab(*Window, 1);
  ASSERT_EQ(GetFocus(), Window->TabStrip());
  ASSERT_EQ(Window->Presenter().Tabs().Shown(), TView::Ladder);

  WheelStep(*Window);
  ASSERT_TRUE(Window->Presenter().Zoom().Range.Depth.has_value());
  Press(*Window, 'F');
  EXPECT_TRUE(Window->Presenter().Zoom() == TDrawingZoom{});

  const std::string Name = Dir / "ladder.png";
  Window->SetSaveDialog([&Name](const TSaveQuestion&) { return TSaveAnswer{Name, TMapFormat::Pdf}; });
  CtrlS(*Window);
  EXPECT_EQ(StatusBarText(*Window), "Saved " + Name);
  EXPECT_TRUE(ReadBytes(Name) ==
              RenderMap(DrawingOf(Source, TView::Ladder, Verdict), TMapFormat::Png, DefaultMapSize(TMapFormat::Png)));

  const struct {
    WORD Key;
    BYTE Held;
    TView Shown;
  } Steps[] = {{VK_TAB, FCONTROL, TView::Sf},          {VK_TAB, FCONTROL | FSHIFT, TView::Ladder},
               {VK_RIGHT, 0, TView::Sf},               {VK_LEFT, 0, TView::Ladder},
               {VK_TAB, FCONTROL | FSHIFT, TView::Map}, {VK_TAB, FCONTROL | FSHIFT, TView::Table},
               {VK_TAB, FCONTROL, TView::Map}};
  for (const auto& Step : Steps) {
    Press(*Window, Step.Key, Step.Held);
    EXPECT_EQ(Window->Presenter().Tabs().Shown(), Step.Shown) << "to " << std::string(KindOf(Step.Shown).Tab);
    EXPECT_EQ(TabCtrl_GetCurSel(Window->TabStrip()),
              std::find(Window->Presenter().Tabs().Views().begin(), Window->Presenter().Tabs().Views().end(), Step.Shown) -
                  Window->Presenter().Tabs().Views().begin());
  }
  EXPECT_EQ(GetFocus(), Window->TabStrip());
}

// The SF plot's axes show the values of the depths zoomed to, at the frame's edges, and Shift
// zooms its values; F brings back the whole data's.
TEST_F(MapWindow, AWheelStepOverTheSfPlotZoomsItsAxesAndFRestoresThem) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  SelectTab(*Window, 2);
  const std::vector<TAxisLabel> Whole = AxisLabels(Source, TView::Sf, {}, Size.Width, Size.Height);
  const POINT Middle = AreaMiddle(*Window);
  WheelStep(*Window, Middle.x, Middle.y);
  ASSERT_TRUE(Window->Presenter().Zoom().Range.Depth.has_value());
  EXPECT_FALSE(Window->Presenter().Zoom().Range.Value.has_value());
  WheelStep(*Window, Middle.x, Middle.y, MK_SHIFT);
  ASSERT_TRUE(Window->Presenter().Zoom().Range.Value.has_value());
  const std::vector<TAxisLabel> Zoomed = AxisLabels(Source, TView::Sf, Window->Presenter().Zoom(), Size.Width, Size.Height);
  EXPECT_NE(Texts(Zoomed), Texts(Whole));
  const TPixelRect Area = Window->Presenter().OnScreen().Area();
  for (const TAxisLabel& Label : Zoomed) {
    EXPECT_TRUE(Label.At.X >= 0 && Label.At.X <= Size.Width && Label.At.Y >= 0 && Label.At.Y <= Size.Height)
        << Label.Text;
    EXPECT_FALSE(Label.At.X > Area.Left && Label.At.X < Area.Right && Label.At.Y > Area.Top &&
                 Label.At.Y < Area.Bottom)
        << Label.Text;
  }
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, TView::Sf, Window->Presenter().Zoom()));

  Press(*Window, 'F');
  EXPECT_TRUE(Window->Presenter().Zoom() == TDrawingZoom{});
  EXPECT_EQ(Texts(AxisLabels(Source, TView::Sf, Window->Presenter().Zoom(), Size.Width, Size.Height)), Texts(Whole));
}

// On every view the wheel and a drag change the drawing area alone.
TEST_F(MapWindow, TheTitleBlockStaysWhereItIsOnEveryView) {
  Open(false, Report);
  for (int Tab = 0; Tab < 4; ++Tab) {
    SelectTab(*Window, Tab);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
    const std::vector<uint8_t> Before = ShownPixels(*Window);
    const POINT Middle = AreaMiddle(*Window);
    WheelStep(*Window, Middle.x, Middle.y);
    WheelStep(*Window, Middle.x, Middle.y);
    Drag(*Window, Middle.x, Middle.y, 25, 15);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
    const std::vector<uint8_t> After = ShownPixels(*Window);
    EXPECT_TRUE(After != Before) << Tab;
    const int Left = PanelLeft(SourceOf(Dir / "map.cir"), Window->Presenter().Tabs().Shown(), Size.Width, Size.Height);
    EXPECT_TRUE(SameFrom(After, Before, Size.Width, Left)) << Tab;
  }
}

// The map area is the asked size at the display's density, and its picture the painter's at that
// many pixels, not a smaller one stretched; the bars have the system's font for that density.
TEST_F(MapWindow, DrawsItsPicturesAtTheDisplaysPixels) {
  Open(false, Report);
  const int Dpi = ExpectedDpi();
  EXPECT_EQ(Window->Dpi(), static_cast<UINT>(Dpi));
  const SIZE Area = Window->MapArea();
  EXPECT_EQ(Area.cx, ScaledLength(Size.Width, Dpi));
  EXPECT_EQ(Area.cy, ScaledLength(Size.Height, Dpi));
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(SourceOf(Dir / "map.cir"), TView::Map, {}, Area));
  for (const HWND Bar : {Window->TabStrip(), Window->StatusBar()}) {
    EXPECT_EQ(FontHeight(Bar), MessageFontHeight(Dpi));
    EXPECT_NEAR(FontHeight(Bar), MessageFontHeight(DesignDpi) * Dpi / 96.0, 1);
  }
}

// Moved to a monitor of another density, the window takes the size the system suggests, the bars
// that density's font, and the map area a sharp picture of its new size.
TEST_F(MapWindow, IsDrawnAgainOnAMonitorOfAnotherDensity) {
  Open(false, Report);
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  RECT Frame{};
  GetWindowRect(Window->Handle(), &Frame);
  for (const UINT Dpi : {192u, 120u}) {
    SCOPED_TRACE(Dpi);
    const RECT Suggested{20, 10, 20 + MulDiv(Frame.right - Frame.left, Dpi, 96),
                         10 + MulDiv(Frame.bottom - Frame.top, Dpi, 96)};
    SendMessageW(Window->Handle(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
    EXPECT_EQ(Window->Dpi(), Dpi);
    RECT Now{};
    GetWindowRect(Window->Handle(), &Now);
    EXPECT_TRUE(EqualRect(&Now, &Suggested));
    EXPECT_EQ(FontHeight(Window->TabStrip()), MessageFontHeight(Dpi));
    EXPECT_EQ(FontHeight(Window->StatusBar()), MessageFontHeight(Dpi));
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
    const SIZE Area = Window->MapArea();
    RECT Client{}, Bar{};
    GetClientRect(Window->Handle(), &Client);
    GetWindowRect(Window->StatusBar(), &Bar);
    EXPECT_EQ(Area.cx, Client.right);
    EXPECT_EQ(Area.cy, Client.bottom - Window->MapTop() - (Bar.bottom - Bar.top));
    EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, TView::Map, {}, Area));
  }
}

TEST_F(MapWindow, CtrlSSavesTheViewShown) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  SelectTab(*Window, 2);
  const std::string Name = Dir / "sf.png";
  Window->SetSaveDialog([&Name](const TSaveQuestion&) { return TSaveAnswer{Name, TMapFormat::Pdf}; });
  CtrlS(*Window);
  EXPECT_EQ(StatusBarText(*Window), "Saved " + Name);
  EXPECT_EQ(ReadBytes(Name), RenderMap(DrawingOf(Source, TView::Sf, Verdict), TMapFormat::Png,
                                       DefaultMapSize(TMapFormat::Png)));
}

// The dialog suggests the file's name and the view's in its folder, as PDF; a name typed without
// an extension is saved in the type chosen; Ctrl+Shift+S saves every view as one PDF.
TEST_F(MapWindow, TheSaveDialogSuggestsANameAndAddsTheChosenTypesExtension) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  SelectTab(*Window, 2);
  std::optional<TSaveQuestion> Asked;
  TSaveAnswer Answer;
  Window->SetSaveDialog([&](const TSaveQuestion& Question) {
    Asked = Question;
    return Answer;
  });
  const struct {
    std::string Typed;
    TMapFormat Chosen;
    std::string Saved;
  } Rows[] = {{"linmap", TMapFormat::Png, "linmap.png"},
              {"linmap", TMapFormat::Dxf, "linmap.dxf"},
              {"sf.svg", TMapFormat::Png, "sf.svg"}};
  for (const auto& Row : Rows) {
    Answer = {Dir / Row.Typed, Row.Chosen};
    CtrlS(*Window);
    ASSERT_TRUE(Asked);
    EXPECT_EQ(Asked->Title, "Save view as");
    EXPECT_EQ(Asked->Suggested, Dir / "map-sf.pdf");
    EXPECT_EQ(Asked->Types, (std::vector{TMapFormat::Png, TMapFormat::Svg, TMapFormat::Pdf, TMapFormat::Dxf}));
    EXPECT_EQ(Asked->Selected, TMapFormat::Pdf);
    EXPECT_EQ(StatusBarText(*Window), "Saved " + Dir / Row.Saved);
    EXPECT_EQ(ReadBytes(Dir / Row.Saved),
              RenderMap(DrawingOf(Source, TView::Sf, Verdict), MapFormatOf(Row.Saved).value(),
                        DefaultMapSize(MapFormatOf(Row.Saved).value())));
  }

  Answer = {Dir / "every-view", TMapFormat::Pdf};
  Press(*Window, 'S', FCONTROL | FSHIFT);
  EXPECT_EQ(Asked->Title, "Save all views as PDF");
  EXPECT_EQ(Asked->Suggested, Dir / "map-all.pdf");
  EXPECT_EQ(Asked->Types, std::vector{TMapFormat::Pdf});
  EXPECT_EQ(ReadBytes(Dir / "every-view.pdf"),
            RenderMap(DrawingOf(Source, TView::All, Verdict), TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
  EXPECT_EQ(ListFolder(Dir.Path()), "every-view.pdf linmap.dxf linmap.png map.cir sf.svg");
}

// The clipboard holds the view shown at its zoom: a bitmap of the map area's size, its PNG and the
// SVG of the same drawing.
TEST_F(MapWindow, CtrlCPutsTheViewOnTheClipboardAsABitmapPngAndSvg) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  SelectTab(*Window, 1);
  const POINT Middle = AreaMiddle(*Window);
  WheelStep(*Window, Middle.x, Middle.y);
  Press(*Window, 'C', FCONTROL);
  const TDrawing Drawing = DrawingOf(Source, TView::Ladder, Verdict, Window->Presenter().Zoom());
  const TPicture Picture = DrawPicture(Drawing, Size.Width, Size.Height);

  const std::string Dib = ClipboardBytes(CF_DIB);
  ASSERT_GE(Dib.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER Header{};
  std::memcpy(&Header, Dib.data(), sizeof Header);
  EXPECT_EQ(Header.biWidth, Size.Width);
  EXPECT_EQ(std::abs(Header.biHeight), Size.Height);
  // Its pixels, from the bottom row up: blue, green, red.
  const std::size_t Stride = (static_cast<std::size_t>(Size.Width) * Header.biBitCount / 8 + 3) / 4 * 4;
  ASSERT_GE(Dib.size(), sizeof Header + Stride * Size.Height);
  int Differ = 0;
  for (int Row = 0; Row < Size.Height; Row += 7)
    for (int Column = 0; Column < Size.Width; Column += 5) {
      const auto* Copied = reinterpret_cast<const uint8_t*>(Dib.data() + sizeof Header +
                                                            (Size.Height - 1 - Row) * Stride +
                                                            Column * Header.biBitCount / 8);
      const uint8_t* Drawn = Picture.Pixels.data() + (static_cast<std::size_t>(Row) * Size.Width + Column) * 4;
      Differ += Copied[0] != Drawn[2] || Copied[1] != Drawn[1] || Copied[2] != Drawn[0];
    }
  EXPECT_EQ(Differ, 0);

  const std::string Png = ClipboardBytes(RegisterClipboardFormatW(L"PNG"));
  EXPECT_EQ(Png, PngFile(Picture.Width, Picture.Height, Picture.Pixels));
  const TCopiedView Copied = CopyView(Drawing, Size.Width, Size.Height, 1);
  EXPECT_EQ(ClipboardBytes(RegisterClipboardFormatW(L"image/svg+xml")), Copied.Svg);
}

// Takes the pages printed on a 300-dpi A4 page across.
class TRecordingPrinter : public TPagePrinter {
public:
  explicit TRecordingPrinter(std::vector<TPicture>& Pages) : Pages_(Pages) {}
  TPrinterPage Page() const override { return {3508, 2480, 300}; }
  bool Print(const TPicture& Picture) override {
    Pages_.push_back(Picture);
    return true;
  }

private:
  std::vector<TPicture>& Pages_;
};

// The command of the menu item whose text begins with Text.
UINT MenuCommand(HWND Window, const std::wstring& Text) {
  const HMENU Bar = GetMenu(Window);
  for (int Menu = 0; Menu < GetMenuItemCount(Bar); ++Menu) {
    const HMENU Items = GetSubMenu(Bar, Menu);
    for (int Item = 0; Item < GetMenuItemCount(Items); ++Item) {
      wchar_t Name[80]{};
      GetMenuStringW(Items, static_cast<UINT>(Item), Name, 80, MF_BYPOSITION);
      if (std::wstring(Name).starts_with(Text))
        return GetMenuItemID(Items, Item);
    }
  }
  return 0;
}

// Ctrl+P prints the view shown on one page drawn at the printer's pixels, its title block on it;
// "Print all views" each view a page, at its own zoom.
TEST_F(MapWindow, CtrlPPrintsTheViewAtThePrintersResolution) {
  Open(false, Report);
  // The file the window opened: its name is in the title block.
  const TWindowSource Source = SourceOf(Dir / "map.cir");
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  std::vector<TPicture> Pages;
  Window->SetPrintDialog([&Pages]() -> std::unique_ptr<TPagePrinter> {
    return std::make_unique<TRecordingPrinter>(Pages);
  });
  SelectTab(*Window, 2);
  const POINT Middle = AreaMiddle(*Window);
  WheelStep(*Window, Middle.x, Middle.y);
  const TDrawingZoom SfZoom = Window->Presenter().Zoom();
  Press(*Window, 'P', FCONTROL);
  ASSERT_EQ(Pages.size(), 1u);
  EXPECT_EQ(Pages[0].Width, 3508);
  EXPECT_EQ(Pages[0].Height, 2480);
  EXPECT_TRUE(Pages[0].Pixels == DrawPicture(DrawingOf(Source, TView::Sf, Verdict, SfZoom), 3508, 2480).Pixels);
  EXPECT_EQ(StatusBarText(*Window), "Printed the view");

  Pages.clear();
  const UINT PrintAll = MenuCommand(Window->Handle(), L"Print all &views");
  ASSERT_NE(PrintAll, 0u);
  SendMessageW(Window->Handle(), WM_COMMAND, PrintAll, 0);
  ASSERT_EQ(Pages.size(), 4u);
  const TView Views[] = {TView::Map, TView::Ladder, TView::Sf, TView::Table};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(Pages[i].Pixels ==
                DrawPicture(DrawingOf(Source, Views[i], Verdict, Views[i] == TView::Sf ? SfZoom : TDrawingZoom{}), 3508,
                            2480).Pixels)
        << i;
}

TEST_F(MapWindow, TheMenusOfferEveryCommandWithItsKey) {
  Open(false);
  const HMENU Bar = GetMenu(Window->Handle());
  std::wstring Items;
  for (int Menu = 0; Menu < GetMenuItemCount(Bar); ++Menu) {
    wchar_t Name[80]{};
    GetMenuStringW(Bar, static_cast<UINT>(Menu), Name, 80, MF_BYPOSITION);
    Items += std::wstring(Name) + L":";
    const HMENU Sub = GetSubMenu(Bar, Menu);
    for (int Item = 0; Item < GetMenuItemCount(Sub); ++Item) {
      GetMenuStringW(Sub, static_cast<UINT>(Item), Name, 80, MF_BYPOSITION);
      Items += std::wstring(L" ") + (Name[0] ? Name : L"-") + L";";
    }
    Items += L"\n";
  }
  EXPECT_EQ(WideToUtf8(Items),
            "&File: &Open...\tCtrl+O; &Reload\tF5; Recent &files; -; &Save view as...\tCtrl+S; Save &all views as "
            "PDF...\tCtrl+Shift+S; -; Compare &with...; -; &Print view...\tCtrl+P; Print all &views...; -; "
            "&Close\tCtrl+W;\n"
            "&Edit: &Copy view\tCtrl+C; Copy &readout\tCtrl+Shift+C;\n"
            "&View: &Fit to window\tF; &Next view\tCtrl+Tab; &Previous view\tCtrl+Shift+Tab; -; &Depth "
            "cursor...\tCtrl+G; Next station depth\tDown; Previous station depth\tUp; Ten station depths "
            "deeper\tPage Down; Ten station depths shallower\tPage Up; &Clear the depth cursor\tEsc; -; Next rows of "
            "the table\tShift+Page Down; Previous rows of the table\tShift+Page Up; -; &Rules;\n"
            "&Help: &User's guide\tF1; -; &About Kestovar;\n");
}

// While the watched file is gone every view says so across the top of its map area, with the time
// the map shown was read; the notice goes once the file is read again.
TEST_F(MapWindow, AMissingFileIsNoticedOnEveryViewUntilItComesBack) {
  Open(true, Report);
  const std::string Path = Dir / "map.cir";
  // The file the window opened, read before it goes: its name is in the title block.
  const TWindowSource Source = SourceOf(Path);
  EXPECT_EQ(Window->Presenter().Notice(), "");
  ASSERT_TRUE(DeleteFileW(Utf8ToWide(Path).c_str()));
  ASSERT_TRUE(PumpUntil(*Window, [this] { return !Window->Presenter().Notice().empty(); }));
  const std::string Notice = Window->Presenter().Notice();
  const std::string Start = "Not current: " + Path + ": File not found. Shown: the map read at ";
  ASSERT_EQ(Notice.substr(0, Start.size()), Start);
  EXPECT_EQ(Notice.size(), Start.size() + 8);
  EXPECT_EQ(StatusBarText(*Window), Notice);
  const TPicture Strip = NoticePicture(Notice, Size.Width, NoticeHeight);
  for (int Tab : {0, 2}) {
    SelectTab(*Window, Tab);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
    const std::vector<uint8_t> Shown = ShownPixels(*Window);
    const std::size_t Row = static_cast<std::size_t>(Size.Width) * 4;
    EXPECT_TRUE(std::equal(Strip.Pixels.begin(), Strip.Pixels.end(), Shown.begin())) << Tab;
    EXPECT_TRUE(std::equal(Shown.begin() + static_cast<long>(Row * NoticeHeight), Shown.end(),
                           PainterPixels(Source, Window->Presenter().Tabs().Shown(), {}).begin() +
                               static_cast<long>(Row * NoticeHeight)))
        << Tab;
  }
  WriteBytes(Path, ReadBytes(Report));
  ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Notice().empty() && Window->Presenter().Sharp(); }));
  EXPECT_TRUE(ShownPixels(*Window) == PainterPixels(Source, Window->Presenter().Tabs().Shown(), {}));
}

// A file that is not there as the window opens: the window says so across an empty map area, and
// shows the file on the view asked for once it is written.
TEST_F(MapWindow, AFileNotThereYetOpensTheWindowWithItsNotice) {
  const std::string Path = Dir / "watch.txt";
  Window.emplace(GetModuleHandleW(nullptr), TWindowSource{TCirMap{}}, Path, Size, TView::Sf);
  Window->Presenter().ShowUnread(Path + ": File not found.");
  Window->Presenter().Watch(TestSettleMilliseconds);
  Window->Show(SW_SHOWNORMAL);
  PumpMapWindow(*Window, 100);
  EXPECT_TRUE(Window->Presenter().Blank());
  EXPECT_EQ(Window->Presenter().Notice(),
            "Not current: " + Path + ": File not found. Nothing shown: the file has not been read yet.");
  EXPECT_EQ(StatusBarText(*Window), Window->Presenter().Notice());
  const std::vector<uint8_t> Shown = ShownPixels(*Window);
  const TPicture Strip = NoticePicture(Window->Presenter().Notice(), Size.Width, NoticeHeight);
  EXPECT_TRUE(std::equal(Strip.Pixels.begin(), Strip.Pixels.end(), Shown.begin()));
  EXPECT_TRUE(std::all_of(Shown.begin() + static_cast<long>(Strip.Pixels.size()), Shown.end(),
                          [](uint8_t Byte) { return Byte == 255; }));

  WriteBytes(Path, ReadBytes(Report));
  ASSERT_TRUE(PumpUntil(*Window, [this] { return !Window->Presenter().Blank() && Window->Presenter().Sharp(); }));
  EXPECT_EQ(Window->Presenter().Notice(), "");
  EXPECT_EQ(Window->Presenter().Tabs().Shown(), TView::Sf);
  EXPECT_EQ(TabCtrl_GetCurSel(Window->TabStrip()), 2);
  // The tab strip has come above the map area.
  const SIZE Area = Window->MapArea();
  const TWindowSource Source = SourceOf(Path);
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  EXPECT_TRUE(ShownPixels(*Window) ==
              DrawPicture(DrawingOf(Source, TView::Sf, Verdict), static_cast<int>(Area.cx), static_cast<int>(Area.cy))
                  .Pixels);
}

}  // namespace

namespace {

std::wstring TitleOf(HWND Window) {
  wchar_t Title[512] = {};
  GetWindowTextW(Window, Title, 512);
  return Title;
}

std::wstring MenuItemText(HMENU Menu, int At) {
  wchar_t Text[512] = {};
  GetMenuStringW(Menu, static_cast<UINT>(At), Text, 512, MF_BYPOSITION);
  return Text;
}

}  // namespace

// Through the window itself: a file dragged from Explorer shows the copy pointer only when it is a
// report or a CIR file; dropped (WM_DROPFILES) or picked after Ctrl+O, it is shown, named in the
// title and listed first in File > Recent files; a file that cannot be read is told in a box and
// changes nothing.
TEST(MapWindowFiles, OpensADroppedOrPickedFileAndListsItInRecentFiles) {
  TTempDir Dir;
  const std::string First = Dir / "first.cir", Second = Dir / "second.cir";
  WriteBytes(First, ReadBytes(TwoWells));
  WriteBytes(Second, ReadBytes(TwoWells));
  WriteBytes(Dir / "notes.doc", "");
  TMemorySettings Settings;
  TWinMapWindow Window(GetModuleHandleW(nullptr), SourceOf(First), First, Size);
  Window.Presenter().UseSettings(Settings, false);
  std::vector<std::string> Boxes;
  Window.SetMessageBox([&Boxes](const std::string& Text) { Boxes.push_back(Text); });
  Window.Show(SW_SHOWNORMAL);
  EXPECT_EQ(DragEffect(Window.DropTarget(), {Second}), static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(DragEffect(Window.DropTarget(), {Dir / "notes.doc"}), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(DragEffect(Window.DropTarget(), {First, Second}), static_cast<DWORD>(DROPEFFECT_NONE));

  DropFiles(Window.Handle(), {Dir / "notes.doc"});
  EXPECT_EQ(Window.Presenter().Path(), First);
  DropFiles(Window.Handle(), {Second});
  EXPECT_EQ(Window.Presenter().Path(), Second);
  EXPECT_EQ(TitleOf(Window.Handle()), Utf8ToWide(Second) + L" - kestovar-map");
  ASSERT_EQ(GetMenuItemCount(Window.RecentMenu()), 4);
  EXPECT_EQ(MenuItemText(Window.RecentMenu(), 0), L"&1 second.cir");
  EXPECT_EQ(MenuItemText(Window.RecentMenu(), 1), L"&2 first.cir");
  EXPECT_EQ(MenuItemText(Window.RecentMenu(), 3), L"&Clear list");

  std::optional<TOpenQuestion> Asked;
  std::string Answer = Dir / "gone.cir";
  Window.SetOpenDialog([&](const TOpenQuestion& Question) {
    Asked = Question;
    return std::optional(Answer);
  });
  Press(Window, 'O', FCONTROL);
  ASSERT_TRUE(Asked);
  EXPECT_EQ(Asked->Folder, Dir.Path());
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].find("gone.cir"), std::string::npos) << Boxes[0];
  EXPECT_EQ(Window.Presenter().Path(), Second);
  Answer = First;
  Press(Window, 'O', FCONTROL);
  EXPECT_EQ(Window.Presenter().Path(), First);
  EXPECT_EQ(MenuItemText(Window.RecentMenu(), 0), L"&1 first.cir");
  EXPECT_EQ(Boxes.size(), 1u);
}
