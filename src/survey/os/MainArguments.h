// A command's main called as the C library calls it, on arguments the entry point has already
// made UTF-8: the program first, and a null pointer after the last.
#pragma once

#include <string>
#include <vector>

inline int CallMain(int (*Main)(int, char**), std::vector<std::string> Arguments) {
  std::vector<char*> Pointers;
  for (std::string& Argument : Arguments)
    Pointers.push_back(Argument.data());
  Pointers.push_back(nullptr);
  return Main(static_cast<int>(Arguments.size()), Pointers.data());
}
