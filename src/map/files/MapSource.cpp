// A map from a CIR file or from a report.
#include "map/files/MapSource.h"

#include <sstream>

#include "cir/CirReader.h"
#include "convert/BatchConvert.h"
#include "convert/CommandLineErrors.h"
#include "map/files/SourceTitle.h"
#include "reader/Reader.h"
#include "survey/Errors.h"
#include "survey/TextFile.h"
#include "survey/os/Os.h"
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

std::optional<TLoadedMap> LoadMap(const std::string& Path, std::ostream& Messages, const TBatchOptions& Options) {
  // A folder is no file to draw, as it is no report to convert.
  if (OsEntryOf(Path).IsFolder) {
    Messages << Path << ": " << CommandLineMessage(InputFileNotFound, Path) << "\n";
    return std::nullopt;
  }
  try {
    if (IsCirFile(Path)) {
      TLoadedMap Loaded{ReadCirFile(Path), false, std::nullopt, {}};
      Loaded.Facts = SourceTitle(Path, nullptr, Options, Loaded.Map.Header);
      return Loaded;
    }
    std::optional<TScan> Scan;
    const std::optional<TReportInMemory> Converted = ConvertReportInMemory(Path, Options, Messages, KeepScan(Scan));
    if (!Converted)
      return std::nullopt;
    const TReportHeader Header = ReadReportHeader(Path);
    Scan->Unit = Header.Unit;
    if (const auto Note = ContradictionNote(Scan->Contradictions))
      Messages << Path << ": " << *Note << "\n";
    TLoadedMap Loaded{ParseCir(Converted->Cir, Path), Converted->Outcome == TReportOutcome::NoWellpath,
                      std::move(Scan), {}};
    Loaded.Facts = SourceTitle(Path, &Header, Options, Loaded.Map.Header);
    return Loaded;
  } catch (const ECirFormatError& Error) {
    // The message names the file and the line already.
    Messages << ErrorBoxText(Error.what()) << "\n";
  } catch (const EKestovarError& Error) {
    Messages << Path << ": " << ErrorBoxText(Error, "draw") << "\n";
  }
  return std::nullopt;
}

std::string LastMessageLine(const std::string& Messages) {
  std::string Last, Line;
  std::istringstream Lines(Messages);
  while (std::getline(Lines, Line))
    if (!Line.empty())
      Last = Line;
  return Last;
}

std::string NeedsReportMessage(const std::string& What) {
  return What + " needs the report: a CIR file holds no separations";
}

