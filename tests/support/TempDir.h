// A scoped temporary folder for tests that need the real disk, and small file helpers.
#pragma once

#include <string>
#include <string_view>

class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return Path_; }
  // Path of Name inside the folder.
  std::string operator/(std::string_view Name) const;

private:
  std::string Path_;
};

// Writes Bytes to Path exactly (creating or replacing the file); aborts the test on failure.
void WriteBytes(const std::string& Path, std::string_view Bytes);
// The whole content of Path; an empty string when it cannot be read.
std::string ReadBytes(const std::string& Path);
// The names in a folder, sorted.
std::string ListFolder(const std::string& Path);
