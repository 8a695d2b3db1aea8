// The map drawn after a conversion.
#include "cli/ConvertedMap.h"

#include "cir/CirReader.h"
#include "convert/CommandLineErrors.h"
#include "survey/Errors.h"

bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, std::ostream& Errors) {
  try {
    WriteMapFile(MapPath, RenderMap(ReadCirFile(Cir), Format, DefaultMapSize(Format)));
  } catch (const EKestovarError& Error) {
    Errors << MapPath << ": " << CommandLineErrorText(Error.what(), MapPath) << "\n";
    return false;
  }
  return true;
}
