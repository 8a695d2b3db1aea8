// A map from a CIR file or from a report.
#include "map/MapSource.h"

#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "survey/Errors.h"
#include "survey/TextFile.h"

// Tells a CIR file from a report by its first line, which must be exactly "$SurvProg", and loads
// the map accordingly. A CIR file is read directly; anything else is converted in memory and the
// resulting CIR text parsed. DecimalSeparator matters to the conversion alone. Errors caught here
// become a line in Messages and an empty result.
bool IsCirFile(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  TReportLine Line;
  File.ReadLine(Line);
  return Line.View() == "$SurvProg";
}

std::optional<TLoadedMap> LoadMap(const std::string& Path, std::ostream& Messages,
                                  const std::optional<std::string>& DecimalSeparator) {
  try {
    if (IsCirFile(Path))
      return TLoadedMap{ReadCirFile(Path)};
    TBatchOptions Options;
    Options.DecimalSeparator = DecimalSeparator;
    const std::optional<TReportInMemory> Converted = ConvertReportInMemory(Path, Options, Messages);
    if (!Converted)
      return std::nullopt;
    // Path stands in for a file name here, since the CIR text exists only in memory.
    return TLoadedMap{ParseCir(Converted->Cir, Path), Converted->Outcome == TReportOutcome::NoWellpath};
  } catch (const ECirFormatError& Error) {
    // The message names the file and the line already.
    Messages << ErrorBoxText(Error.what()) << "\n";
  } catch (const EKestovarError& Error) {
    Messages << Path << ": " << ErrorBoxText(Error.what()) << "\n";
  }
  return std::nullopt;
}
