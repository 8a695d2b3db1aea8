// The map drawn after a conversion.
#include "cli/ConvertedMap.h"

#include "cir/CirReader.h"
#include "map/files/SourceTitle.h"
#include "options/CommandLine.h"
#include "survey/Errors.h"

// Reads the written CIR file back and draws it with the report's header facts and the scan's
// verdict, so the conversion must have succeeded first.
bool DrawConvertedMap(const std::string& Report, const TBatchOptions& Options, const std::string& MapPath,
                      TMapFormat Format, TScan& Scan, const TVerdictOptions& Judged) {
  try {
    TCirMap Map = ReadCirFile(CirPathOf(Report, Options));
    const TReportHeader Header = ReadReportHeader(Report);
    // Set before VerdictOf, which is handed this scan.
    Scan.Unit = Header.Unit;
    const TTitleFacts Facts = SourceTitle(Report, &Header, Options, Map.Header);
    const TVerdict Verdict = VerdictOf(Scan, Judged);
    WriteMapFile(MapPath, RenderMap({Map, TView::Map, &Verdict, {}, {}, Facts}, Format, DefaultMapSize(Format)));
  } catch (const EKestovarError& Error) {
    // Names the map even when reading the CIR file or report failed.
    FailedOn(MapPath, Error, "convert");
    return false;
  }
  return true;
}
