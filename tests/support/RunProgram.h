// Runs one of the project's programs as a user would, for end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct TRun {
  int Status;  // the exit status; -1 when the program did not exit by itself
  std::string Stderr;
};

// Runs Program with Arguments in Folder, each argument passed as it is. Environment holds
// "NAME=value" to set and "-NAME" to remove a variable for the program alone. stdout is dropped.
TRun RunProgram(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Arguments,
                const std::vector<std::string>& Environment = {});

// As RunProgram, but what the program writes to stdout is kept in Stdout.
TRun RunProgramKeepingStdout(const std::string& Folder, const std::string& Program,
                             const std::vector<std::string>& Arguments, std::string& Stdout,
                             const std::vector<std::string>& Environment = {});
