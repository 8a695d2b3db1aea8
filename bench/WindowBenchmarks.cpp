// The map window's steps on a big map, with Qt's offscreen platform: a wheel step and a drag step
// (the event handled and the moved or scaled last picture painted, while the drawing threads work
// on the sharp one), and the sharp redraw after a wheel step (from the event until the sharp
// picture is shown, wall clock and the whole process's CPU time), and its yardstick, one painter
// drawing the same view whole; on the map, and from a report on the SF plot, whose wheel zooms its
// depths.
// The file: the CIR file or the report named by --map.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MapArgument.h"
#include "map/files/MapSource.h"
#include "map/window/MapWindow.h"
#include "map/window/ViewTabs.h"
#include "paint/RasterPainter.h"

namespace {

std::optional<TWindowSource> Source;

// A window of the default size on View of the file, its first sharp picture shown.
class TShownView {
public:
  explicit TShownView(TView Shown) : Window_(*Source, "map", Shown), View_(Window_.MapView()) {
    Window_.SetMapSize(1200, 800);
    Window_.show();
    WaitForSharp();
    const TPixelRect Area = Window_.Presenter().OnScreen().Area();
    Middle_ = {(Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2};
  }
  TMapView& View() { return View_; }
  const TDrawingZoom& Zoom() { return Window_.Presenter().Zoom(); }
  // At most a minute: a view that takes longer is not worth a benchmark. The wait sleeps until an
  // event comes (the drawing threads post one as the sharp picture arrives), so that it takes no
  // processor from them; a tick wakes it now and then to look at the clock.
  bool WaitForSharp() {
    const QDeadlineTimer Deadline(60000);
    QTimer Tick;
    Tick.start(100);
    while (!Window_.Presenter().Sharp() && !Deadline.hasExpired())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return Window_.Presenter().Sharp();
  }
  // Over the middle of the drawing area.
  void Wheel(int Angle) {
    QWheelEvent Event(Middle_, Middle_, QPoint(), QPoint(0, Angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&View_, &Event);
  }
  void Mouse(QEvent::Type Type, double Dx, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
    const QPointF At = Middle_ + QPointF(Dx, 0);
    QMouseEvent Event(Type, At, At, Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(&View_, &Event);
  }

private:
  TMapWindow Window_;
  TMapView& View_;
  QPointF Middle_;
};

// Whether View can be shown: the charts need a report.
bool Offered(benchmark::State& State, TView View) {
  if (View == TView::Map || Source->Scan)
    return true;
  State.SkipWithError("a CIR file has no charts: give a report");
  return false;
}

// Notches in and out in turn, so that the zoom stays near the fit.
void BM_WheelStep(benchmark::State& State, TView View) {
  if (!Offered(State, View))
    return;
  TShownView Shown(View);
  int Angle = 120;
  for (auto _ : State) {
    Shown.Wheel(Angle);
    benchmark::DoNotOptimize(Shown.View().grab());
    Angle = -Angle;
  }
  Shown.WaitForSharp();
}
BENCHMARK_CAPTURE(BM_WheelStep, map, TView::Map)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WheelStep, sf, TView::Sf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DragStep(benchmark::State& State, TView View) {
  if (!Offered(State, View))
    return;
  TShownView Shown(View);
  Shown.Mouse(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
  double X = 0;
  int Step = 7;
  for (auto _ : State) {
    X += Step;
    Step = -Step;
    Shown.Mouse(QEvent::MouseMove, X, Qt::NoButton, Qt::LeftButton);
    benchmark::DoNotOptimize(Shown.View().grab());
  }
  Shown.Mouse(QEvent::MouseButtonRelease, X, Qt::LeftButton, Qt::NoButton);
  Shown.WaitForSharp();
}
BENCHMARK_CAPTURE(BM_DragStep, map, TView::Map)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DragStep, sf, TView::Sf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SharpRedraw(benchmark::State& State, TView View) {
  if (!Offered(State, View))
    return;
  TShownView Shown(View);
  int Angle = 120;
  for (auto _ : State) {
    Shown.Wheel(Angle);
    if (!Shown.WaitForSharp())
      State.SkipWithError("no sharp picture within a minute");
    Angle = -Angle;
  }
}
BENCHMARK_CAPTURE(BM_SharpRedraw, map, TView::Map)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_SharpRedraw, sf, TView::Sf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2);

// The sharp redraw's yardstick: one painter drawing the same views whole at the window's size (the
// zooms its wheel steps in and out give), on this thread alone, its layout included. Run pinned to
// one processor beside the redraw pinned to one and to two.
void BM_OnePainter(benchmark::State& State, TView View) {
  if (!Offered(State, View))
    return;
  std::vector<TDrawingZoom> Zooms;
  {
    TShownView Shown(View);
    for (const int Angle : {120, -120}) {
      Shown.Wheel(Angle);
      Zooms.push_back(Shown.Zoom());
      Shown.WaitForSharp();
    }
  }
  const std::optional<TVerdict> Verdict = VerdictOf(*Source);
  std::size_t Next = 0;
  for (auto _ : State) {
    TRasterPainter Painter(1200, 800);
    DrawViews(DrawingOf(*Source, View, Verdict, Zooms[Next]), Painter);
    benchmark::DoNotOptimize(Painter.Pixels().data());
    Next = 1 - Next;
  }
}
BENCHMARK_CAPTURE(BM_OnePainter, map, TView::Map)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_OnePainter, sf, TView::Sf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int Argc, char** Argv) {
  std::string Path;
  if (!TakeMapArgument(Argc, Argv, "kestovar-window-bench", Path, "FILE (a CIR file or a report)"))
    return 2;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, std::cerr);
  if (!Loaded)
    return 1;
  Source.emplace(std::move(Loaded->Map), std::move(Loaded->Scan));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(Argc, Argv);
  return RunBenchmarks(Argc, Argv);
}
