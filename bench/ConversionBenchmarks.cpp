// kestovar-bench: throughput of the line reader, the number rule, the fixed-point form, PlotWell
// and the whole conversion, on generated reports. Run by hand; never part of the tests' verdict.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReportGenerator.h"
#include "cir/FastStationPlace.h"
#include "cir/PlotWell.h"
#include "convert/Actions.h"
#include "convert/BatchConvert.h"
#include "convert/HeadlessWindow.h"
#include "reader/Reader.h"
#include "survey/DoubleLinkedList.h"
#include "survey/Fields.h"
#include "survey/Numbers.h"
#include "survey/TextFile.h"

namespace {

namespace fs = std::filesystem;

// The report the whole conversion is measured on: about 27 MB.
constexpr TReportShape BigReport{100, 2000, 1};
constexpr double CirPlotScale = 20;
// The columns the reader takes numbers from.
constexpr int NumberColumns[][2] = {{3, 11}, {12, 21}, {22, 30}, {31, 40}, {58, 64}, {65, 72}, {81, 90}, {98, 107}};

// A scratch folder holding the big report for the whole run, removed at exit.
class TBenchFiles {
public:
  TBenchFiles() {
    std::string Pattern = (fs::temp_directory_path() / "kestovar-bench-XXXXXX").string();
    if (mkdtemp(Pattern.data()) == nullptr)
      throw std::runtime_error("cannot create a scratch folder");
    Folder_ = Pattern;
    ReportPath_ = Folder_ + "/report.txt";
    std::FILE* File = std::fopen(ReportPath_.c_str(), "wb");
    if (File == nullptr)
      throw std::runtime_error("cannot create " + ReportPath_);
    GenerateReport(BigReport, [&](std::string_view Piece) {
      ReportBytes_ += static_cast<int64_t>(std::fwrite(Piece.data(), 1, Piece.size(), File));
    });
    if (std::fclose(File) != 0 || ReportBytes_ != static_cast<int64_t>(fs::file_size(ReportPath_)))
      throw std::runtime_error("cannot write " + ReportPath_);
  }
  ~TBenchFiles() {
    std::error_code Ignored;
    fs::remove_all(Folder_, Ignored);
  }
  TBenchFiles(const TBenchFiles&) = delete;
  TBenchFiles& operator=(const TBenchFiles&) = delete;

