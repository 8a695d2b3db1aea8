// Programs run through the shell, their stderr captured.
#include "support/RunProgram.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace {

std::string Quote(const std::string& Text) {
  std::string Quoted = "'";
  for (char c : Text)
    Quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return Quoted + "'";
}

}  // namespace

TRun RunProgram(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Arguments,
                const std::vector<std::string>& Environment) {
  std::string Command = "cd " + Quote(Folder) + " && env";
  for (const auto& Setting : Environment)
    Command += Setting.starts_with('-') ? " -u " + Quote(Setting.substr(1)) : " " + Quote(Setting);
  Command += " " + Quote(Program);
  for (const auto& Argument : Arguments)
    Command += " " + Quote(Argument);
  Command += " 2>&1 >/dev/null";
  FILE* Pipe = popen(Command.c_str(), "r");
  TRun Run{-1, ""};
  if (!Pipe)
    return Run;
  std::array<char, 4096> Chunk{};
  std::size_t Count;
  while ((Count = fread(Chunk.data(), 1, Chunk.size(), Pipe)) > 0)
    Run.Stderr.append(Chunk.data(), Count);
  const int Status = pclose(Pipe);
  Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Run;
}
