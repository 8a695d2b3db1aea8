// The commands' entry on Windows: wmain takes the arguments in UTF-16, whatever their letters,
// and hands them on in UTF-8.
#include "survey/os/Os.h"

#include <windows.h>

#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> Arguments;
  for (int i = 0; i < argc; ++i) {
    const int Size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string Argument(static_cast<std::size_t>(Size > 0 ? Size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, Argument.data(), Size, nullptr, nullptr);
    Arguments.push_back(std::move(Argument));
  }
  std::vector<char*> Pointers;
  for (std::string& Argument : Arguments)
    Pointers.push_back(Argument.data());
  Pointers.push_back(nullptr);
  return KestovarMain(argc, Pointers.data());
}
