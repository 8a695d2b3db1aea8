// On Windows: a hold is a handle open for writing that lets others read and write, as a logging
// program has it; the null device is no regular file.
#include "support/SystemFiles.h"

#include <windows.h>

#include <stdexcept>

THeldForWriting::THeldForWriting(const std::string& Path) {
  const int Count = MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Path.c_str(), -1, Wide.data(), Count);
  const HANDLE Opened = CreateFileW(Wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Opened == INVALID_HANDLE_VALUE)
    throw std::runtime_error("cannot hold " + Path);
  Handle_ = reinterpret_cast<long long>(Opened);
}

THeldForWriting::~THeldForWriting() { CloseHandle(reinterpret_cast<HANDLE>(Handle_)); }

// A sharing violation.
std::string HeldFileMessage() { return "I/O error 32"; }

std::vector<std::string> NonRegularFiles(const std::string&) { return {"NUL", "\\\\.\\NUL"}; }
