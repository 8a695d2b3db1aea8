// kestovar-map-bench: where the time of a map file goes, step by step, on the CIR file named by
// --map: its reading, its layout (every shape placed, none drawn), each format drawn in memory, the
// picture alone (one painter, two, and one a processor; CPU time the whole process's), one painter
// drawing the window's view whole (the yardstick of its redraws) and the PNG's compression. A
// format's drawing less the reading and the layout is what its painter costs; the reading and the
// layout are the part of every format's time that no painter can take away.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "MapArgument.h"
#include "cir/CirReader.h"
#include "map/files/MapFiles.h"
#include "paint/PngFile.h"
#include "map/files/RasterPicture.h"
#include "map/draw/Views.h"
#include "paint/RasterPainter.h"

namespace {

std::string MapPath;

const std::string& MapBytes() {
  static const std::string Bytes = [] {
    std::ifstream File(MapPath, std::ios::binary);
    std::string Read{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    if (!File.good() && !File.eof())
      throw std::runtime_error("cannot read " + MapPath);
    return Read;
  }();
  return Bytes;
}

const TCirMap& Map() {
  static const TCirMap Parsed = ParseCir(MapBytes(), MapPath);
  return Parsed;
}

// Takes every shape and keeps none, counting them: the layout's own cost, and what a painter is
// given to draw.
class TCountingPainter : public TPainter {
public:
  int64_t Lines = 0, Points = 0, Circles = 0, DiscsFilled = 0, Texts = 0;

  void Begin(const TRect&) override {}
  void BeginLayer(const TLayer&) override {}
  void Line(TPoint, TPoint, const TStroke&, TRole) override { ++Lines; }
  void Polyline(std::span<const TPoint> Shape, bool, const TStroke&, TRole) override {
    ++Lines;
    Points += static_cast<int64_t>(Shape.size());
  }
  void Circle(TPoint, double, const TStroke&, TRole) override { ++Circles; }
  void Discs(std::span<const TDisc> Shape, const TFill&, TRole) override {
    DiscsFilled += static_cast<int64_t>(Shape.size());
  }
  void Polygon(std::span<const TPoint> Shape, const TFill&, TRole) override {
    Points += static_cast<int64_t>(Shape.size());
  }
  void Text(TPoint, std::string_view, const TTextStyle&, TRole) override { ++Texts; }
  void SetClip(const std::optional<TRect>&) override {}
  void End() override {}
};

void BM_ReadMap(benchmark::State& State) {
  for (auto _ : State)
    benchmark::DoNotOptimize(ParseCir(MapBytes(), MapPath).Wells.data());
  State.SetBytesProcessed(static_cast<int64_t>(MapBytes().size()) * State.iterations());
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);

void BM_LayOutMap(benchmark::State& State) {
  const TDrawing Drawing{Map()};
  TCountingPainter Counted;
  for (auto _ : State) {
    Counted.Lines = Counted.Points = Counted.Circles = Counted.DiscsFilled = Counted.Texts = 0;
    DrawViews(Drawing, Counted);
  }
  // A label, not counters: the CSV output wants the same counters in every row.
  State.SetLabel(std::to_string(Counted.Circles) + " circles, " + std::to_string(Counted.DiscsFilled) + " discs, " +
                 std::to_string(Counted.Lines) + " lines of " + std::to_string(Counted.Points) + " points, " +
                 std::to_string(Counted.Texts) + " texts");
}
BENCHMARK(BM_LayOutMap)->Unit(benchmark::kMillisecond);

void BM_RenderMap(benchmark::State& State, TMapFormat Format) {
  const TDrawing Drawing{Map()};
  for (auto _ : State)
    benchmark::DoNotOptimize(RenderMap(Drawing, Format, DefaultMapSize(Format)).data());
}
BENCHMARK_CAPTURE(BM_RenderMap, Svg, TMapFormat::Svg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderMap, Png, TMapFormat::Png)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_RenderMap, Pdf, TMapFormat::Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderMap, Dxf, TMapFormat::Dxf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PNG's picture alone at the default size, by painters of Bands bands (0: one a processor this
// process may use), its layout included; CPU time is the whole process's, beside the wall clock.
void BM_DrawPicture(benchmark::State& State) {
  const TDrawing Drawing{Map()};
  const TMapSize Size = DefaultMapSize(TMapFormat::Png);
  for (auto _ : State)
    benchmark::DoNotOptimize(
        DrawPicture(Drawing, Size.Width, Size.Height, {}, static_cast<int>(State.range(0))).Pixels.data());
}
BENCHMARK(BM_DrawPicture)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The yardstick of every picture the window draws: one painter drawing the map view whole at the
// window's default size, on the caller's thread alone, its layout included.
void BM_OnePainter(benchmark::State& State) {
  const TDrawing Drawing{Map()};
  for (auto _ : State) {
    TRasterPainter Painter(1200, 800);
    DrawViews(Drawing, Painter);
    benchmark::DoNotOptimize(Painter.Pixels().data());
  }
}
BENCHMARK(BM_OnePainter)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_PngFile(benchmark::State& State) {
  const TMapSize Size = DefaultMapSize(TMapFormat::Png);
  const TPicture Picture = DrawPicture(TDrawing{Map()}, Size.Width, Size.Height);
  for (auto _ : State)
    benchmark::DoNotOptimize(PngFile(Picture.Width, Picture.Height, Picture.Pixels).data());
}
BENCHMARK(BM_PngFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int Argc, char** Argv) {
  if (!TakeMapArgument(Argc, Argv, "kestovar-map-bench", MapPath))
    return 2;
  return RunBenchmarks(Argc, Argv);
}
