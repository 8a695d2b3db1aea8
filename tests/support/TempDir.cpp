// Scoped temporary folders under the system's temporary directory.
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string Pattern = (fs::temp_directory_path() / "kestovar-test-XXXXXX").string();
  if (mkdtemp(Pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder");
  Path_ = Pattern;
}

TTempDir::~TTempDir() {
  std::error_code Ignored;
  // Tests may leave read-only folders behind; make them writable so that they can be removed.
  for (auto It = fs::recursive_directory_iterator(Path_, Ignored); It != fs::recursive_directory_iterator();
       It.increment(Ignored))
    fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
  fs::remove_all(Path_, Ignored);
}

std::string TTempDir::operator/(std::string_view Name) const { return Path_ + "/" + std::string(Name); }

void WriteBytes(const std::string& Path, std::string_view Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!Out)
    throw std::runtime_error("cannot write " + Path);
}

std::string ReadBytes(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Content;
  Content << In.rdbuf();
  return Content.str();
}

std::string ListFolder(const std::string& Path) {
  std::vector<std::string> Names;
  std::error_code Ignored;
  for (const auto& Entry : fs::directory_iterator(Path, Ignored))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  std::string Listing;
  for (const auto& Name : Names)
    Listing += (Listing.empty() ? "" : " ") + Name;
  return Listing;
}
