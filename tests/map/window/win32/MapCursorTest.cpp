// The Windows map window's hover and depth cursor through its own messages, the cases the Qt
// window's test runs too (CursorCases.h): the pointer over a station gives its readout in the status
// bar and the tooltip and rings it, off every station (or once a zoom has moved it away) the hint
// comes back; a click on the SF plot sets the cursor and a drag pans instead; the key table's Down,
// Page Down, Up and Page Up step through the station depths wherever the focus is, Ctrl+G asks for
// a depth, Escape clears it, Ctrl+Shift+C copies the readout; every view shows the cursor as the
// raster painter draws it, its readout panel in SF order, and the saves and the copy carry it;
// --watch keeps it; a CIR file has none. Every wait is bounded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "map/files/MapFiles.h"
#include "map/files/RasterPicture.h"
#include "map/window/CopyAndPrint.h"
#include "survey/os/WindowsText.h"
#include "support/TempDir.h"
#include "verdict/AtDepthTable.h"
#include "verdict/Readout.h"
#include "CursorCases.h"
#include "ViewChecks.h"
#include "WinMapProbe.h"

namespace {

constexpr TMapSize Size{640, 420};

// Display pixels a device-independent pixel, at the density the test is run at.
double DisplayScale() {
  const char* Dpi = std::getenv("KESTOVAR_EXPECTED_DPI");
  return Dpi ? std::atof(Dpi) / USER_DEFAULT_SCREEN_DPI : 1;
}

WORD KeyOf(TCursorKey Key) {
  switch (Key) {
  case TCursorKey::Down: return VK_DOWN;
  case TCursorKey::Up: return VK_UP;
  case TCursorKey::PageDown: return VK_NEXT;
  case TCursorKey::PageUp: return VK_PRIOR;
  }
  return 0;
}

// The pointer moved to the map area's pixel At without a button, as the system tells the window.
void Point(const TWinMapWindow& Window, TPoint At) {
  SendMessageW(Window.Handle(), WM_MOUSEMOVE, 0,
               MAKELPARAM(static_cast<int>(At.X + 0.5), static_cast<int>(At.Y + 0.5) + Window.MapTop()));
}

// The left button pressed and released at the map area's pixel (X, Y) without moving.
void Click(const TWinMapWindow& Window, int X, int Y) {
  SendMessageW(Window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y + Window.MapTop()));
  SendMessageW(Window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(X, Y + Window.MapTop()));
}

// The map area's pixel where the view shown draws station Station of well Well of Source.
TPoint PixelOf(TWinMapWindow& Window, const TWindowSource& Source, std::size_t Well, std::size_t Station) {
  const TScanStation& S = Source.Scan->Wells[Well].Stations[Station];
  const bool OnMap = Window.Presenter().Tabs().Shown() == TView::Map;
  const std::optional<TPoint> At =
      Window.Presenter().OnScreen().Pixel(Window.Presenter().Zoom(), Window.Presenter().Tabs().Shown(), OnMap ? S.X : S.RefDepth, OnMap ? S.Y : S.Distance);
  return At.value_or(TPoint{-100, -100});
}

