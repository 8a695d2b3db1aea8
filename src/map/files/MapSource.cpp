// A map from a CIR file or from a report.
#include "map/files/MapSource.h"

#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "survey/Errors.h"
#include "survey/TextFile.h"
#include "verdict/ClosestTable.h"

namespace {

// True when the first line of the file at Path (by the line rule) is the CIR file's first line,
// "$SurvProg". Raises EInOutError when the file cannot be read.
bool IsCirFile(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  TReportLine Line;
  File.ReadLine(Line);
  return Line.View() == "$SurvProg";
}

}  // namespace

std::optional<TLoadedMap> LoadMap(const std::string& Path, std::ostream& Messages,
                                  const std::optional<std::string>& DecimalSeparator) {
  try {
    if (IsCirFile(Path))
      return TLoadedMap{ReadCirFile(Path), false, std::nullopt};
    TBatchOptions Options;
    Options.DecimalSeparator = DecimalSeparator;
    std::optional<TScan> Scan;
    const std::optional<TReportInMemory> Converted = ConvertReportInMemory(Path, Options, Messages, KeepScan(Scan));
    if (!Converted)
      return std::nullopt;
    Scan->Unit = ReportLengthUnit(Path);
    if (const auto Note = ContradictionNote(Scan->Contradictions))
      Messages << Path << ": " << *Note << "\n";
    return TLoadedMap{ParseCir(Converted->Cir, Path), Converted->Outcome == TReportOutcome::NoWellpath,
                      std::move(Scan)};
  } catch (const ECirFormatError& Error) {
    // The message names the file and the line already.
    Messages << ErrorBoxText(Error.what()) << "\n";
  } catch (const EKestovarError& Error) {
    Messages << Path << ": " << ErrorBoxText(Error, "draw") << "\n";
  }
  return std::nullopt;
}

std::string NeedsReportMessage(const std::string& What) {
  return What + " needs the report: a CIR file holds no separations";
}

std::string ReportLengthUnit(const std::string& Path) {
  constexpr int LinesLookedAt = 1000;
  constexpr std::string_view Heading = "Dist (";
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  TReportLine Line;
  for (int i = 0; i < LinesLookedAt && !File.Eof(); ++i) {
    File.ReadLine(Line);
    const std::string_view Text = Line.View();
    const std::size_t At = Text.find(Heading);
    if (At == std::string_view::npos)
      continue;
    const std::size_t From = At + Heading.size();
    const std::size_t Close = Text.find(')', From);
    return Close == std::string_view::npos ? std::string() : std::string(Text.substr(From, Close - From));
  }
  return {};
}
