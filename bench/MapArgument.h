// What the map's benchmark programs share: their --map=FILE option, taken out of the arguments
// so that the rest are the benchmark library's, and the library's run over those.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

// Path becomes the file named by --map; false when none is named (the usage then said on Program's
// behalf, the file named What).
inline bool TakeMapArgument(int& Argc, char** Argv, const char* Program, std::string& Path,
                            const char* What = "FILE.cir") {
  Path.clear();
  int Kept = 1;
  for (int i = 1; i < Argc; ++i) {
    if (std::strncmp(Argv[i], "--map=", 6) == 0)
      Path = Argv[i] + 6;
    else
      Argv[Kept++] = Argv[i];
  }
  Argc = Kept;
  if (Path.empty()) {
    std::fprintf(stderr, "Usage: %s --map=%s [benchmark options]\n", Program, What);
    return false;
  }
  return true;
}

inline int RunBenchmarks(int Argc, char** Argv) {
  benchmark::Initialize(&Argc, Argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
