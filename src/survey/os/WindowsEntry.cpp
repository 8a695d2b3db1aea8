// The commands' entry on Windows: wmain takes the arguments in UTF-16, whatever their letters,
// and hands them on in UTF-8. A Ctrl-C in the console removes the unfinished outputs first. Text
// written to a console shows in its own letters (WindowsConsole.h).
#include "survey/os/MainArguments.h"
#include "survey/os/Os.h"
#include "survey/os/TempFiles.h"
#include "survey/os/WindowsConsole.h"
#include "survey/os/WindowsText.h"

#include <windows.h>

#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  RemoveTemporariesWhenTheConsoleEndsTheProgram();
  std::vector<std::string> Arguments;
  for (int i = 0; i < argc; ++i)
    Arguments.push_back(WideToUtf8(argv[i]));
  const TConsoleStreams Streams;
  return CallMain(KestovarMain, std::move(Arguments));
}
