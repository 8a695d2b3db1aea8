// On POSIX: a hold is an exclusive flock on a descriptor open for writing; a named pipe and a
// device are no regular files.
#include "support/SystemFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

THeldForWriting::THeldForWriting(const std::string& Path) : Handle_(open(Path.c_str(), O_RDWR | O_CLOEXEC)) {
  if (Handle_ < 0 || flock(static_cast<int>(Handle_), LOCK_EX) != 0)
    throw std::runtime_error("cannot hold " + Path);
}

THeldForWriting::~THeldForWriting() { close(static_cast<int>(Handle_)); }

std::string HeldFileMessage() { return "I/O error " + std::to_string(EWOULDBLOCK); }

std::vector<std::string> NonRegularFiles(const std::string& Folder) {
  const std::string Pipe = Folder + "/pipe";
  if (mkfifo(Pipe.c_str(), 0600) != 0)
    throw std::runtime_error("cannot make " + Pipe);
  return {Pipe, "/dev/zero"};
}
