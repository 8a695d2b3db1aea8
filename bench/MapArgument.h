// The --map=FILE.cir option of the map's benchmark programs: taken out of the arguments, so that
// the rest are the benchmark library's.
#pragma once

#include <cstring>
#include <string>

inline std::string TakeMapArgument(int& Argc, char** Argv) {
  std::string Path;
  int Kept = 1;
  for (int i = 1; i < Argc; ++i) {
    if (std::strncmp(Argv[i], "--map=", 6) == 0)
      Path = Argv[i] + 6;
    else
      Argv[Kept++] = Argv[i];
  }
  Argc = Kept;
  return Path;
}
