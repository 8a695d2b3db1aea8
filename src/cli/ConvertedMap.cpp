// The map drawn after a conversion.
#include "cli/ConvertedMap.h"

#include "cir/CirReader.h"
#include "options/CommandLine.h"
#include "survey/Errors.h"

bool DrawConvertedMap(const std::string& Cir, const std::string& MapPath, TMapFormat Format, const TVerdict& Verdict) {
  try {
    const TCirMap Map = ReadCirFile(Cir);
    WriteMapFile(MapPath, RenderMap({Map, TView::Map, &Verdict}, Format, DefaultMapSize(Format)));
  } catch (const EKestovarError& Error) {
    FailedOn(MapPath, Error, "convert");
    return false;
  }
  return true;
}
