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

EInOutError InOutErrorCode(int Code) { return EInOutError(Code, "I/O error " + std::to_string(Code)); }

EInOutError InOutErrorFromErrno(int ErrorNumber, const std::string& Path) {
  switch (ErrorNumber) {
  case ENOENT:
    if (IsFolder(FolderOf(Path)))
      return EInOutError(ErrorNumber, "File not found");
    return EInOutError(ErrorNumber, "Invalid filename");
  case ENOTDIR:
    return EInOutError(ErrorNumber, "Invalid filename");
  case EMFILE:
  case ENFILE:
    return EInOutError(ErrorNumber, "Too many open files");
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    return EInOutError(ErrorNumber, "File access denied");
  default:
    return InOutErrorCode(ErrorNumber);
  }
}