// The clipboard's text, UTF-8, as another program pastes it.
std::string ClipboardText() {
  const std::string Bytes = ClipboardBytes(CF_UNICODETEXT);
  std::wstring Text(Bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(Text.data(), Bytes.data(), Text.size() * sizeof(wchar_t));
  return WideToUtf8(Text.c_str());
}

std::string WithCrLf(const std::string& Text) {
  std::string Lines;
  for (const char C : Text)
    Lines += C == '\n' ? std::string("\r\n") : std::string(1, C);
  return Lines;
}

class MapCursor : public testing::Test {
protected:
  void Open(const std::string& Bytes, const std::string& Name = "r.txt", bool Watch = false) {
    Path = Dir / Name;
    WriteBytes(Path, Bytes);
    Source.emplace(SourceOf(Path));
    // The pointer well away from the window, where no move of its reaches the window.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Window.emplace(GetModuleHandleW(nullptr), SourceOf(Path), Path, Size);
    if (Watch)
      Window->Presenter().Watch(TestSettleMilliseconds);
    Window->Show(SW_SHOWNORMAL);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  }
  void ShowTab(int Tab) {
    SelectTab(*Window, Tab);
    ASSERT_TRUE(PumpUntil(*Window, [this] { return Window->Presenter().Sharp(); }));
  }
  std::string Hint() const { return ReportWindowHint; }
  void TearDown() override {
    Window.reset();
    MSG Left{};
    while (PeekMessageW(&Left, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  TTempDir Dir;
  std::string Path;
  std::optional<TWindowSource> Source;
  std::optional<TWinMapWindow> Window;
};

TEST_F(MapCursor, APointerOverAStationGivesItsReadoutAndOutlinesIt) {
  Open(CursorReport());
  const TScanWell& Stop = Source->Scan->Wells[1];
  const std::string Readout = StationReadout(Stop, Stop.Stations[0], {});
  for (const int Tab : {0, 1}) {
    ShowTab(Tab);
    const std::vector<uint8_t> Bare = ShownPixels(*Window);
    const TPoint At = PixelOf(*Window, *Source, 1, 0);
    // Within reach, five device-independent pixels off: at 144 dots per inch beyond 6 of the
    // display's pixels.
    Point(*Window, {At.X + 5 * DisplayScale(), At.Y});
    EXPECT_EQ(StatusBarText(*Window), Readout) << Tab;
    ASSERT_TRUE(Window->Presenter().Hover().Target().has_value()) << Tab;
    EXPECT_EQ(Window->Presenter().Hover().Target()->Well, 1u);
    EXPECT_EQ(Window->Presenter().Hover().Target()->Item, 0u);
    EXPECT_TRUE(IsWindowVisible(Window->Tooltip())) << Tab;
    UpdateWindow(Window->Handle());
    EXPECT_TRUE(ShownPixels(*Window) != Bare) << Tab;
    // Off every station, the hint again and the picture as it was.
    Point(*Window, {At.X, At.Y + 40});
    EXPECT_EQ(StatusBarText(*Window), Hint()) << Tab;
    EXPECT_FALSE(Window->Presenter().Hover().Target().has_value()) << Tab;
    EXPECT_FALSE(IsWindowVisible(Window->Tooltip())) << Tab;
    UpdateWindow(Window->Handle());
    EXPECT_TRUE(ShownPixels(*Window) == Bare) << Tab;
    // A zoom takes the station from under the pointer: it is told no more.
    Point(*Window, {At.X + 3, At.Y - 2});
    ASSERT_TRUE(Window->Presenter().Hover().Target().has_value()) << Tab;
    POINT Screen{static_cast<LONG>(At.X), static_cast<LONG>(At.Y) + Window->MapTop()};
    ClientToScreen(Window->Handle(), &Screen);
    SendMessageW(Window->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(Screen.x, Screen.y));
    EXPECT_FALSE(Window->Presenter().Hover().Target().has_value()) << Tab;
    EXPECT_EQ(StatusBarText(*Window), Hint()) << Tab;
  }
}

TEST_F(MapCursor, AClickOnTheSfPlotSetsTheCursorAndADragPansInstead) {
  Open(CursorReport());
  ShowTab(2);
  const TPixelRect Area = Window->Presenter().OnScreen().Area();
  const int X = static_cast<int>((Area.Left + 2 * Area.Right) / 3), Y = static_cast<int>((Area.Top + Area.Bottom) / 2);
  const double Depth = ClickedDepth(Window->Presenter().OnScreen().Chart(Window->Presenter().Zoom().Range)->DepthAt(X));
  Click(*Window, X, Y);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(Depth));
  EXPECT_EQ(StatusBarText(*Window), AtDepthLine(*Source->Scan, Depth, {}));

  const TDrawingZoom Before = Window->Presenter().Zoom();
  Drag(*Window, X, Y, 60, 0);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(Depth));
  EXPECT_FALSE(Window->Presenter().Zoom() == Before);
}

TEST_F(MapCursor, KeysStepAskClearAndCopy) {
  Open(CursorReport());
  std::optional<std::string> Typed = CommaDepth;
  Window->SetDepthAsker([&Typed] { return Typed; });
  Press(*Window, 'G', FCONTROL);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::nullopt);
  EXPECT_EQ(StatusBarText(*Window), CommaDepthStatus);
  Typed = "1000";
  Press(*Window, 'G', FCONTROL);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(1000.0));
  EXPECT_EQ(StatusBarText(*Window), StatusAt1000);

  for (const TCursorStep& Step : CursorSteps) {
    Press(*Window, KeyOf(Step.Key));
    EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(Step.Depth));
  }
  // The keys are the view's after a click on a tab too, which gives the strip the focus.
  ClickTab(*Window, 1);
  ASSERT_EQ(GetFocus(), Window->TabStrip());
  Press(*Window, VK_DOWN);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(1050.0));
  EXPECT_EQ(Window->Presenter().Tabs().Shown(), TView::Ladder);

  Press(*Window, 'C', FCONTROL | FSHIFT);
  EXPECT_EQ(ClipboardText(), WithCrLf(AtDepthTable(*Source->Scan, 1050, {}, {})));
  EXPECT_EQ(StatusBarText(*Window), "Copied the readout at 1050.00");
  Press(*Window, VK_ESCAPE);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::nullopt);
  EXPECT_EQ(StatusBarText(*Window), Hint());
}

