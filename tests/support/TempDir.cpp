// Scoped temporary folders under the system's temporary directory.
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 in the program, on every system.
fs::path Utf8Path(const std::string& Path) { return fs::path(std::u8string(Path.begin(), Path.end())); }
// u8string yields char8_t, so the bytes are copied one by one into a plain string.
std::string Utf8Text(const fs::path& Path) {
  const std::u8string Text = Path.u8string();
  return std::string(Text.begin(), Text.end());
}

}  // namespace

TTempDir::TTempDir() {
  std::random_device Seed;
  std::mt19937_64 Random(Seed());
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    const fs::path Candidate = fs::temp_directory_path() / ("kestovar-test-" + std::to_string(Random() % 1000000000));
    // False means the name is taken, so another number is tried; other failures throw from here.
    if (fs::create_directory(Candidate)) {
      Path_ = Utf8Text(Candidate);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TTempDir::~TTempDir() {
  // Errors land here because a destructor that throws while a test's exception unwinds would end
  // the process.
  std::error_code Ignored;
  // Tests may leave read-only folders behind; make them writable so that they can be removed.
  for (auto It = fs::recursive_directory_iterator(Utf8Path(Path_), Ignored); It != fs::recursive_directory_iterator();
       It.increment(Ignored))
    fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
  fs::remove_all(Utf8Path(Path_), Ignored);
}

// Joins with "/" on every system and neither checks nor creates Name.
std::string TTempDir::operator/(std::string_view Name) const { return Path_ + "/" + std::string(Name); }

void WriteBytes(const std::string& Path, std::string_view Bytes) {
  std::ofstream Out(Utf8Path(Path), std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // A failed open also leaves the stream failed, so this one check covers opening and writing.
  if (!Out)
    throw std::runtime_error("cannot write " + Path);
}

std::string ReadBytes(const std::string& Path) {
  std::ifstream In(Utf8Path(Path), std::ios::binary);
  std::ostringstream Content;
  // For a file that did not open this inserts nothing, which gives the empty string.
  Content << In.rdbuf();
  return Content.str();
}

std::string ListFolder(const std::string& Path) {
  std::vector<std::string> Names;
  std::error_code Ignored;
  // With the error code given, a folder that cannot be opened yields no entries and so an empty
  // listing.
  for (const auto& Entry : fs::directory_iterator(Utf8Path(Path), Ignored))
    Names.push_back(Utf8Text(Entry.path().filename()));
  // The system gives entries in no set order; sorting lets a test compare with one fixed text,
  // such as "a.cir b.txt".
  std::sort(Names.begin(), Names.end());
  std::string Listing;
  for (const auto& Name : Names)
    Listing += (Listing.empty() ? "" : " ") + Name;
  return Listing;
}
