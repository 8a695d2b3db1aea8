// Child processes for tests: fork, take on the limit, run, collect the output and the exit status.
#include "support/ChildProcess.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;
constexpr int ExitBodyThrew = 126;
constexpr int ExitCannotRun = 127;

// A pipe may take only part of the text at once, so the loop goes on from Done; a write that a
// signal cut short is tried again, and any other failure drops the rest without a word.
void WriteAll(int Fd, const std::string& Text) {
  std::size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t Count = write(Fd, Text.data() + Done, Text.size() - Done);
    if (Count < 0 && errno == EINTR)
      continue;
    if (Count <= 0)
      return;
    Done += static_cast<std::size_t>(Count);
  }
}

// Empty when the limit holds now; otherwise why it cannot be had.
std::string TakeOn(TChildLimit Limit) {
  switch (Limit) {
  case TChildLimit::None:
    return {};
  case TChildLimit::Unprivileged:
    // Without root the child is already bound by permissions, so the limit holds as it is.
    if (geteuid() != 0)
      return {};
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0)
      return std::string("cannot become an unprivileged user: ") + std::strerror(errno);
    return {};
  case TChildLimit::FileSize: {
    rlimit Size{};
    getrlimit(RLIMIT_FSIZE, &Size);
    // Only the soft limit is lowered; the hard one stays as getrlimit gave it.
    Size.rlim_cur = static_cast<rlim_t>(ChildFileSizeLimit);
    if (setrlimit(RLIMIT_FSIZE, &Size) != 0)
      return std::string("cannot limit the file size: ") + std::strerror(errno);
    return {};
  }
  case TChildLimit::FullDisk: {
    const std::string Size = "size=" + std::to_string(ChildFileSizeLimit);
    // A new namespace alone may still pass mounts on to its parent, so the whole tree is made
    // private before the tmpfs is mounted. "full" is relative and must already exist in the
    // working folder.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", "full", "tmpfs", 0, Size.c_str()) != 0)
      return std::string("cannot make a small disk: ") + std::strerror(errno);
    return {};
  }
  }
  return "unknown limit";
}

std::string ReadAll(int Fd) {
  std::string Text;
  std::array<char, 4096> Chunk{};
  for (;;) {
    const ssize_t Count = read(Fd, Chunk.data(), Chunk.size());
    if (Count < 0 && errno == EINTR)
      continue;
    if (Count <= 0)
      return Text;
    Text.append(Chunk.data(), static_cast<std::size_t>(Count));
  }
}

}  // namespace

TChildResult RunInChild(TChildLimit Limit, const std::function<int(int OutputFd)>& Body, const std::string& Folder) {
  int Pipe[2];
  // Close-on-exec keeps both pipe ends out of a program that the body starts.
  if (pipe2(Pipe, O_CLOEXEC) != 0)
    return {false, -1, "cannot make a pipe"};
  const pid_t Child = fork();
  if (Child < 0) {
    close(Pipe[0]);
    close(Pipe[1]);
    return {false, -1, "cannot fork"};
  }
  if (Child == 0) {
    close(Pipe[0]);
    // Comes before TakeOn, whose FullDisk mount is relative to this folder.
    if (!Folder.empty() && chdir(Folder.c_str()) != 0) {
      WriteAll(Pipe[1], "cannot enter " + Folder);
      _exit(ExitCannotRun);
    }
    const std::string Refused = TakeOn(Limit);
    if (!Refused.empty()) {
      WriteAll(Pipe[1], Refused);
      _exit(ExitLimitUnavailable);
    }
    int Status = ExitBodyThrew;
    try {
      Status = Body(Pipe[1]);
    } catch (const std::exception& Error) {
      WriteAll(Pipe[1], std::string("unexpected exception: ") + Error.what());
    }
    // _exit skips the exit handlers and stdio buffers copied from the test process, which would
    // otherwise run or be flushed twice.
    _exit(Status);
  }
  // While the parent held a write end, ReadAll would never see the end of the output.
  close(Pipe[1]);
  TChildResult Result;
  // Read before waiting: a child with more output than the pipe holds would block, and waitpid
  // with it.
  Result.Output = ReadAll(Pipe[0]);
  close(Pipe[0]);
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1, which still counts as LimitApplied.
  Result.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  Result.LimitApplied = Result.ExitStatus != ExitLimitUnavailable;
  return Result;
}

TChildResult RunProgram(TChildLimit Limit, const std::string& Folder, const std::string& Program,
                        const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment) {
  return RunInChild(Limit, [&](int OutputFd) {
    for (const std::string& Setting : Environment) {
      if (Setting.starts_with('-'))
        unsetenv(Setting.c_str() + 1);
      else
        putenv(const_cast<char*>(Setting.c_str()));
    }
    if (access(Program.c_str(), X_OK) != 0) {
      WriteAll(OutputFd, "cannot reach " + Program + " from " + Folder + " as this user");
      return Limit == TChildLimit::Unprivileged ? ExitLimitUnavailable : ExitCannotRun;
    }
    const int Null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The copies dup2 makes lack close-on-exec, so they stay open in the program while the
    // originals close.
    if (Null < 0 || dup2(Null, STDOUT_FILENO) < 0 || dup2(OutputFd, STDERR_FILENO) < 0)
      return ExitCannotRun;
    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (const std::string& Argument : Arguments)
      Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);
    execv(Program.c_str(), Argv.data());
    // Reached only when execv failed.
    WriteAll(OutputFd, "cannot run " + Program);
    return ExitCannotRun;
  }, Folder);
}
