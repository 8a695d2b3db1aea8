// The Windows window at the display's pixel density: every designed place, size and font times the
// density / 96, the status bar's panels too, the window on its designed screen place scaled and moved
// onto the work area; at 96 exactly the designed pixels. At the density the system gives (96 in the
// tests' Wine prefix; wine-at-dpi.sh sets another and says which in KESTOVAR_EXPECTED_DPI), and after
// WM_DPICHANGED, sent as Windows sends it when the window moves to a monitor of another density
// (Wine never sends it).
#include "ProbedWindow.h"
#include "form/ControlTable.h"
#include "form/DisplayScale.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

int ExpectedDpi() {
  const char* Dpi = std::getenv("KESTOVAR_EXPECTED_DPI");
  return Dpi ? std::atoi(Dpi) : DesignDpi;
}

TBounds ClientBounds(HWND Window, HWND Control) {
  RECT Bounds{};
  GetWindowRect(Control, &Bounds);
  MapWindowPoints(HWND_DESKTOP, Window, reinterpret_cast<POINT*>(&Bounds), 2);
  return {Bounds.left, Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

LONG FontHeight(HWND Control) {
  LOGFONTW Font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)), sizeof Font, &Font);
  return Font.lfHeight;
}

// The window laid out for Dpi: the client area, every control, a radio item, the fonts and the status
// bar with its panels. (Not the height of a combo box's list items: Wine's follows the font.)
void ExpectLaidOutAt(const TProbedWindow& Window, int Dpi) {
  SCOPED_TRACE("at " + std::to_string(Dpi) + " dots per inch");
  EXPECT_EQ(Window.Dpi(), static_cast<UINT>(Dpi));
  const auto Scaled = [Dpi](int Length) { return ScaledLength(Length, Dpi); };
  RECT Client{};
  GetClientRect(Window.Handle(), &Client);
  EXPECT_EQ(Client.right, Scaled(MainWindow.ClientWidth));
  EXPECT_EQ(Client.bottom, Scaled(MainWindow.ClientHeight));
  for (const TControlSpec& Design : Controls())
    EXPECT_TRUE(AtDesignedPlace(Design, ClientBounds(Window.Handle(), Window.Control(Design.Name)),
                                ScaledBounds(InClientArea(Design), Dpi)))
        << Design.Name;
  TBounds Item = RadioItemBounds(ControlSpec("RGInputType"), 1);
  Item.Left += InClientArea(ControlSpec("RGInputType")).Left;
  Item.Top += InClientArea(ControlSpec("RGInputType")).Top;
  EXPECT_EQ(ClientBounds(Window.Handle(), Window.RadioItem(1)), ScaledBounds(Item, Dpi));
  EXPECT_EQ(FontHeight(Window.Control("eRondFile")), -Scaled(MainWindow.FontPixels));
  EXPECT_EQ(FontHeight(Window.Control("MSurveyProgram")), -Scaled(MainWindow.FontPixels));
  EXPECT_EQ(FontHeight(Window.StatusBar()), -Scaled(MainWindow.FontPixels));
  EXPECT_EQ(ClientBounds(Window.Handle(), Window.StatusBar()),
            (TBounds{0, Scaled(MainWindow.ClientHeight) - Scaled(MainWindow.StatusBarHeight),
                     Scaled(MainWindow.ClientWidth), Scaled(MainWindow.StatusBarHeight)}));
  int Edges[3] = {};
  SendMessageW(Window.StatusBar(), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(Edges));
  EXPECT_EQ(Edges[0], Scaled(150));
  EXPECT_EQ(Edges[1], Scaled(250));
}

TEST(WindowDpi, IsTheDesignAtTheDisplaysDensity) {
  TProbedWindow Window;
  const int Dpi = ExpectedDpi();
  ExpectLaidOutAt(Window, Dpi);
  // The client area is the designed one times the scale, to a pixel or two.
  RECT Client{};
  GetClientRect(Window.Handle(), &Client);
  EXPECT_NEAR(Client.right, 342.0 * Dpi / 96, 2);
  EXPECT_NEAR(Client.bottom, 377.0 * Dpi / 96, 2);

  RECT Frame{};
  GetWindowRect(Window.Handle(), &Frame);
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromWindow(Window.Handle(), MONITOR_DEFAULTTONEAREST), &Monitor);
  const RECT& Work = Monitor.rcWork;
  EXPECT_EQ(Frame.left, std::min<LONG>(ScaledLength(MainWindow.Frame.Left, Dpi), Work.right - (Frame.right - Frame.left)));
  EXPECT_EQ(Frame.top, std::min<LONG>(ScaledLength(MainWindow.Frame.Top, Dpi), Work.bottom - (Frame.bottom - Frame.top)));
  EXPECT_LE(Frame.right, Work.right);
  EXPECT_LE(Frame.bottom, Work.bottom);
}

// How wide a control's text is drawn in its own font.
int TextWidth(HWND Control) {
  wchar_t Text[128] = {};
  const int Length = GetWindowTextW(Control, Text, 128);
  HDC Screen = GetDC(nullptr);
  const HGDIOBJ Before = SelectObject(Screen, reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)));
  SIZE Extent{};
  GetTextExtentPoint32W(Screen, Text, Length, &Extent);
  SelectObject(Screen, Before);
  ReleaseDC(nullptr, Screen);
  return Extent.cx;
}

bool Overlap(const TBounds& A, const TBounds& B) {
  return A.Left < B.Left + B.Width && B.Left < A.Left + A.Width && A.Top < B.Top + B.Height && B.Top < A.Top + A.Height;
}

// Every label's text whole in the font the system gives, and no label over another control (the
// group frames hold them, and are left out).
TEST(WindowDpi, EveryLabelShowsItsTextWhole) {
  TProbedWindow Window;
  for (const TControlSpec& Label : Controls()) {
    if (Label.Kind != TControlKind::Label)
      continue;
    HWND Control = Window.Control(Label.Name);
    const TBounds Shown = ClientBounds(Window.Handle(), Control);
    EXPECT_LE(TextWidth(Control), Shown.Width) << Label.Name << " at " << ExpectedDpi();
    for (const TControlSpec& Other : Controls()) {
      if (&Other != &Label && Other.Kind != TControlKind::GroupBox && Other.Kind != TControlKind::RadioGroup) {
        EXPECT_FALSE(Overlap(Shown, ClientBounds(Window.Handle(), Window.Control(Other.Name))))
            << Label.Name << " over " << Other.Name << " at " << ExpectedDpi();
      }
    }
  }
}

TEST(WindowDpi, IsLaidOutAgainOnAMonitorOfAnotherDensity) {
  TProbedWindow Window;
  const int Dpi = ExpectedDpi();
  for (const int Other : {192, 120, Dpi}) {
    RECT Suggested{40 + Other, 30, 800, 700};
    SendMessageW(Window.Handle(), WM_DPICHANGED, MAKEWPARAM(Other, Other), reinterpret_cast<LPARAM>(&Suggested));
    ExpectLaidOutAt(Window, Other);
    RECT Frame{};
    GetWindowRect(Window.Handle(), &Frame);
    EXPECT_EQ(Frame.left, 40 + Other);
    EXPECT_EQ(Frame.top, 30);
  }
}

}  // namespace
