// What a watch needs of the system: a look at a file that a program may still be writing, the time
// of day, and an end the user asks for (Ctrl+C, SIGTERM) told rather than obeyed at once. One
// implementation per system (PosixFileLook.cpp, WindowsFileLook.cpp).
#pragma once

#include <cstdint>
#include <string>

// One look at a file.
struct TOsFileLook {
  bool Exists = false;
  uint64_t Size = 0;
  // The modification time in the file system's own units: only ever compared with another look's,
  // never with a clock, since a share's server keeps its own time.
  int64_t Modified = 0;
  // Its last two bytes (fewer in a shorter file); empty when they could not be read.
  std::string Tail;

  // Whether the two looks show the same bytes, as far as a look can tell.
  bool SameFile(const TOsFileLook& Other) const {
    return Exists == Other.Exists && Size == Other.Size && Modified == Other.Modified && Tail == Other.Tail;
  }
};

// Looks at the file at Path (UTF-8) without keeping it open. Never fails: a file that cannot be
// seen does not exist.
TOsFileLook OsLookAtFile(const std::string& Path);

// Whether a program holds the file at Path open for writing, as far as the system tells: on
// Windows, the reader's own open meets a sharing violation; on Linux, a descriptor of one of the
// user's programs holds it for writing (another user's programs are not seen). Linux looks through
// every program's descriptors: ask only when it matters.
bool OsHeldForWriting(const std::string& Path);

// The time of day on this computer's clock, "14:02:31".
std::string OsTimeOfDay();

// From this call on, Ctrl+C and SIGTERM (on Windows Ctrl+C and Ctrl+Break) no longer end the
// program at once: they ask it to end, and OsWaitUnlessEnded tells. For a program that has no
// output to tidy away when it ends, such as a watch.
void OsCatchEndRequests();
// Waits Milliseconds, or less when an end is asked; gives false once an end has been asked.
bool OsWaitUnlessEnded(int Milliseconds);