TEST_F(MapCursor, EveryViewShowsTheCursorWithTheReadoutPanelInSfOrder) {
  Open(CursorReport());
  Window->Presenter().SetCursorDepth(1000);
  const std::optional<TVerdict> With = VerdictOf(*Source, 1000), Without = VerdictOf(*Source);
  for (int Tab = 0; Tab < 4; ++Tab) {
    ShowTab(Tab);
    const TView Shown = Window->Presenter().Tabs().Shown();
    const std::vector<uint8_t> Pixels = ShownPixels(*Window);
    const SIZE Area = Window->MapArea();
    EXPECT_TRUE(Pixels == DrawPicture(DrawingOf(*Source, Shown, With), Area.cx, Area.cy).Pixels) << Tab;
    EXPECT_FALSE(Pixels == DrawPicture(DrawingOf(*Source, Shown, Without), Area.cx, Area.cy).Pixels) << Tab;
    EXPECT_EQ(PanelOrderFault(*Source, Shown), "");
  }
}

// What leaves the window carries the cursor as the window shows it.
TEST_F(MapCursor, SavesAndCopiesCarryTheCursor) {
  Open(CursorReport());
  ShowTab(2);
  Window->Presenter().SetCursorDepth(1050);
  const std::optional<TVerdict> Verdict = VerdictOf(*Source, 1050);
  std::string Name;
  Window->SetSaveDialog([&Name](const TSaveQuestion& Question) { return TSaveAnswer{Name, Question.Selected}; });
  Name = Dir / "sf.svg";
  Press(*Window, 'S', FCONTROL);
  EXPECT_TRUE(ReadBytes(Name) ==
              RenderMap(DrawingOf(*Source, TView::Sf, Verdict), TMapFormat::Svg, DefaultMapSize(TMapFormat::Svg)));
  Name = Dir / "all.pdf";
  Press(*Window, 'S', FCONTROL | FSHIFT);
  EXPECT_TRUE(ReadBytes(Name) ==
              RenderMap(DrawingOf(*Source, TView::All, Verdict), TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
  Press(*Window, 'C', FCONTROL);
  EXPECT_EQ(ClipboardBytes(RegisterClipboardFormatW(L"image/svg+xml")),
            CopyView(DrawingOf(*Source, TView::Sf, Verdict, Window->Presenter().Zoom()), Size.Width, Size.Height, 1).Svg);
}

TEST_F(MapCursor, WatchingKeepsTheCursor) {
  Open(CursorReport(), "r.txt", true);
  Window->Presenter().SetCursorDepth(1050);
  WriteBytes(Path + ".new", CursorReport("80.00"));
  ASSERT_TRUE(MoveFileExW(Utf8ToWide(Path + ".new").c_str(), Utf8ToWide(Path).c_str(), MOVEFILE_REPLACE_EXISTING));
  const TCirMap Changed = SourceOf(Path).Map;
  ASSERT_FALSE(Changed == Source->Map);
  ASSERT_TRUE(PumpUntil(*Window, [&] { return Window->Presenter().Map() == Changed; }));
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(1050.0));
  Press(*Window, VK_DOWN);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::optional(1100.0));
}

TEST_F(MapCursor, ACirFileHasNoCursor) {
  Open(ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"), "plan.cir");
  EXPECT_EQ(StatusBarText(*Window), std::string(MapWindowHint));
  Window->SetDepthAsker([] { return std::optional<std::string>("1000"); });
  Press(*Window, 'G', FCONTROL);
  EXPECT_EQ(Window->Presenter().Cursor().Depth(), std::nullopt);
  EXPECT_EQ(StatusBarText(*Window), CursorWithoutReport);
}

}  // namespace
