// A map from a CIR file or from a report.
#include "map/MapSource.h"

#include <algorithm>
#include <cctype>

#include "cir/CirReader.h"
#include "cli/BatchConvert.h"
#include "survey/Errors.h"

bool IsReportPath(const std::string& Path) {
  if (Path.size() < 4)
    return false;
  std::string Extension = Path.substr(Path.size() - 4);
  std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                 [](unsigned char Character) { return static_cast<char>(std::tolower(Character)); });
  return Extension == ".txt";
}

std::optional<TCirMap> LoadMap(const std::string& Path, std::ostream& Messages) {
  try {
    if (!IsReportPath(Path))
      return ReadCirFile(Path);
    const std::optional<std::string> Cir = ConvertReportInMemory(Path, TBatchOptions{}, Messages);
    if (!Cir)
      return std::nullopt;
    return ParseCir(*Cir, Path);
  } catch (const ECirFormatError& Error) {
    // The message names the file and the line already.
    Messages << ErrorBoxText(Error.what()) << "\n";
  } catch (const EKestovarError& Error) {
    Messages << Path << ": " << ErrorBoxText(Error.what()) << "\n";
  }
  return std::nullopt;
}
