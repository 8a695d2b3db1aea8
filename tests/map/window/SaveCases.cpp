// The table of names saved from a map window and what each must give.
#include "SaveCases.h"

#include <algorithm>
#include <optional>

#include "map/files/MapFiles.h"

namespace {

struct TSaveCase {
  // Inside the folder; empty: the dialog cancelled.
  std::string File;
  // What the map file must be, when one is written.
  std::optional<TMapFormat> Format;
  // The status bar afterwards, "{file}" standing for the file's path; empty: as it was before.
  std::string Said;
};

const TSaveCase Cases[] = {
    {"map.png", TMapFormat::Png, "Saved {file}"},
    {"map.SVG", TMapFormat::Svg, "Saved {file}"},
    {"map.pdf", TMapFormat::Pdf, "Saved {file}"},
    {"map.dxf", TMapFormat::Dxf, "Saved {file}"},
    {"map.txt", std::nullopt, "{file}: the file's extension must be .png, .svg, .pdf or .dxf"},
    {"none/map.png", std::nullopt, "{file}: Invalid filename."},
    // Cancelled: nothing written, nothing said.
    {"", std::nullopt, ""},
};

}  // namespace

std::vector<std::string> RunSaveCases(const TTempDir& Dir, const TWindowSource& Source,
                                      std::vector<std::string> Others,
                                      const std::function<std::string(const std::string& Name)>& Save) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  std::vector<std::string> Faults;
  std::string Said;
  for (const TSaveCase& Case : Cases) {
    const std::string Name = Case.File.empty() ? "" : Dir / Case.File;
    const std::string Before = Said;
    Said = Save(Name);
    std::string Expected = Case.Said.empty() ? Before : Case.Said;
    if (const std::size_t At = Expected.find("{file}"); At != std::string::npos)
      Expected.replace(At, 6, Name);
    if (Said != Expected)
      Faults.push_back(Case.File + ": the status bar says \"" + Said + "\", not \"" + Expected + "\"");
    if (Case.Format) {
      if (ReadBytes(Name) !=
          RenderMap(DrawingOf(Source, TView::Map, Verdict), *Case.Format, DefaultMapSize(*Case.Format)))
        Faults.push_back(Case.File + ": not the bytes kestovar-map writes");
      Others.push_back(Case.File);
    }
  }
  std::sort(Others.begin(), Others.end());
  std::string Listing;
  for (const std::string& File : Others)
    Listing += (Listing.empty() ? "" : " ") + File;
  if (ListFolder(Dir.Path()) != Listing)
    Faults.push_back("the folder holds \"" + ListFolder(Dir.Path()) + "\", not \"" + Listing + "\"");
  return Faults;
}
