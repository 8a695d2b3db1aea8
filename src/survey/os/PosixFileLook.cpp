// The watch's look at a file on POSIX: stat and the file's last bytes; on Linux, the descriptors
// of /proc tell which programs hold it open for writing. A signal handler notes an asked end.
#include "survey/os/FileLook.h"

#include <cctype>
#include <initializer_list>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t EndAsked = 0;

void NoteEnd(int) { EndAsked = 1; }

bool IsNumber(const char* Name) { return std::isdigit(static_cast<unsigned char>(Name[0])) != 0; }

// Whether any process whose descriptors we may see holds the file Dev:Inode open for writing. A
// descriptor's link in /proc carries the write bit when it was opened for writing.
bool HeldForWriting(dev_t Dev, ino_t Inode) {
  DIR* Processes = opendir("/proc");
  if (Processes == nullptr)
    return false;
  bool Held = false;
  while (!Held) {
    const dirent* Process = readdir(Processes);
    if (Process == nullptr)
      break;
    if (!IsNumber(Process->d_name))
      continue;
    const std::string Folder = std::string("/proc/") + Process->d_name + "/fd/";
    DIR* Descriptors = opendir(Folder.c_str());
    if (Descriptors == nullptr)
      continue;
    while (const dirent* Descriptor = readdir(Descriptors)) {
      if (!IsNumber(Descriptor->d_name))
        continue;
      const std::string Link = Folder + Descriptor->d_name;
      struct stat Mode {}, Target {};
      if (lstat(Link.c_str(), &Mode) == 0 && (Mode.st_mode & S_IWUSR) && stat(Link.c_str(), &Target) == 0 &&
          Target.st_dev == Dev && Target.st_ino == Inode) {
        Held = true;
        break;
      }
    }
    closedir(Descriptors);
  }
  closedir(Processes);
  return Held;
}

std::string LastBytes(const std::string& Path, off_t Size) {
  const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0)
    return {};
  char Bytes[2];
  const off_t From = Size > 2 ? Size - 2 : 0;
  const ssize_t Got = pread(Fd, Bytes, static_cast<std::size_t>(Size - From), From);
  close(Fd);
  return Got > 0 ? std::string(Bytes, static_cast<std::size_t>(Got)) : std::string();
}

}  // namespace

TOsFileLook OsLookAtFile(const std::string& Path) {
  struct stat Info {};
  if (stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
    return {};
  TOsFileLook Look;
  Look.Exists = true;
  Look.Size = static_cast<uint64_t>(Info.st_size);
  Look.Modified = static_cast<int64_t>(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec;
  Look.Tail = LastBytes(Path, Info.st_size);
  return Look;
}

bool OsHeldForWriting(const std::string& Path) {
  struct stat Info {};
  return stat(Path.c_str(), &Info) == 0 && HeldForWriting(Info.st_dev, Info.st_ino);
}

std::string OsTimeOfDay() {
  const time_t Now = time(nullptr);
  struct tm Local {};
  localtime_r(&Now, &Local);
  char Text[16];
  std::snprintf(Text, sizeof Text, "%02d:%02d:%02d", Local.tm_hour, Local.tm_min, Local.tm_sec);
  return Text;
}

void OsCatchEndRequests() {
  for (const int Signal : {SIGINT, SIGTERM}) {
    struct sigaction Note {};
    Note.sa_handler = NoteEnd;
    sigemptyset(&Note.sa_mask);
    // No SA_RESTART: the signal cuts a wait short.
    sigaction(Signal, &Note, nullptr);
  }
}

bool OsWaitUnlessEnded(int Milliseconds) {
  if (!EndAsked) {
    const timespec Wait{Milliseconds / 1000, (Milliseconds % 1000) * 1000000L};
    nanosleep(&Wait, nullptr);
  }
  return !EndAsked;
}
