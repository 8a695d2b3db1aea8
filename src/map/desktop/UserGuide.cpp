// The user's guide's three places, looked in in turn.
#include "map/desktop/UserGuide.h"

#include <filesystem>

#include "survey/FileSystem.h"

namespace {

constexpr char GuideName[] = "kestovar-guide.html";

// Going through char8_t makes the path read the bytes as UTF-8; from a plain std::string, Windows
// would take them in its own code page.
std::filesystem::path PathOf(const std::string& Utf8) { return std::u8string(Utf8.begin(), Utf8.end()); }

// Folds ".." by text alone, without asking the disk: /usr/bin/../share/doc/kestovar/ becomes
// /usr/share/doc/kestovar/.
std::string Utf8Of(const std::filesystem::path& Path) {
  const std::u8string Text = Path.lexically_normal().u8string();
  return {Text.begin(), Text.end()};
}

}  // namespace

TGuideSearch FindUserGuide(const std::string& ProgramFolder) {
  TGuideSearch Search;
  const std::filesystem::path Programs = PathOf(ProgramFolder);
  for (const std::filesystem::path& Folder : {Programs, Programs / ".." / "share" / "doc" / "kestovar", Programs / ".." / "docs"}) {
    // Noted before the test, so the folder that holds the guide is listed too; the empty part
    // gives the path its closing separator.
    Search.LookedIn.push_back(Utf8Of(Folder / ""));
    const std::string Guide = Utf8Of(Folder / GuideName);
    if (FileExists(Guide)) {
      Search.Found = Guide;
      break;
    }
  }
  return Search;
}

std::string GuideNotFoundText(const TGuideSearch& Search) {
  std::string Text = std::string("The user's guide, ") + GuideName + ", was not found. It was looked for in:";
  for (const std::string& Folder : Search.LookedIn)
    Text += "\n" + Folder;
  return Text;
}
