// The temporary outputs that exist at this moment, so that a console's Ctrl-C, Ctrl-Break or
// closing can remove them before the program ends. Windows only: the OS layer creates, commits
// and removes its temporaries through these calls, the commands' entry installs the handler.
//
// The console's handler runs on a thread of its own. It takes the table's lock and never gives it
// back, so that no temporary is created, renamed over its target or removed while it works, nor
// after it has removed them: it ends the program with the lock held.
#pragma once

#include <windows.h>

#include <string>

// CreateFileW of a new file (CREATE_NEW) that others may read and that the handler may remove
// while it is open, recorded; INVALID_HANDLE_VALUE with the system's error as CreateFileW gives it.
HANDLE CreateRecordedTemporary(const std::wstring& Path);
// MoveFileExW of the temporary over Target; the temporary is forgotten once it is moved. Returns
// what MoveFileExW returns, its error left for GetLastError.
BOOL CommitRecordedTemporary(const std::wstring& Path, const std::wstring& Target);
// Removes the temporary and forgets it.
void RemoveRecordedTemporary(const std::wstring& Path) noexcept;
// From now on Ctrl-C, Ctrl-Break and closing the console remove every recorded temporary, then end
// the program with STATUS_CONTROL_C_EXIT, as the system's own handling does. A Ctrl-C that the
// program was started to ignore stays ignored.
void RemoveTemporariesWhenTheConsoleEndsTheProgram();
