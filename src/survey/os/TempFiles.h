// The temporary outputs that exist at this moment, recorded so that an interrupted program removes
// them before it ends. The OS layer creates, commits and removes its temporaries through these
// calls; the commands' entry installs what removes them when the program is interrupted.
//
// POSIX: a fixed table that a signal handler may read (SIGINT, SIGTERM, SIGHUP).
// Windows: the console's Ctrl-C, Ctrl-Break or closing. That handler runs on a thread of its own;
// it takes the table's lock and never gives it back, so that no temporary is created, renamed over
// its target or removed while it works, nor after it has removed them: it ends the program with the
// lock held.
#pragma once

#ifdef _WIN32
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

#else

// Creates a new file from Template (its last six characters XXXXXX, replaced by the name taken) as
// mkostemp does, and records it, with SIGINT, SIGTERM and SIGHUP held back in between so that no
// handler can miss it. The descriptor, or -1 with errno set. A path that does not fit the table
// (more than eight at once, or longer than 4095 bytes) is not recorded: an interruption would leave
// that one behind.
int CreateTempFile(char* Template, int Flags) noexcept;
// Forgets Path, once it is committed under its real name or removed.
void UnregisterTempFile(const char* Path) noexcept;
// Removes every recorded temporary. Async-signal-safe: it reads the fixed table and calls unlink.
void RemoveRegisteredTempFiles() noexcept;

#endif
