// The input/output error table.
#include "survey/OsError.h"

#include <cerrno>
#include <sys/stat.h>

#include "survey/FileSystem.h"

namespace {

bool IsFolder(const std::string& Path) {
  struct stat Info {};
  return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

}  // namespace

EInOutError InOutErrorCode(int Code, const std::string& Path) {
  return EInOutError(Code, "I/O error " + std::to_string(Code), Path);
}

EInOutError InOutErrorFromErrno(int ErrorNumber, const std::string& Path) {
  switch (ErrorNumber) {
  case ENOENT:
    if (IsFolder(FolderOf(Path)))
      return EInOutError(ErrorNumber, "File not found", Path);
    return EInOutError(ErrorNumber, "Invalid filename", Path);
  case ENOTDIR:
    return EInOutError(ErrorNumber, "Invalid filename", Path);
  case EMFILE:
  case ENFILE:
    return EInOutError(ErrorNumber, "Too many open files", Path);
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    return EInOutError(ErrorNumber, "File access denied", Path);
  default:
    return InOutErrorCode(ErrorNumber, Path);
  }
}
