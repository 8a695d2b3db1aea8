// A child program signalled as soon as its file appears.
#include "support/SignalledRun.h"

#include <csignal>
#include <initializer_list>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks a child that becomes the program, then polls the folder and the child in turn until a
// matching name appears or the child ends. A name already there counts as well, so the folder must
// hold none beforehand. Both ways out of that loop reap the child.
bool HoldsNameStartingWith(const std::string& Folder, const std::string& NameStart) {
  DIR* Dir = opendir(Folder.c_str());
  if (Dir == nullptr)
    return false;
  bool Found = false;
  while (const dirent* Entry = readdir(Dir)) {
    if (std::string(Entry->d_name).starts_with(NameStart)) {
      Found = true;
      break;
    }
  }
  closedir(Dir);
  return Found;
}

TSignalledRun EndOf(pid_t Child, bool SawFile) {
  int Status = 0;
  // Waits again when a signal handled in the test interrupts the wait.
  while (waitpid(Child, &Status, 0) < 0) {
  }
  return {SawFile, WIFSIGNALED(Status) ? WTERMSIG(Status) : 0};
}

}  // namespace

TSignalledRun RunAndSignal(const std::string& Folder, const std::string& Program,
                           const std::vector<std::string>& Arguments, const std::string& NameStart, int Signal) {
  const pid_t Child = fork();
  if (Child < 0)
    return {};
  if (Child == 0) {
    // An ignored signal stays ignored across exec, so one the test runner ignores would not end
    // the program.
    for (const int Each : {SIGINT, SIGTERM, SIGHUP})
      std::signal(Each, SIG_DFL);
    const int Null = open("/dev/null", O_WRONLY);
    if (Null < 0 || chdir(Folder.c_str()) != 0 || dup2(Null, 1) < 0 || dup2(Null, 2) < 0)
      _exit(127);
    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (const std::string& Argument : Arguments)
      Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);
    execv(Program.c_str(), Argv.data());
    _exit(127);
  }
  for (;;) {
    if (HoldsNameStartingWith(Folder, NameStart)) {
      // Not reaped yet, the child still owns its pid even if it has just exited; EndingSignal is
      // then 0.
      kill(Child, Signal);
      return EndOf(Child, true);
    }
    int Status = 0;
    if (waitpid(Child, &Status, WNOHANG) == Child)
      return {false, WIFSIGNALED(Status) ? WTERMSIG(Status) : 0};
    usleep(200);
  }
}
