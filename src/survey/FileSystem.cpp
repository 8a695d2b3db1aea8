// Path questions, answered with the system's path syntax and its entries.
#include "survey/FileSystem.h"

#include <filesystem>

#include "survey/os/Os.h"

namespace {

// Where the name after the last separator begins; never inside the root.
std::size_t NameStart(const std::string& Path) {
  const std::size_t Root = OsRootLength(Path);
  std::size_t Start = Path.size();
  // Stopping at Root keeps the root's own separator out of the search; a path that ends in a
  // separator beyond it gives its full size, so an empty name.
  while (Start > Root && !OsIsPathSeparator(Path[Start - 1]))
    --Start;
  return Start;
}

std::filesystem::path Utf8Path(const std::string& Path) {
  // The char8_t text makes path read the bytes as UTF-8; from a plain string Windows would take
  // them in its own code page.
  return std::filesystem::path(std::u8string(Path.begin(), Path.end()));
}

// The path less its last three characters, followed by Suffix; Suffix alone for a path of three
// characters or fewer.
std::string SwapLastThree(const std::string& Path, const std::string& Suffix) {
  return (Path.size() <= 3 ? std::string() : Path.substr(0, Path.size() - 3)) + Suffix;
}

}  // namespace

std::string FolderOf(const std::string& Path) {
  const std::size_t Root = OsRootLength(Path);
  const std::size_t Start = NameStart(Path);
  // Start beyond Root means a separator sits just before it, which is dropped: "out/a.txt" has
  // Start 4 and gives "out".
  if (Start > Root)
    return Path.substr(0, Start - 1);
  return Root == 0 ? "." : Path.substr(0, Root);
}

std::string BaseNameOf(const std::string& Path) { return Path.substr(NameStart(Path)); }

std::string FolderAsWritten(const std::string& Path) {
  if (const std::size_t Start = NameStart(Path); Start > 0)
    return Path.substr(0, Start);
  std::error_code Ignored;
  // With the error code a failure does not throw but leaves an empty path, and so an empty text.
  const std::u8string Here = std::filesystem::current_path(Ignored).u8string();
  return std::string(Here.begin(), Here.end());
}

std::string PathInFolder(const std::string& Folder, const std::string& Name) {
  // An empty folder gets no separator, which would turn the name into a path at the root.
  if (Folder.empty() || OsIsPathSeparator(Folder.back()))
    return Folder + Name;
  return Folder + static_cast<char>(std::filesystem::path::preferred_separator) + Name;
}

std::string ExtensionOf(const std::string& Path) {
  // Only the name is searched, so the full stop in "v1.2/plan" gives no extension.
  const std::string Name = BaseNameOf(Path);
  const std::size_t Dot = Name.rfind('.');
  if (Dot == std::string::npos)
    return {};
  std::string Extension = Name.substr(Dot + 1);
  for (char& Character : Extension)
    if (Character >= 'A' && Character <= 'Z')
      Character = static_cast<char>(Character - 'A' + 'a');
  return Extension;
}

bool FileExists(const std::string& Path) {
  const TOsEntry Entry = OsEntryOf(Path);
  return Entry.Exists && !Entry.IsFolder;
}

TFileKeys FileKeysOf(const std::string& Path) {
  const TOsEntry Entry = OsEntryOf(Path);
  std::error_code Ignored;
  // The path is made absolute first, because weakly_canonical may leave a relative one relative
  // when nothing of it exists; it resolves links in the part that exists and tidies the rest by
  // text alone.
  const auto Resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(Utf8Path(Path), Ignored), Ignored);
  const std::u8string Text = Resolved.u8string();
  // The colon keeps volume 1, index 23 apart from volume 12, index 3.
  return {Entry.Identified ? std::to_string(Entry.Volume) + ":" + std::to_string(Entry.Index) : std::string(),
          std::string(Text.begin(), Text.end())};
}

bool SameFile(const std::string& PathA, const std::string& PathB) {
  const TFileKeys A = FileKeysOf(PathA), B = FileKeysOf(PathB);
  // Identities decide only when both entries exist, so two spellings of one entry match even if
  // their resolved paths differ.
  if (!A.Identity.empty() && !B.Identity.empty())
    return A.Identity == B.Identity;
  return A.Resolved == B.Resolved;
}

std::string ReportCirPath(const std::string& Report) { return SwapLastThree(Report, "cir"); }

std::string ReportSidePath(const std::string& Report) { return SwapLastThree(Report, "bla"); }
