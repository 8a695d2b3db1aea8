// The OS layer on POSIX: descriptors, flock for the share rule, mkostemp and rename for outputs
// (each temporary recorded for the signal handlers), errno for failures, the environment's locale
// for the decimal separator.
#include "survey/os/Os.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "survey/FileSystem.h"
#include "survey/os/TempFiles.h"

namespace {

int Descriptor(TOsFile File) { return static_cast<int>(File); }

// Where the output really goes: through a link to its target, so that the link survives.
std::string ResolveLink(const std::string& Path) {
  struct stat Info {};
  if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
    return Path;
  char* Resolved = realpath(Path.c_str(), nullptr);
  if (Resolved == nullptr)
    return Path;
  std::string Result(Resolved);
  free(Resolved);
  return Result;
}

mode_t NewFileMode() {
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

bool IsFolder(const std::string& Path) {
  struct stat Info {};
  return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

const char* NumericLocaleName() {
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* Value = std::getenv(Variable);
    if (Value != nullptr && *Value != '\0')
      return Value;
  }
  return nullptr;
}

}  // namespace

int OsOpenForReading(const std::string& Path, TOsFile& File) {
  // Not blocking, so that a pipe without a writer cannot hold the open up; the flag goes once the
  // file is known to be a regular one.
  const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0)
    return errno;
  struct stat Info {};
  int Failure = 0;
  if (fstat(Fd, &Info) != 0)
    Failure = errno;
  else if (S_ISDIR(Info.st_mode))
    Failure = EISDIR;
  // A pipe or a device has no end a report could reach: reading one would never finish.
  else if (!S_ISREG(Info.st_mode))
    Failure = EACCES;
  else if (fcntl(Fd, F_SETFL, 0) != 0)
    Failure = errno;
  // Readers share the file; a program that holds it locked for writing keeps us out.
  else if (flock(Fd, LOCK_SH | LOCK_NB) != 0)
    Failure = errno;
  if (Failure != 0) {
    close(Fd);
    return Failure;
  }
  File = Fd;
  return 0;
}

int OsCreateTemporaryBeside(const std::string& Path, TOsFile& File, std::string& TemporaryPath,
                            std::string& TargetPath) {
  const std::string Target = ResolveLink(Path);
  struct stat Info {};
  const bool TargetExists = stat(Target.c_str(), &Info) == 0;
  if (TargetExists && S_ISDIR(Info.st_mode))
    return EISDIR;
  if (TargetExists && access(Target.c_str(), W_OK) != 0)
    return errno;
  const std::string Name = BaseNameOf(Target);
  if (!TargetExists && Name.empty())
    return ENOENT;

  std::string Temporary = FolderOf(Target) + "/." + Name + ".kestovar-XXXXXX";
  const int Fd = CreateTempFile(Temporary.data(), O_CLOEXEC);
  if (Fd < 0)
    return errno;
  // A replaced file keeps its permissions; a new one gets those the user's umask allows.
  if (fchmod(Fd, TargetExists ? (Info.st_mode & 07777) : NewFileMode()) != 0) {
    const int Failure = errno;
    close(Fd);
    unlink(Temporary.c_str());
    UnregisterTempFile(Temporary.c_str());
    return Failure;
  }
  File = Fd;
  TemporaryPath = std::move(Temporary);
  TargetPath = Target;
  return 0;
}

int OsRead(TOsFile File, char* Bytes, std::size_t Count, std::size_t& Got) {
  ssize_t Read;
  do
    Read = read(Descriptor(File), Bytes, Count);
  while (Read < 0 && errno == EINTR);
  if (Read < 0)
    return errno;
  Got = static_cast<std::size_t>(Read);
  return 0;
}

