// The Windows map window's steps on a big map or report, timed by the program itself (the cross
// build has no benchmark library): a wheel step and a drag step (the message handled and the moved
// or scaled last picture painted, while the drawing thread works on the sharp one), and the sharp
// redraw after a wheel step; on the map, and from a report on the SF plot. Each time is the median
// of its rounds, in milliseconds. Run by hand, with a display (under Wine: Xvfb):
//   kestovar-window-bench.exe FILE [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "map/files/MapSource.h"
#include "map/window/win32/WinMapWindow.h"
#include "survey/os/Os.h"

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration Time) { return std::chrono::duration<double, std::milli>(Time).count(); }

double Median(std::vector<double> Times) {
  std::sort(Times.begin(), Times.end());
  return Times[Times.size() / 2];
}

// Handles the window's messages until its picture is sharp, at most a minute.
bool WaitForSharp(TWinMapWindow& Window) {
  const auto Until = TClock::now() + std::chrono::minutes(1);
  while (!Window.Presenter().Sharp() && TClock::now() < Until)
    PumpMapWindow(Window, 5);
  return Window.Presenter().Sharp();
}

class TSteps {
public:
  TSteps(TWinMapWindow& Window) : Window_(Window) {
    const TPixelRect Area = Window.Presenter().OnScreen().Area();
    Middle_ = {static_cast<LONG>((Area.Left + Area.Right) / 2), static_cast<LONG>((Area.Top + Area.Bottom) / 2)};
  }
  // Notches in and out in turn, so that the zoom stays near the fit.
  double Wheel(int Round) {
    POINT At{Middle_.x, Middle_.y + Window_.MapTop()};
    ClientToScreen(Window_.Handle(), &At);
    const auto Start = TClock::now();
    SendMessageW(Window_.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, Round % 2 ? -WHEEL_DELTA : WHEEL_DELTA),
                 MAKELPARAM(At.x, At.y));
    UpdateWindow(Window_.Handle());
    return Milliseconds(TClock::now() - Start);
  }
  double Drag(int Round) {
    const int Y = Middle_.y + Window_.MapTop();
    const int X = Middle_.x + (Round % 2 ? 0 : 7);
    const auto Start = TClock::now();
    SendMessageW(Window_.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(X, Y));
    UpdateWindow(Window_.Handle());
    return Milliseconds(TClock::now() - Start);
  }
  void Press() {
    SendMessageW(Window_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Middle_.x, Middle_.y + Window_.MapTop()));
  }
  void Release() {
    SendMessageW(Window_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(Middle_.x, Middle_.y + Window_.MapTop()));
  }

private:
  TWinMapWindow& Window_;
  POINT Middle_;
};

void Measure(TWinMapWindow& Window, TView View, const char* Name, int Rounds) {
  Window.Presenter().ShowView(View);
  Window.Presenter().FitToWindow();
  if (!WaitForSharp(Window)) {
    std::printf("%s: no sharp picture within a minute\n", Name);
    return;
  }
  TSteps Steps(Window);
  std::vector<double> Wheel, Drag, Sharp;
  for (int Round = 0; Round < Rounds; ++Round)
    Wheel.push_back(Steps.Wheel(Round));
  WaitForSharp(Window);
  Steps.Press();
  for (int Round = 0; Round < Rounds; ++Round)
    Drag.push_back(Steps.Drag(Round));
  Steps.Release();
  WaitForSharp(Window);
  for (int Round = 0; Round < std::max(3, Rounds / 10); ++Round) {
    const auto Start = TClock::now();
    Steps.Wheel(Round);
    WaitForSharp(Window);
    Sharp.push_back(Milliseconds(TClock::now() - Start));
  }
  std::printf("%-4s wheel step %8.1f ms   drag step %8.1f ms   sharp redraw after a wheel step %8.1f ms\n", Name,
              Median(Wheel), Median(Drag), Median(Sharp));
}

}  // namespace

int KestovarMain(int Argc, char** Argv) {
  if (Argc < 2) {
    std::fprintf(stderr, "Usage: kestovar-window-bench FILE [ROUNDS]\n");
    return 2;
  }
  const std::string Path = Argv[1];
  const int Rounds = Argc > 2 ? std::max(1, std::atoi(Argv[2])) : 50;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, std::cerr);
  if (!Loaded)
    return 1;
  const bool FromReport = Loaded->Scan.has_value();
  TWinMapWindow Window(GetModuleHandleW(nullptr), {std::move(Loaded->Map), std::move(Loaded->Scan)}, Path,
                       TMapSize{1200, 800});
  Window.Show(SW_SHOWNORMAL);
  // The area asked for is at 96 dots per inch; a denser display gives it as many more pixels.
  const SIZE Area = Window.MapArea();
  std::printf("map window at %u dots per inch, its map area %ld x %ld, %d rounds (medians)\n", Window.Dpi(), Area.cx,
              Area.cy, Rounds);
  Measure(Window, TView::Map, "map", Rounds);
  if (FromReport)
    Measure(Window, TView::Sf, "SF", Rounds);
  return 0;
}
