// The recent-files list: eight paths under Recent1 ... Recent8.
#include "map/desktop/RecentFiles.h"

#include <algorithm>
#include <filesystem>

#include "survey/FileSystem.h"

namespace {

// Index counts from 0, the stored names from 1: KeyOf(0) is "Recent1", KeyOf(7) "Recent8".
std::string KeyOf(std::size_t Index) { return "Recent" + std::to_string(Index + 1); }

}  // namespace

TRecentFiles::TRecentFiles(TSettingsStore& Store) : Store_(Store) {
  for (std::size_t i = 0; i < Capacity; ++i) {
    const std::optional<std::string> Path = Store_.Read(KeyOf(i));
    // Of two equal paths the one under the lower number, the newer, stays. Gaps close up in
    // Paths_, but the store keeps them until the next Add or Clear writes it.
    if (Path && !Path->empty() && std::find(Paths_.begin(), Paths_.end(), *Path) == Paths_.end())
      Paths_.push_back(*Path);
  }
}

void TRecentFiles::Add(const std::string& Given) {
  // Whole, so that the entry names the same file from any folder the next run starts in.
  std::error_code Failed;
  const std::u8string Whole =
      std::filesystem::absolute(std::u8string(Given.begin(), Given.end()), Failed).lexically_normal().u8string();
  const std::string Path = Failed ? Given : std::string(Whole.begin(), Whole.end());
  // Erasing first makes a listed path move rather than appear twice. The comparison is of exact
  // strings, which is why the path is made whole before it.
  std::erase(Paths_, Path);
  Paths_.insert(Paths_.begin(), Path);
  if (Paths_.size() > Capacity)
    Paths_.resize(Capacity);
  Keep();
}

void TRecentFiles::Clear() {
  Paths_.clear();
  Keep();
}

std::vector<TRecentItem> TRecentFiles::Items() const {
  std::vector<TRecentItem> Items;
  for (const std::string& Path : Paths_) {
    const bool There = FileExists(Path);
    Items.push_back({Path, BaseNameOf(Path) + (There ? "" : " (missing)"), There});
  }
  return Items;
}

void TRecentFiles::Keep() {
  // Goes through all eight keys, not just those in use: an entry left behind by a longer list
  // would come back in the next run.
  for (std::size_t i = 0; i < Capacity; ++i) {
    if (i < Paths_.size())
      Store_.Write(KeyOf(i), Paths_[i]);
    else
      Store_.Remove(KeyOf(i));
  }
}
