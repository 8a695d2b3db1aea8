// A program run the plain way: no limit, its stderr and exit status.
#include "support/RunProgram.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ChildProcess.h"

TRun RunProgram(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Arguments,
                const std::vector<std::string>& Environment) {
  const TChildResult Result = RunProgram(TChildLimit::None, Folder, Program, Arguments, Environment);
  return {Result.ExitStatus, Result.Output};
}

TRun RunProgramKeepingStdout(const std::string& Folder, const std::string& Program,
                             const std::vector<std::string>& Arguments, std::string& Stdout,
                             const std::vector<std::string>& Environment) {
  // Beside the folder, not in it: the tests list what the program leaves in its folder.
  const std::string Kept = std::filesystem::absolute(Folder).string() + ".stdout";
  std::vector<std::string> ShellArguments{"-c", "exec \"$0\" \"$@\" >\"$KESTOVAR_TEST_STDOUT\"", Program};
  ShellArguments.insert(ShellArguments.end(), Arguments.begin(), Arguments.end());
  std::vector<std::string> Settings = Environment;
  Settings.push_back("KESTOVAR_TEST_STDOUT=" + Kept);
  const TRun Run = RunProgram(Folder, "/bin/sh", ShellArguments, Settings);
  std::ifstream File(Kept, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  Stdout = Bytes.str();
  std::filesystem::remove(Kept);
  return Run;
}
