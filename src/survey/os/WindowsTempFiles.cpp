// The table of temporary outputs on Windows, behind one lock shared with the console's handler.
#include "survey/os/TempFiles.h"

#include <algorithm>
#include <vector>

namespace {

SRWLOCK TableLock = SRWLOCK_INIT;
std::vector<std::wstring> Temporaries;

class THeldTable {
public:
  THeldTable() noexcept { AcquireSRWLockExclusive(&TableLock); }
  ~THeldTable() { ReleaseSRWLockExclusive(&TableLock); }
  THeldTable(const THeldTable&) = delete;
  THeldTable& operator=(const THeldTable&) = delete;
};

void Forget(const std::wstring& Path) noexcept {
  const auto Found = std::find(Temporaries.begin(), Temporaries.end(), Path);
  if (Found != Temporaries.end())
    Temporaries.erase(Found);
}

// Ends the program with the status the system gives a program stopped by Ctrl-C, once the
// temporaries are gone. Terminated, not exited: the main thread, stopped wherever it was, may hold
// a lock that the runtime's exit handlers would wait for.
BOOL WINAPI RemoveTemporariesAndEnd(DWORD) {
  AcquireSRWLockExclusive(&TableLock);
  for (const std::wstring& Path : Temporaries)
    DeleteFileW(Path.c_str());
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

}  // namespace

HANDLE CreateRecordedTemporary(const std::wstring& Path) {
  const THeldTable Held;
  const HANDLE Created = CreateFileW(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (Created != INVALID_HANDLE_VALUE)
    Temporaries.push_back(Path);
  return Created;
}

BOOL CommitRecordedTemporary(const std::wstring& Path, const std::wstring& Target) {
  const THeldTable Held;
  const BOOL Moved = MoveFileExW(Path.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (Moved)
    Forget(Path);
  return Moved;
}

void RemoveRecordedTemporary(const std::wstring& Path) noexcept {
  const THeldTable Held;
  DeleteFileW(Path.c_str());
  Forget(Path);
}

void RemoveTemporariesWhenTheConsoleEndsTheProgram() { SetConsoleCtrlHandler(RemoveTemporariesAndEnd, TRUE); }
