// The program's own extended sine and cosine against the C library's sincosl, over the bearings
// a plot turns through (0 to 360 degrees) and over large arguments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "survey/Arithmetic.h"
#include "survey/SineCosine.h"

namespace {

// Times two sine and cosine routines over the same two sets of angles, one pair of benchmarks to a
// set. Each benchmark builds its angles first and hands them to RunOver, which times only the
// calls. The wrappers give both routines one signature, so the two are called in the same way and
// their rates can be compared.
std::vector<long double> Bearings() {
  std::vector<long double> Angles;
  for (int Tenths = 0; Tenths < 3600; ++Tenths)
    Angles.push_back(DegToRad(Tenths / 10.0L));
  return Angles;
}

std::vector<long double> LargeArguments() {
  std::vector<long double> Angles;
  // Steps by a ratio, not a fixed amount, so each power of two gets about 70 angles. That makes
  // some 3,600 in all, close to the number of bearings.
  for (long double Angle = 1e3L; Angle < 0x1p62L; Angle *= 1.01L)
    Angles.push_back(Angle);
  return Angles;
}

template <typename TSinCosFunction>
void RunOver(benchmark::State& State, const std::vector<long double>& Angles, TSinCosFunction Function) {
  for (auto _ : State)
    for (const long double Angle : Angles) {
      // Function must set both values. DoNotOptimize then keeps the compiler from dropping a
      // result that nothing reads.
      long double Sine, Cosine;
      Function(Angle, Sine, Cosine);
      benchmark::DoNotOptimize(Sine);
      benchmark::DoNotOptimize(Cosine);
    }
  // An item is one angle, its sine and cosine together.
  State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Angles.size()));
}

void OwnSineCosine(long double Angle, long double& Sine, long double& Cosine) { SineCosine(Angle, Sine, Cosine); }
void LibrarySineCosine(long double Angle, long double& Sine, long double& Cosine) { sincosl(Angle, &Sine, &Cosine); }

void BM_SineCosineBearings(benchmark::State& State) { RunOver(State, Bearings(), OwnSineCosine); }
void BM_SincoslBearings(benchmark::State& State) { RunOver(State, Bearings(), LibrarySineCosine); }
void BM_SineCosineLarge(benchmark::State& State) { RunOver(State, LargeArguments(), OwnSineCosine); }
void BM_SincoslLarge(benchmark::State& State) { RunOver(State, LargeArguments(), LibrarySineCosine); }

}  // namespace

BENCHMARK(BM_SineCosineBearings);
BENCHMARK(BM_SincoslBearings);
BENCHMARK(BM_SineCosineLarge);
BENCHMARK(BM_SincoslLarge);