  static const TBenchFiles& Get() {
    static const TBenchFiles Files;
    return Files;
  }
  const std::string& ReportPath() const { return ReportPath_; }
  int64_t ReportBytes() const { return ReportBytes_; }

private:
  std::string Folder_;
  std::string ReportPath_;
  int64_t ReportBytes_ = 0;
};

// One generated well of 2,000 stations in the chain's own form.
struct TGeneratedWell {
  TGeneratedWell() {
    TRandom Random(BigReport.Seed);
    Stations = GenerateWell(Random, BigReport.Stations);
    for (const TGeneratedStation& S : Stations)
      Well.AddStation(S.RefDepth, S.Tvd, S.OffsetDepth, S.OffsetTvd, S.Bearing, S.North, S.Distance, S.Separation);
  }
  std::vector<TGeneratedStation> Stations;
  TCWell Well;
};

const TGeneratedWell& OneWell() {
  static const TGeneratedWell Generated;
  return Generated;
}

void SetRate(benchmark::State& State, const char* Name, int64_t PerIteration) {
  State.counters[Name] = benchmark::Counter(static_cast<double>(PerIteration * State.iterations()),
                                            benchmark::Counter::kIsRate);
}

void BM_ReadLine(benchmark::State& State) {
  const TBenchFiles& Files = TBenchFiles::Get();
  TTextFile Report;
  Report.Assign(Files.ReportPath());
  TReportLine Line;
  int64_t Lines = 0;
  for (auto _ : State) {
    Report.Reset();
    Lines = 0;
    while (!Report.Eof()) {
      Report.ReadLine(Line);
      benchmark::DoNotOptimize(Line.Length);
      ++Lines;
    }
    Report.Close();
  }
  State.SetBytesProcessed(Files.ReportBytes() * State.iterations());
  SetRate(State, "lines/s", Lines);
}
BENCHMARK(BM_ReadLine)->Unit(benchmark::kMillisecond);

void BM_ReadNumber(benchmark::State& State) {
  std::vector<std::string> Rows;
  for (const TGeneratedStation& S : OneWell().Stations)
    AppendDataRow(Rows.emplace_back(), S);
  std::vector<std::string_view> Fields;
  int64_t Bytes = 0;
  for (const std::string& Row : Rows)
    for (const auto& Columns : NumberColumns) {
      const std::string_view Field = CutField(Row, Columns[0], Columns[1]);
      if (Field.find_first_not_of(' ') != std::string_view::npos) {
        Fields.push_back(Field);
        Bytes += static_cast<int64_t>(Field.size());
      }
    }
  for (auto _ : State)
    for (const std::string_view Field : Fields)
      benchmark::DoNotOptimize(ReadNumber(Field, '.'));
  State.SetBytesProcessed(Bytes * State.iterations());
  SetRate(State, "numbers/s", static_cast<int64_t>(Fields.size()));
}
BENCHMARK(BM_ReadNumber);

void BM_AppendFixed(benchmark::State& State) {
  TWellPlot Plot;
  const TCSurveyRpt* First = OneWell().Well.FirstStation;
  PlotWell(First, CirPlotScale, TPlotRoute::FastWithFallback, Plot);
  std::vector<double> Values;
  std::vector<double> TicValues;
  WalkPlot(First, CirPlotScale, Plot,
           {[&](const TCircleEntry& C) { Values.insert(Values.end(), {C.X, C.Y, C.Radius}); }, {},
            [&](const TTicEntry& T) { TicValues.insert(TicValues.end(), {T.X2, T.Y2, T.Depth}); }});
  Values.insert(Values.end(), TicValues.begin(), TicValues.end());
  std::string Out;
  for (auto _ : State) {
    Out.clear();
    for (const double Value : Values) {
      AppendFixed(Out, Value, 4, 6, '.');
      Out += ',';
    }
    benchmark::DoNotOptimize(Out.data());
  }
  State.SetBytesProcessed(static_cast<int64_t>(Out.size()) * State.iterations());
  SetRate(State, "numbers/s", static_cast<int64_t>(Values.size()));
}
BENCHMARK(BM_AppendFixed);

void BM_PlotWell(benchmark::State& State, TPlotRoute Route) {
  const TCWell& Well = OneWell().Well;
  TWellPlot Plot;
  for (auto _ : State) {
    PlotWell(Well.FirstStation, CirPlotScale, Route, Plot);
    benchmark::DoNotOptimize(Plot.Places.data());
  }
  SetRate(State, "stations/s", Well.StationCount);
}
BENCHMARK_CAPTURE(BM_PlotWell, Fast, TPlotRoute::FastWithFallback);
BENCHMARK_CAPTURE(BM_PlotWell, ExtendedOnly, TPlotRoute::ExtendedOnly);

// Reads the big report into the chain from Root, as the conversion reads it.
void ReadBigReport(TCWell* Root) {
  std::ostream NoMessages(nullptr);
  THeadlessWindow Window("report.txt", NoMessages);
  TFormState Form(Window);
  Window.SetEditText(TControl::eRondFile, TBenchFiles::Get().ReportPath());
  PrefillFromReport(Form);
  if (!ReadData(Form, Root))
    throw std::runtime_error("cannot read the big report");
}

// The reading alone, chain released included: against BM_ConvertInMemory, the share of a
// conversion that a reading thread of its own could take off the plotting and writing.
void BM_ReadBigReport(benchmark::State& State) {
  for (auto _ : State) {
    TWellChain Chain;
    ReadBigReport(Chain.Root());
    benchmark::DoNotOptimize(Chain.Root()->NextWell);
  }
  State.SetBytesProcessed(TBenchFiles::Get().ReportBytes() * State.iterations());
}
BENCHMARK(BM_ReadBigReport)->Unit(benchmark::kMillisecond);

// The big report read into its chain once, for the plot of all its wells.
class TBigReportChain {
public:
  TBigReportChain() { ReadBigReport(Chain_.Root()); }
  static const TBigReportChain& Get() {
    static const TBigReportChain Chain;
    return Chain;
  }
  const TCWell* Root() const { return Chain_.Root(); }

private:
  TWellChain Chain_;
};

// Every well of the big report plotted by Route. The counters tell how often the fast route falls
// back: wells plotted again the extended way, stations placed again the extended way (both as
// their texts could have differed), and stations it leaves to the extended route from the start.
void BM_PlotBigReport(benchmark::State& State, TPlotRoute Route) {
  const TCWell* Root = TBigReportChain::Get().Root();
  TWellPlot Plot;
  int64_t Wells = 0, Replotted = 0, PlacedAgain = 0, Stations = 0, Declined = 0;
  for (const TCWell* Well = Root; Well != nullptr; Well = Well->NextWell) {
    ++Wells;
    Replotted += PlotWell(Well->FirstStation, CirPlotScale, Route, Plot) != Route ? 1 : 0;
    PlacedAgain += Plot.StationsPlacedAgain;
    for (const TCSurveyRpt* S = Well->FirstStation; S != nullptr; S = S->Next, ++Stations)
      Declined += FastStationPlace(*S, CirPlotScale) ? 0 : 1;
  }
  for (auto _ : State)
    for (const TCWell* Well = Root; Well != nullptr; Well = Well->NextWell) {
      PlotWell(Well->FirstStation, CirPlotScale, Route, Plot);
      benchmark::DoNotOptimize(Plot.Places.data());
    }
  State.counters["wells"] = static_cast<double>(Wells);
  State.counters["wells_replotted"] = static_cast<double>(Replotted);
  State.counters["placed_again"] = static_cast<double>(PlacedAgain);
  State.counters["stations"] = static_cast<double>(Stations);
  State.counters["stations_declined"] = static_cast<double>(Declined);
  SetRate(State, "stations/s", Stations);
}
BENCHMARK_CAPTURE(BM_PlotBigReport, Fast, TPlotRoute::FastWithFallback)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlotBigReport, ExtendedOnly, TPlotRoute::ExtendedOnly)->Unit(benchmark::kMillisecond);

