// Questions about paths that the reader, the picker and the writer ask before they open a file.
#pragma once

#include <string>

// The folder part of a path ("." when it has none, the root for a file at the root: "/", "C:\")
// and the name after the last separator.
std::string FolderOf(const std::string& Path);
std::string BaseNameOf(const std::string& Path);
// The folder part of Path as it is written, with its separator ("out/", "C:\\Maps\\"), so that it
// reads as a folder; for a bare name, the current folder's whole path.
std::string FolderAsWritten(const std::string& Path);
// Name inside Folder: joined by the system's separator unless Folder ends in one.
std::string PathInFolder(const std::string& Folder, const std::string& Name);
// The name's extension after its last full stop, in lower case ("Plan7.TXT" -> "txt"); empty where
// the name has none.
std::string ExtensionOf(const std::string& Path);

// Existence test: an entry of that name that is not a folder.
bool FileExists(const std::string& Path);

// True when the two paths name the same file: the same entry on disk where both exist, else the
// same absolute path once "." and ".." and links of their folders are resolved.
bool SameFile(const std::string& PathA, const std::string& PathB);

// What SameFile compares of a path, as texts: the system's identity of its entry where it exists,
// and its resolved absolute path. Two paths name the same file when their identities are equal, or
// where either has none, their paths.
struct TFileKeys {
  std::string Identity;  // empty where the entry does not exist
  std::string Resolved;
};
TFileKeys FileKeysOf(const std::string& Path);

// The CIR file and the side file a report gives where no other is named: the report's path less
// its last three characters, followed by "cir" or "bla" ("plan7.txt" -> "plan7.cir"); a path of
// three characters or fewer gives "cir" or "bla" alone. Counts bytes, not extensions.
std::string ReportCirPath(const std::string& Report);
std::string ReportSidePath(const std::string& Report);
