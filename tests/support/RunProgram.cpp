// A program run the plain way: no limit, its stderr and exit status.
#include "support/RunProgram.h"

#include "support/ChildProcess.h"

TRun RunProgram(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Arguments,
                const std::vector<std::string>& Environment) {
  const TChildResult Result = RunProgram(TChildLimit::None, Folder, Program, Arguments, Environment);
  return {Result.ExitStatus, Result.Output};
}
