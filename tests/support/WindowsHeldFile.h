// Another program's handle on a file, as the Windows tests hold one: with Access, sharing only
// Share, so that the share rules keep others out as a program that has the file open would.
#pragma once

#include <windows.h>

#include <string>

class THeld {
public:
  THeld(const std::wstring& Path, DWORD Access, DWORD Share)
      : Handle_(CreateFileW(Path.c_str(), Access, Share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~THeld() { CloseHandle(Handle_); }
  THeld(const THeld&) = delete;
  THeld& operator=(const THeld&) = delete;
  bool Holds() const { return Handle_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE Handle_;
};
