// Child programs on POSIX systems: posix_spawn with an argument vector, the sibling found through
// /proc/self/exe.
#include "survey/os/ChildProgram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <iostream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "survey/FileSystem.h"

extern char** environ;

std::optional<std::string> SiblingProgram(const std::string& Name) {
  char Own[PATH_MAX];
  const ssize_t Length = readlink("/proc/self/exe", Own, sizeof Own - 1);
  if (Length <= 0)
    return std::nullopt;
  const std::string Path = FolderOf(std::string(Own, static_cast<std::size_t>(Length))) + "/" + Name;
  struct stat Status {};
  if (stat(Path.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode) || access(Path.c_str(), X_OK) != 0)
    return std::nullopt;
  return Path;
}

std::optional<int> RunChildProgram(const std::string& Program, const std::vector<std::string>& Arguments) {
  std::vector<char*> Argv;
  Argv.push_back(const_cast<char*>(Program.c_str()));
  for (const std::string& Argument : Arguments)
    Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  // What this program has written so far comes before the child's output.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  pid_t Child = 0;
  // posix_spawnp searches PATH only for a name without a slash, as a shell would.
  if (posix_spawnp(&Child, Program.c_str(), nullptr, nullptr, Argv.data(), environ) != 0)
    return std::nullopt;
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0)
    if (errno != EINTR)
      return std::nullopt;
  if (WIFSIGNALED(Status))
    return 128 + WTERMSIG(Status);
  return WEXITSTATUS(Status);
}
