// The map drawn after a conversion: here, or by kestovar-map for PNG, which needs Qt.
#include "cli/ConvertedMap.h"

#include <vector>

#include "cir/CirReader.h"
#include "survey/os/ChildProgram.h"
#include "survey/Errors.h"

namespace {

constexpr const char* MapToolName = "kestovar-map";

// kestovar-map beside this program first, so that an installed pair stays together; then PATH.
bool DrawWithMapTool(const std::string& Cir, const std::string& MapPath, std::ostream& Errors) {
  const std::string Tool = SiblingProgram(MapToolName).value_or(MapToolName);
  // One token for the output and "--" before the CIR file: no name can pass for an option.
  const std::optional<int> Status = RunChildProgram(Tool, {"--output=" + MapPath, "--", Cir});
  if (!Status) {
    Errors << MapPath << ": " << MapToolName
           << " draws PNG maps, and it is neither beside kestovar-convert nor on PATH.\n";
    return false;
  }
  return *Status == 0;
}

}  // namespace

bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, const TVerdict& Verdict,
                      std::ostream& Errors) {
  if (NeedsQt(Format))
    return DrawWithMapTool(Cir, MapPath, Errors);
  try {
    const TCirMap Map = ReadCirFile(Cir);
    WriteMapFile(MapPath, RenderMapWithoutQt({Map, TView::Map, &Verdict}, Format, DefaultMapSize(Format)));
  } catch (const EKestovarError& Error) {
    Errors << MapPath << ": " << ErrorBoxText(Error.what()) << "\n";
    return false;
  }
  return true;
}
