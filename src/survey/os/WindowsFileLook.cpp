// The watch's look at a file on Windows: the size and time from a handle that asks for no access
// (it opens even a file that others hold), the last bytes through one that lets others write, and
// the reader's own open, which a writer's handle refuses with a sharing violation, for a hold. A
// console handler notes an asked end.
#include "survey/os/FileLook.h"

#include <windows.h>

#include <cstdio>

#include "survey/os/WindowsText.h"

namespace {

HANDLE EndAsked = CreateEventW(nullptr, TRUE, FALSE, nullptr);

BOOL WINAPI NoteEnd(DWORD Event) {
  if (Event != CTRL_C_EVENT && Event != CTRL_BREAK_EVENT)
    return FALSE;
  SetEvent(EndAsked);
  return TRUE;
}

std::string LastBytes(HANDLE File, uint64_t Size) {
  LARGE_INTEGER From{};
  From.QuadPart = static_cast<LONGLONG>(Size > 2 ? Size - 2 : 0);
  char Bytes[2];
  DWORD Got = 0;
  if (!SetFilePointerEx(File, From, nullptr, FILE_BEGIN) ||
      !ReadFile(File, Bytes, static_cast<DWORD>(Size - static_cast<uint64_t>(From.QuadPart)), &Got, nullptr))
    return {};
  return std::string(Bytes, Got);
}

}  // namespace

TOsFileLook OsLookAtFile(const std::string& Path) {
  std::wstring Wide;
  if (Path.empty() || !Widen(Path, Wide))
    return {};
  const HANDLE Seen = CreateFileW(Wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Seen == INVALID_HANDLE_VALUE)
    return {};
  BY_HANDLE_FILE_INFORMATION Info{};
  const bool Known = GetFileInformationByHandle(Seen, &Info) && !(Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  CloseHandle(Seen);
  if (!Known)
    return {};
  TOsFileLook Look;
  Look.Exists = true;
  Look.Size = (static_cast<uint64_t>(Info.nFileSizeHigh) << 32) | Info.nFileSizeLow;
  Look.Modified = static_cast<int64_t>((static_cast<uint64_t>(Info.ftLastWriteTime.dwHighDateTime) << 32) |
                                       Info.ftLastWriteTime.dwLowDateTime);
  // Others' writing stays allowed while the last bytes are read.
  const HANDLE Read = CreateFileW(Wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Read != INVALID_HANDLE_VALUE) {
    Look.Tail = LastBytes(Read, Look.Size);
    CloseHandle(Read);
  }
  return Look;
}

bool OsHeldForWriting(const std::string& Path) {
  std::wstring Wide;
  if (Path.empty() || !Widen(Path, Wide))
    return false;
  // The open the reader itself makes: it shares reading only, so a writer's handle refuses it.
  const HANDLE Read = CreateFileW(Wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Read == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(Read);
  return false;
}

std::string OsTimeOfDay() {
  SYSTEMTIME Local{};
  GetLocalTime(&Local);
  char Text[16];
  std::snprintf(Text, sizeof Text, "%02u:%02u:%02u", Local.wHour, Local.wMinute, Local.wSecond);
  return Text;
}

void OsCatchEndRequests() { SetConsoleCtrlHandler(NoteEnd, TRUE); }

bool OsWaitUnlessEnded(int Milliseconds) {
  return WaitForSingleObject(EndAsked, static_cast<DWORD>(Milliseconds)) == WAIT_TIMEOUT;
}
