// Saving from a window: the format by the extension, the default size of that format.
#include "map/window/MapSave.h"

#include <optional>

#include "map/files/MapFiles.h"
#include "survey/Errors.h"

std::string SaveMapAs(const TWindowSource& Source, TView View, const std::string& Path) {
  const std::optional<TMapFormat> Format = MapFormatOf(Path);
  if (!Format)
    return Path + ": the file's extension must be .png, .svg, .pdf or .dxf";
  try {
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    WriteMapFile(Path, RenderMap({Source.Map, View, Verdict ? &*Verdict : nullptr}, *Format, DefaultMapSize(*Format)));
  } catch (const EKestovarError& Error) {
    return Path + ": " + ErrorBoxText(Error.what());
  }
  return "Saved " + Path;
}
