// The map window's steps on a big map, with Qt's offscreen platform: a wheel step and a drag step
// (the event handled and the moved or scaled last picture painted, while the drawing threads work
// on the sharp one), and the sharp redraw after a wheel step (from the event until the sharp
// picture is shown). The map: the CIR file named by --map.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "MapArgument.h"
#include "cir/CirReader.h"
#include "map/window/MapWindow.h"

namespace {

std::string MapPath;

// A window of the default size on the map, its first sharp picture shown.
class TShownMap {
public:
  TShownMap() : View_(TWindowSource{ReadCirFile(MapPath)}) {
    View_.resize(1200, 800);
    View_.show();
    WaitForSharp();
  }
  TMapView& View() { return View_; }
  // At most a minute: a map that takes longer is not worth a benchmark.
  bool WaitForSharp() {
    const QDeadlineTimer Deadline(60000);
    while (!View_.Sharp() && !Deadline.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 1);
    return View_.Sharp();
  }
  void Wheel(int Angle) {
    const QPointF At(500, 350);
    QWheelEvent Event(At, At, QPoint(), QPoint(0, Angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View_, &Event);
  }
  void Mouse(QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
    QMouseEvent Event(Type, At, At, Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(&View_, &Event);
  }

private:
  TMapView View_;
};

// Notches in and out in turn, so that the zoom stays near the fit.
void BM_WheelStep(benchmark::State& State) {
  TShownMap Map;
  int Angle = 120;
  for (auto _ : State) {
    Map.Wheel(Angle);
    benchmark::DoNotOptimize(Map.View().grab());
    Angle = -Angle;
  }
  Map.WaitForSharp();
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DragStep(benchmark::State& State) {
  TShownMap Map;
  Map.Mouse(QEvent::MouseButtonPress, {500, 350}, Qt::LeftButton, Qt::LeftButton);
  double X = 500;
  int Step = 7;
  for (auto _ : State) {
    X += Step;
    Step = -Step;
    Map.Mouse(QEvent::MouseMove, {X, 350}, Qt::NoButton, Qt::LeftButton);
    benchmark::DoNotOptimize(Map.View().grab());
  }
  Map.Mouse(QEvent::MouseButtonRelease, {X, 350}, Qt::LeftButton, Qt::NoButton);
  Map.WaitForSharp();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SharpRedraw(benchmark::State& State) {
  TShownMap Map;
  int Angle = 120;
  for (auto _ : State) {
    Map.Wheel(Angle);
    if (!Map.WaitForSharp())
      State.SkipWithError("no sharp picture within a minute");
    Angle = -Angle;
  }
}
BENCHMARK(BM_SharpRedraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int Argc, char** Argv) {
  if (!TakeMapArgument(Argc, Argv, "kestovar-window-bench", MapPath))
    return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(Argc, Argv);
  return RunBenchmarks(Argc, Argv);
}
