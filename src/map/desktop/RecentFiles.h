// The files last opened in a map window, newest first, kept in the settings from one run to the
// next: what File > Recent files lists.
#pragma once

#include <string>
#include <vector>

#include "survey/os/SettingsStore.h"

// One entry of the list as the menu shows it.
struct TRecentItem {
  std::string Path;  // the full path, for the tooltip or status text
  // The file's name, "(missing)" after it when the file is gone.
  std::string Text;
  // A missing file's entry is greyed.
  bool Enabled;
};

class TRecentFiles {
public:
  static constexpr std::size_t Capacity = 8;

  // The list as Store keeps it; entries that are no paths (empty) are dropped.
  explicit TRecentFiles(TSettingsStore& Store);

  // Puts Path, made whole, first (moved there when listed already), the oldest beyond the eighth
  // dropped; kept.
  void Add(const std::string& Path);
  void Clear();

  const std::vector<std::string>& Paths() const { return Paths_; }
  // The entries as the menu shows them, asking the disk which files are there.
  std::vector<TRecentItem> Items() const;

private:
  void Keep();

  TSettingsStore& Store_;
  std::vector<std::string> Paths_;
};
