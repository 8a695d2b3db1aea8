// Path questions answered by the file system.
#include "survey/FileSystem.h"

#include <filesystem>
#include <sys/stat.h>

std::string FolderOf(const std::string& Path) {
  const auto Slash = Path.find_last_of('/');
  if (Slash == std::string::npos)
    return ".";
  return Slash == 0 ? "/" : Path.substr(0, Slash);
}

std::string BaseNameOf(const std::string& Path) {
  const auto Slash = Path.find_last_of('/');
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

bool FileExists(const std::string& Path) {
  struct stat Info {};
  return !Path.empty() && stat(Path.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode);
}

bool SameFile(const std::string& PathA, const std::string& PathB) {
  struct stat InfoA {}, InfoB {};
  if (stat(PathA.c_str(), &InfoA) == 0 && stat(PathB.c_str(), &InfoB) == 0)
    return InfoA.st_dev == InfoB.st_dev && InfoA.st_ino == InfoB.st_ino;
  std::error_code Ignored;
  const auto CanonicalA = std::filesystem::weakly_canonical(std::filesystem::absolute(PathA, Ignored), Ignored);
  const auto CanonicalB = std::filesystem::weakly_canonical(std::filesystem::absolute(PathB, Ignored), Ignored);
  return CanonicalA == CanonicalB;
}

std::string SwapLastThree(const std::string& Path, const std::string& Suffix) {
  return (Path.size() <= 3 ? std::string() : Path.substr(0, Path.size() - 3)) + Suffix;
}
