// Where Help > User's guide finds the one-file user's guide: beside the programs (a Windows install
// and the portable zip), in the Linux install's share/doc/kestovar/ (/usr/share/doc/kestovar/ for
// programs in /usr/bin/), or in a build tree's docs/ beside its bin/.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TGuideSearch {
  // The guide's path, the first of the places that holds it.
  std::optional<std::string> Found;
  // Every folder looked in, in order.
  std::vector<std::string> LookedIn;
};

// The guide of the programs in ProgramFolder (UTF-8).
TGuideSearch FindUserGuide(const std::string& ProgramFolder);
// What the window says when the guide is found nowhere: where it looked.
std::string GuideNotFoundText(const TGuideSearch& Search);
