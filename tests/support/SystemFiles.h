// Files that each system makes its own way: another program's hold on a file, and names that are
// no regular file. One implementation per system (SystemFilesPosix.cpp, SystemFilesWindows.cpp).
#pragma once

#include <string>
#include <vector>

// Another program's hold on a file: open for writing, so that the share rule keeps readers out.
class THeldForWriting {
public:
  // Aborts the test when the file cannot be held.
  explicit THeldForWriting(const std::string& Path);
  ~THeldForWriting();
  THeldForWriting(const THeldForWriting&) = delete;
  THeldForWriting& operator=(const THeldForWriting&) = delete;

private:
  long long Handle_;
};

// The message that opening a held file for reading gives.
std::string HeldFileMessage();

// Paths in Folder that name no regular file (a pipe, a device), made there when needed.
std::vector<std::string> NonRegularFiles(const std::string& Folder);