int OsWrite(TOsFile File, const char* Bytes, std::size_t Count) {
  std::size_t Done = 0;
  while (Done < Count) {
    const ssize_t Written = write(Descriptor(File), Bytes + Done, Count - Done);
    if (Written < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    Done += static_cast<std::size_t>(Written);
  }
  return 0;
}

int OsFlushToDisk(TOsFile File) { return fdatasync(Descriptor(File)) == 0 ? 0 : errno; }

int OsClose(TOsFile File) { return close(Descriptor(File)) == 0 ? 0 : errno; }

int OsReplace(const std::string& TemporaryPath, const std::string& TargetPath) {
  if (rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0)
    return errno;
  UnregisterTempFile(TemporaryPath.c_str());
  return 0;
}

void OsRemove(const std::string& Path) noexcept {
  unlink(Path.c_str());
  UnregisterTempFile(Path.c_str());
}

TOsEntry OsEntryOf(const std::string& Path) {
  struct stat Info {};
  if (Path.empty() || stat(Path.c_str(), &Info) != 0)
    return {};
  return {true, S_ISDIR(Info.st_mode), true, static_cast<uint64_t>(Info.st_dev), static_cast<uint64_t>(Info.st_ino)};
}

const char* OsFailureMessage(int ErrorNumber, const std::string& Path) {
  switch (ErrorNumber) {
  case ENOENT:
    return IsFolder(FolderOf(Path)) ? "File not found" : "Invalid filename";
  case ENOTDIR:
    return "Invalid filename";
  case EMFILE:
  case ENFILE:
    return "Too many open files";
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    return "File access denied";
  default:
    return nullptr;
  }
}

bool OsHeldByAnotherProgram(int, const std::string&) { return false; }

bool OsDiskFull(int ErrorNumber) { return ErrorNumber == ENOSPC; }

bool OsFolderRefusesWriting(int ErrorNumber, const std::string& Path) {
  if (ErrorNumber == EROFS)
    return true;
  if (ErrorNumber != EACCES && ErrorNumber != EPERM)
    return false;
  // A target that exists and may not be written is the file's own refusal.
  const std::string Target = ResolveLink(Path);
  struct stat Info {};
  return stat(Target.c_str(), &Info) != 0 || (!S_ISDIR(Info.st_mode) && access(Target.c_str(), W_OK) == 0);
}

bool OsIsPathSeparator(char Character) { return Character == '/'; }

std::size_t OsRootLength(std::string_view Path) { return !Path.empty() && Path[0] == '/' ? 1 : 0; }

TOsDate OsToday() {
  const time_t Now = time(nullptr);
  struct tm Local {};
  localtime_r(&Now, &Local);
  return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday};
}

bool OsHasDisplay() {
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* Value = std::getenv(Name);
    if (Value && *Value)
      return true;
  }
  return false;
}

std::string OsUserSettingsFile(const std::string& Name) {
  const char* Config = std::getenv("XDG_CONFIG_HOME");
  if (Config && *Config == '/')
    return std::string(Config) + "/kestovar/" + Name;
  const char* Home = std::getenv("HOME");
  if (Home && *Home)
    return std::string(Home) + "/.config/kestovar/" + Name;
  return "";
}

int OsUsableProcessors() {
  cpu_set_t Allowed;
  CPU_ZERO(&Allowed);
  if (sched_getaffinity(0, sizeof Allowed, &Allowed) == 0)
    return std::max(CPU_COUNT(&Allowed), 1);
  // More processors than the set holds: then those online.
  return static_cast<int>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
}

char DecimalSeparatorFromEnvironment() {
  const char* Name = NumericLocaleName();
  if (Name == nullptr)
    return '.';
  locale_t Locale = newlocale(LC_NUMERIC_MASK, Name, static_cast<locale_t>(nullptr));
  if (Locale == static_cast<locale_t>(nullptr))
    return '.';
  const char* Radix = nl_langinfo_l(RADIXCHAR, Locale);
  const char Separator = (Radix != nullptr && std::strlen(Radix) == 1) ? Radix[0] : '.';
  freelocale(Locale);
  return Separator;
}

double OsConvertCNumber(const std::string& Text) {
  static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(Text.c_str(), nullptr, CLocale);
}
