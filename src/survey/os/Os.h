// The operating system as the text rules and the commands see it. One implementation per system
// (PosixOs.cpp, WindowsOs.cpp), chosen by the build; nothing above this header includes a system
// header or knows which system it runs on.
//
// Paths are UTF-8 on every system; file contents are bytes. Calls that can fail give 0 or the
// system's own error number for the failure (errno on POSIX, GetLastError on Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An open file of the system.
using TOsFile = std::intptr_t;
inline constexpr TOsFile NoOsFile = -1;

// Opens an existing regular file for reading from its first byte. Others may still read it; a file
// that another program holds for writing cannot be opened. A folder, a pipe or a device is refused
// as access denied.
int OsOpenForReading(const std::string& Path, TOsFile& File);
// Creates a new, empty temporary file beside the file Path names (beside a link's target), for
// writing, and gives its path and the path it must finally replace. Fails as creating Path itself
// would: a missing folder, a folder or a read-only file in its way.
int OsCreateTemporaryBeside(const std::string& Path, TOsFile& File, std::string& TemporaryPath,
                            std::string& TargetPath);
// Reads up to Count bytes; Got is 0 at the end of the file.
int OsRead(TOsFile File, char* Bytes, std::size_t Count, std::size_t& Got);
// Writes all Count bytes.
int OsWrite(TOsFile File, const char* Bytes, std::size_t Count);
// Hands what the system still holds of the file to the disk.
int OsFlushToDisk(TOsFile File);
int OsClose(TOsFile File);
// Puts a complete temporary in place of the target, replacing a file of that name.
int OsReplace(const std::string& TemporaryPath, const std::string& TargetPath);
// Removes a file, quietly: for temporaries that are not wanted any more.
void OsRemove(const std::string& Path) noexcept;

// What the system holds under a path. Volume and Index, when Identified, tell two entries apart on
// this machine.
struct TOsEntry {
  bool Exists = false;
  bool IsFolder = false;
  bool Identified = false;
  uint64_t Volume = 0;
  uint64_t Index = 0;
};
TOsEntry OsEntryOf(const std::string& Path);

// Whether a failure's error number, from an operation on Path, came of another program holding
// Path open: a sharing violation, or access denied where Path cannot be opened for deleting because
// of another program's share mode (a read-only file is refused for itself). Never on POSIX, whose
// files are not locked against other programs.
bool OsHeldByAnotherProgram(int ErrorNumber, const std::string& Path);

// Whether a failure's error number says that the disk (or the share) has no room left: ENOSPC on
// POSIX; ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL on Windows.
bool OsDiskFull(int ErrorNumber);
// Whether a failure to create a temporary beside Path came of its folder, which may not be written
// in (or lies on a read-only volume), rather than of Path itself (a read-only file, a folder).
bool OsFolderRefusesWriting(int ErrorNumber, const std::string& Path);

// The user message of a failure's error number when the number has one of its own ("File not
// found", "Invalid filename", "Too many open files", "File access denied"), else nullptr. Path is
// the path the failing call was given.
const char* OsFailureMessage(int ErrorNumber, const std::string& Path);

// Path syntax: whether a character separates folders, and how many leading characters form the
// root that a path's folder never goes above ("/" here; "C:\", "C:" or "\\server\share\" there).
bool OsIsPathSeparator(char Character);
std::size_t OsRootLength(std::string_view Path);

// Today's date in the user's time zone: the day a drawing is made.
struct TOsDate {
  int Year, Month, Day;
};
TOsDate OsToday();

// Whether a window can be shown: Windows always has its desktop; elsewhere a graphical session
// (DISPLAY or WAYLAND_DISPLAY), or a toolkit platform of its own named in QT_QPA_PLATFORM, such as
// the tests' offscreen.
bool OsHasDisplay();

// Where the user's own file Name of Kestovar's settings lies, whether or not it is there: Linux
// $XDG_CONFIG_HOME/kestovar/Name, or ~/.config/kestovar/Name where XDG_CONFIG_HOME is not set;
// Windows %APPDATA%\Kestovar\Name. Empty where the environment names no such folder.
std::string OsUserSettingsFile(const std::string& Name);

// How many processors this process may run on (its affinity, which a launcher such as taskset or
// a job object may narrow), at least one: what work shared among threads is cut for.
int OsUsableProcessors();

// The user's decimal separator from the regional settings; the full stop when they give none or
// one that is not a single byte.
char DecimalSeparatorFromEnvironment();

// Converts a number text of the C form (full stop, optional exponent) to the nearest double, as
// the C library's conversion does in the C locale: an infinity beyond the double range, a tiny
// value or zero below it. Needed only where std::from_chars gives no value.
double OsConvertCNumber(const std::string& Text);

// A command's own entry. The system's entry point (PosixEntry.cpp, WindowsEntry.cpp: library
// kestovar_entry) prepares the process and calls it with the arguments in UTF-8.
int KestovarMain(int argc, char** argv);