// The whole conversion of the big report by Route, its texts kept in memory: the conversion
// sequence is where the route is chosen.
void BM_ConvertInMemory(benchmark::State& State, TPlotRoute Route) {
  std::ostream NoMessages(nullptr);
  for (auto _ : State) {
    THeadlessWindow Window("report.txt", NoMessages);
    TFormState Form(Window);
    Window.SetEditText(TControl::eRondFile, TBenchFiles::Get().ReportPath());
    PrefillFromReport(Form);
    TCirTexts Texts;
    if (RunConversion(Form, {&Texts, {}, Route}) != TConvertResult::Converted) {
      State.SkipWithError("the conversion failed");
      break;
    }
    benchmark::DoNotOptimize(Texts.Cir.data());
  }
  State.SetBytesProcessed(TBenchFiles::Get().ReportBytes() * State.iterations());
}
BENCHMARK_CAPTURE(BM_ConvertInMemory, Fast, TPlotRoute::FastWithFallback)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertInMemory, ExtendedOnly, TPlotRoute::ExtendedOnly)->Unit(benchmark::kMillisecond);

// The big report's 200,000 stations taken into one well and released with it.
void BM_AddStations(benchmark::State& State) {
  constexpr int Stations = 200000;
  for (auto _ : State) {
    TCWell Well;
    for (int i = 0; i < Stations; ++i)
      Well.AddStation(i, 0, 0, 0, 0, 0, 0, 0);
    benchmark::DoNotOptimize(Well.LastStation);
  }
  SetRate(State, "stations/s", Stations);
}
BENCHMARK(BM_AddStations)->Unit(benchmark::kMillisecond);

// 100,000 wells of one station each in one chain: what a well costs beyond its stations.
void BM_OneStationWells(benchmark::State& State) {
  constexpr int Wells = 100000;
  for (auto _ : State) {
    TWellChain Chain;
    TCWell* Last = Chain.Root();
    for (int i = 0; i < Wells; ++i) {
      Last->NextWell = new TCWell;
      Last = Last->NextWell;
      Last->AddStation(i, 0, 0, 0, 0, 0, 0, 0);
    }
    benchmark::DoNotOptimize(Last);
  }
  SetRate(State, "wells/s", Wells);
}
BENCHMARK(BM_OneStationWells)->Unit(benchmark::kMillisecond);

// The whole conversion as kestovar-convert runs it: header prefill, reading, the chain, both
// outputs written to temporaries, synced and renamed.
void BM_Convert(benchmark::State& State) {
  const TBenchFiles& Files = TBenchFiles::Get();
  std::ostream NoMessages(nullptr);
  for (auto _ : State) {
    // Each run stands alone: a second conversion of the same report in one run would be refused.
    TRunFiles Run;
    if (ConvertReport(Files.ReportPath(), TBatchOptions{}, Run, NoMessages) != TReportOutcome::Converted) {
      State.SkipWithError("the conversion failed");
      break;
    }
  }
  State.SetBytesProcessed(Files.ReportBytes() * State.iterations());
  SetRate(State, "stations/s", static_cast<int64_t>(BigReport.Wells) * BigReport.Stations);
}
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
