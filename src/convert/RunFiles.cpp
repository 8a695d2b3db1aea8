// The earlier files of a run, by their keys.
#include "convert/RunFiles.h"

#include <tuple>
#include <utility>

#include "survey/FileSystem.h"

std::optional<std::string> TRunFiles::ClashOf(const std::string& CirPath, const std::string& SidePath) const {
  // The clash a one-by-one check would meet first: the earliest report, then the CIR file before
  // the side file, then its report before its outputs.
  std::optional<std::tuple<std::size_t, int, bool>> First;
  const std::pair<const char*, const std::string*> Outputs[] = {{"CIR file", &CirPath}, {"side file", &SidePath}};
  for (int Which = 0; Which < 2; ++Which) {
    const TFileKeys Keys = FileKeysOf(*Outputs[Which].second);
    const auto Meet = [&](const auto& Places, const std::string& Key) {
      const auto Found = Places.find(Key);
      if (Found == Places.end())
        return;
      for (const TPlace& Place : Found->second) {
        const std::tuple<std::size_t, int, bool> Here{Place.Entry, Which, !Place.IsReport};
        if (!First || Here < *First)
          First = Here;
      }
    };
    // Identities meet identities; a file without one meets by its path (SameFile's rule: two
    // existing files are compared by identity alone, and an existing file has one path).
    if (!Keys.Identity.empty())
      Meet(ByIdentity_, Keys.Identity);
    Meet(ByResolved_, Keys.Resolved);
  }
  if (!First)
    return std::nullopt;
  const auto [Entry, Which, IsOutput] = *First;
  const std::string& Report = Reports_[Entry];
  const std::string Named = std::string("its ") + Outputs[Which].first + " " + *Outputs[Which].second;
  return IsOutput ? Named + " is also written for " + Report : Named + " is the earlier report " + Report;
}

void TRunFiles::Add(const std::string& Report, const std::string& CirPath, const std::string& SidePath) {
  const std::size_t Entry = Reports_.size();
  Reports_.push_back(Report);
  for (const auto& [Path, IsReport] : {std::pair<const std::string&, bool>{Report, true}, {CirPath, false}, {SidePath, false}}) {
    const TFileKeys Keys = FileKeysOf(Path);
    if (!Keys.Identity.empty())
      ByIdentity_[Keys.Identity].push_back({Entry, IsReport});
    ByResolved_[Keys.Resolved].push_back({Entry, IsReport});
  }
}
