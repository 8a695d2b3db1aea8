// The earlier reports of a run and their outputs.
#include "convert/RunFiles.h"

#include "survey/FileSystem.h"

namespace {

std::optional<std::string> ClashOfOne(const std::string& What, const std::string& Path, const std::string& Report,
                                      const std::string& CirPath, const std::string& SidePath) {
  if (SameFile(Path, Report))
    return "its " + What + " " + Path + " is the earlier report " + Report;
  if (SameFile(Path, CirPath) || SameFile(Path, SidePath))
    return "its " + What + " " + Path + " is also written for " + Report;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TRunFiles::ClashOf(const std::string& CirPath, const std::string& SidePath) const {
  for (const TEntry& Entry : Earlier_) {
    for (const auto& [What, Path] : {std::pair<const char*, const std::string&>{"CIR file", CirPath},
                                     std::pair<const char*, const std::string&>{"side file", SidePath}}) {
      if (auto Clash = ClashOfOne(What, Path, Entry.Report, Entry.CirPath, Entry.SidePath))
        return Clash;
    }
  }
  return std::nullopt;
}

void TRunFiles::Add(const std::string& Report, const std::string& CirPath, const std::string& SidePath) {
  Earlier_.push_back({Report, CirPath, SidePath});
}
