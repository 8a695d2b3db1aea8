// The OS layer on Windows: wide-character calls with paths turned from UTF-8 to UTF-16 at the
// call, share modes for the share rule, MoveFileExW for outputs, GetLastError for failures and the
// user's regional settings for the decimal separator.
#include "survey/os/Os.h"

#include <windows.h>

#include <bit>
#include <cstdlib>
#include <string>

#include "survey/FileSystem.h"
#include "survey/os/TempFiles.h"
#include "survey/os/WindowsText.h"

namespace {

HANDLE Handle(TOsFile File) { return reinterpret_cast<HANDLE>(File); }
TOsFile FileOf(HANDLE Handle) { return reinterpret_cast<TOsFile>(Handle); }

int LastError() { return static_cast<int>(GetLastError()); }

// A name for a new temporary that no other run is likely to pick at the same moment.
std::wstring TemporarySuffix(unsigned Attempt) {
  static unsigned Counter = 0;
  const unsigned long long Mix =
    (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^ GetTickCount64() ^ (++Counter * 7919ULL) ^ Attempt;
  wchar_t Digits[17];
  for (int i = 15; i >= 0; --i)
    Digits[15 - i] = L"0123456789abcdef"[(Mix >> (4 * i)) & 15];
  Digits[16] = L'\0';
  return std::wstring(L".kestovar-") + Digits;
}

}  // namespace

int OsOpenForReading(const std::string& Path, TOsFile& File) {
  std::wstring Wide;
  if (!Widen(Path, Wide))
    return LastError();
  // Others may read the file too; one that another program holds open for writing gives a
  // sharing violation (32), and no one may write it while we read.
  const HANDLE Opened = CreateFileW(Wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (Opened == INVALID_HANDLE_VALUE)
    return LastError();
  // A pipe or a device has no end a report could reach: reading one would never finish.
  if (GetFileType(Opened) != FILE_TYPE_DISK) {
    CloseHandle(Opened);
    return ERROR_ACCESS_DENIED;
  }
  File = FileOf(Opened);
  return 0;
}

int OsCreateTemporaryBeside(const std::string& Path, TOsFile& File, std::string& TemporaryPath,
                            std::string& TargetPath) {
  std::wstring Target;
  if (!Widen(Path, Target))
    return LastError();
  const std::string Name = BaseNameOf(Path);
  const DWORD Attributes = Target.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(Target.c_str());
  if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    return ERROR_ACCESS_DENIED;
  if (Attributes == INVALID_FILE_ATTRIBUTES && Name.empty())
    return ERROR_PATH_NOT_FOUND;

  // The temporary goes into the target's folder, spelt as the target spells it, so that the
  // final move stays on one volume.
  std::wstring Stem;
  if (!Widen(Path.substr(0, Path.size() - Name.size()) + "." + Name, Stem))
    return LastError();
  for (unsigned Attempt = 0;; ++Attempt) {
    const std::wstring Temporary = Stem + TemporarySuffix(Attempt);
    const HANDLE Created = CreateRecordedTemporary(Temporary);
    if (Created == INVALID_HANDLE_VALUE) {
      const int Failure = LastError();
      if ((Failure == ERROR_FILE_EXISTS || Failure == ERROR_ALREADY_EXISTS) && Attempt < 100)
        continue;
      return Failure;
    }
    File = FileOf(Created);
    TemporaryPath = WideToUtf8(Temporary);
    TargetPath = Path;
    return 0;
  }
}

int OsRead(TOsFile File, char* Bytes, std::size_t Count, std::size_t& Got) {
  DWORD Read = 0;
  if (!ReadFile(Handle(File), Bytes, static_cast<DWORD>(Count), &Read, nullptr))
    return LastError();
  Got = Read;
  return 0;
}

int OsWrite(TOsFile File, const char* Bytes, std::size_t Count) {
  std::size_t Done = 0;
  while (Done < Count) {
    DWORD Written = 0;
    if (!WriteFile(Handle(File), Bytes + Done, static_cast<DWORD>(Count - Done), &Written, nullptr))
      return LastError();
    Done += Written;
  }
  return 0;
}

int OsFlushToDisk(TOsFile File) { return FlushFileBuffers(Handle(File)) ? 0 : LastError(); }

int OsClose(TOsFile File) { return CloseHandle(Handle(File)) ? 0 : LastError(); }

int OsReplace(const std::string& TemporaryPath, const std::string& TargetPath) {
  std::wstring From, To;
  if (!Widen(TemporaryPath, From) || !Widen(TargetPath, To))
    return LastError();
  return CommitRecordedTemporary(From, To) ? 0 : LastError();
}

void OsRemove(const std::string& Path) noexcept {
  std::wstring Wide;
  if (Widen(Path, Wide))
    RemoveRecordedTemporary(Wide);
}

TOsEntry OsEntryOf(const std::string& Path) {
  std::wstring Wide;
  if (Path.empty() || !Widen(Path, Wide))
    return {};
  // Asking for no access at all opens even a file that others hold; folders need backup semantics.
  const HANDLE Opened = CreateFileW(Wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (Opened == INVALID_HANDLE_VALUE) {
    const DWORD Attributes = GetFileAttributesW(Wide.c_str());
    if (Attributes == INVALID_FILE_ATTRIBUTES)
      return {};
    return {true, (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, false, 0, 0};
  }
  BY_HANDLE_FILE_INFORMATION Info{};
  const bool Known = GetFileInformationByHandle(Opened, &Info) != 0;
  CloseHandle(Opened);
  if (!Known)
    return {true, false, false, 0, 0};
  return {true, (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, true, Info.dwVolumeSerialNumber,
          (static_cast<uint64_t>(Info.nFileIndexHigh) << 32) | Info.nFileIndexLow};
}

const char* OsFailureMessage(int ErrorNumber, const std::string&) {
  switch (ErrorNumber) {
  case ERROR_FILE_NOT_FOUND:
    return "File not found";
  case ERROR_PATH_NOT_FOUND:
    return "Invalid filename";
  case ERROR_TOO_MANY_OPEN_FILES:
    return "Too many open files";
  case ERROR_ACCESS_DENIED:
    return "File access denied";
  default:
    return nullptr;
  }
}

bool OsHeldByAnotherProgram(int ErrorNumber, const std::string& Path) {
  if (ErrorNumber == ERROR_SHARING_VIOLATION)
    return true;
  std::wstring Wide;
  if (ErrorNumber != ERROR_ACCESS_DENIED || !Widen(Path, Wide))
    return false;
  // Replacing a file needs leave to delete it, which a program that opened it without sharing
  // withholds; asking for that leave, and nothing else, tells. The file is never deleted here.
  const HANDLE Probe = CreateFileW(Wide.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (Probe != INVALID_HANDLE_VALUE) {
    CloseHandle(Probe);
    return false;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

bool OsDiskFull(int ErrorNumber) { return ErrorNumber == ERROR_DISK_FULL || ErrorNumber == ERROR_HANDLE_DISK_FULL; }

bool OsFolderRefusesWriting(int ErrorNumber, const std::string& Path) {
  std::wstring Wide;
  if (ErrorNumber != ERROR_ACCESS_DENIED || !Widen(Path, Wide))
    return false;
  // A read-only file or a folder in the target's place is refused for itself.
  const DWORD Attributes = GetFileAttributesW(Wide.c_str());
  return Attributes == INVALID_FILE_ATTRIBUTES ||
         !(Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

bool OsIsPathSeparator(char Character) { return Character == '\\' || Character == '/'; }

std::size_t OsRootLength(std::string_view Path) {
  const auto PartEnd = [&](std::size_t From) {
    while (From < Path.size() && !OsIsPathSeparator(Path[From]))
      ++From;
    return From;
  };
  // \\server\share\ : the share is the root.
  if (Path.size() >= 2 && OsIsPathSeparator(Path[0]) && OsIsPathSeparator(Path[1])) {
    const std::size_t ShareEnd = PartEnd(PartEnd(2) + 1);
    return ShareEnd < Path.size() ? ShareEnd + 1 : Path.size();
  }
  // C:\ or C: (the current folder of drive C).
  if (Path.size() >= 2 && Path[1] == ':' && ((Path[0] | 0x20) >= 'a' && (Path[0] | 0x20) <= 'z'))
    return Path.size() >= 3 && OsIsPathSeparator(Path[2]) ? 3 : 2;
  return !Path.empty() && OsIsPathSeparator(Path[0]) ? 1 : 0;
}

TOsDate OsToday() {
  SYSTEMTIME Local{};
  GetLocalTime(&Local);
  return {Local.wYear, Local.wMonth, Local.wDay};
}

bool OsHasDisplay() { return true; }

std::string OsUserSettingsFile(const std::string& Name) {
  const wchar_t* AppData = _wgetenv(L"APPDATA");
  if (AppData == nullptr || *AppData == L'\0')
    return "";
  return WideToUtf8(AppData) + "\\Kestovar\\" + Name;
}

int OsUsableProcessors() {
  DWORD_PTR Process = 0, System = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &Process, &System) || Process == 0)
    return 1;
  return std::popcount(static_cast<unsigned long long>(Process));
}

char DecimalSeparatorFromEnvironment() {
  wchar_t Separator[8];
  // The count includes the closing zero: 2 is one character.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Separator, 8) != 2)
    return '.';
  char Byte = '.';
  BOOL Replaced = FALSE;
  if (WideCharToMultiByte(CP_ACP, 0, Separator, 1, &Byte, 1, nullptr, &Replaced) != 1 || Replaced)
    return '.';
  return Byte;
}

double OsConvertCNumber(const std::string& Text) {
  // mingw-w64's own conversion: correctly rounded, and the program never changes the C locale.
  return __mingw_strtod(Text.c_str(), nullptr);
}

