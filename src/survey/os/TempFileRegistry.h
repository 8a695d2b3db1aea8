// The temporary outputs that exist at this moment, held in a fixed table that a signal handler may
// read, so that an interrupted program can remove them before it ends. POSIX only: the OS layer
// records its temporaries here, the entry's signal handlers remove them.
#pragma once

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
