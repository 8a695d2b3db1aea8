// Runs test code or a program in a child process, under a limit the test process itself must not
// take on: a small file-size limit, or the rights of an unprivileged user when running as root.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TChildLimit {
  None,
  // As root, the child drops to the user and group nobody (65534), so that permissions hold.
  Unprivileged,
  // RLIMIT_FSIZE of ChildFileSizeLimit bytes: a write past it fails with EFBIG.
  FileSize,
  // A disk of ChildFileSizeLimit bytes, a tmpfs in a mount namespace of the child's own, over the
  // folder full/ of the child's working folder: a write past it fails with ENOSPC, as on a full
  // disk. Needs root.
  FullDisk,
};

inline constexpr long ChildFileSizeLimit = 16 * 1024;

struct TChildResult {
  // False when the limit cannot be had here; Output then says why.
  bool LimitApplied = false;
  // The child's exit status, or -1 when it did not exit normally.
  int ExitStatus = -1;
  // What the child wrote to its output descriptor.
  std::string Output;
};

// Forks; the child enters Folder (when given), takes on Limit, runs Body with the descriptor of its
// output, and exits with Body's result. Body returns ExitLimitUnavailable, after writing the reason, when it finds that
// the limit keeps it from running at all.
inline constexpr int ExitLimitUnavailable = 125;
TChildResult RunInChild(TChildLimit Limit, const std::function<int(int OutputFd)>& Body, const std::string& Folder = {});

// Runs Program with Arguments in Folder, in a child under Limit, each argument passed as it is (no
// shell). Environment holds "NAME=value" to set and "-NAME" to remove a variable for the program
// alone. Output is its standard error; its standard output is discarded.
TChildResult RunProgram(TChildLimit Limit, const std::string& Folder, const std::string& Program,
                        const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment = {});
