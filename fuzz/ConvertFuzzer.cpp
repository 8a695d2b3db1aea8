// Fuzzes the whole conversion: the input is a report, converted as kestovar-convert converts it
// (the picker's prefill, then Convert, through the headless window) in a folder of this process's
// own, beside earlier outputs of the same names.
//
// For any report: the report is unchanged; the folder holds the report and the two outputs and
// nothing else; the conversion either ends well and replaces both outputs by complete files whose
// every line ends with CR LF, or ends with one of the reader's or the writer's own errors and leaves
// both earlier outputs as they were. The same conversion in memory gives the files' very bytes, and
// its scan gives the closest-approach table and every view of the report. At each station's own
// depth, where no station or pair before it holds that depth, the readout is the station's own. In
// memory, the extended route alone gives the same texts, the same messages and the same error as
// the fast route.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cir/CirReader.h"
#include "cir/CirWriter.h"
#include "convert/Actions.h"
#include "convert/HeadlessWindow.h"
#include "map/files/MapFiles.h"
#include "survey/Errors.h"
#include "support/LineEnds.h"
#include "support/TempDir.h"
#include "verdict/AtDepthTable.h"
#include "verdict/ClosestTable.h"
#include "verdict/Readout.h"

namespace {

constexpr std::string_view EarlierCir = "an earlier CIR file\r\n";
constexpr std::string_view EarlierSide = "an earlier side file\r\n";

[[noreturn]] void Fail(const char* What, std::string_view Detail) {
  std::fprintf(stderr, "%s: [%.*s]\n", What, static_cast<int>(Detail.size()), Detail.data());
  std::abort();
}

void Check(bool Holds, const char* What, std::string_view Detail = {}) {
  if (!Holds)
    Fail(What, Detail);
}

// What a report can end the conversion with, besides success: a field that is no number, and the
// arithmetic faults of the geometry. A healthy folder gives no input/output error.
bool IsReportError(std::string_view Message) {
  return Message == "Invalid variant type conversion" || Message == "Invalid floating point operation" ||
         Message == "Floating point overflow" || Message == "Floating point division by zero";
}

// Whether a station or pair of Well before station Index holds Depth, so that Index is not its
// first holder.
bool HeldBefore(const TScanWell& Well, std::size_t Index, double Depth) {
  for (std::size_t i = 0; i < Index; ++i) {
    const double A = Well.Stations[i].RefDepth, B = Well.Stations[i + 1].RefDepth;
    if (A == Depth || (std::min(A, B) < Depth && Depth < std::max(A, B)))
      return true;
  }
  return false;
}

// The readout at each station's own depth: held by that station where it is the first holder, with
// its values; held by some station or pair anyway.
void LookAtTheReadout(const TScan& Scan) {
  for (const TScanWell& Well : Scan.Wells)
    for (std::size_t i = 0; i < Well.Stations.size(); ++i) {
      const TScanStation& S = Well.Stations[i];
      if (std::isnan(S.RefDepth))
        continue;
      const TWellAtDepth At = WellAtDepth(Well, S.RefDepth);
      Check(At.Held != THeld::Nowhere, "a station's own depth is held by nothing");
      if (HeldBefore(Well, i, S.RefDepth))
        continue;
      const bool Same = At.Held == THeld::OnStation && At.Station == i && At.Distance == S.Distance &&
                        At.Bearing == S.Bearing && At.Separation == std::optional<double>(S.Separation) &&
                        At.Sf == std::optional<double>(S.Sf);
      Check(Same, "the readout at a station's own depth is not the station's", Well.Name);
    }
}

// The scan's figures and every view drawn from them, as kestovar-map draws them from a report: the
// scan has the CIR file's wells, and each view ends its SVG; the readout at a depth taken from the
// report, in every format and drawn.
void LookAtTheVerdict(const TScan& Scan, const std::string& CirText) {
  LookAtTheReadout(Scan);
  TCirMap Map;
  try {
    Map = ParseCir(CirText, "r.cir");
  } catch (const ECirFormatError&) {
    // A header text taken from a report line with a line feed in it breaks the CIR file's
    // header line in two: the map tool cannot read it back either, and says so.
    return;
  }
  Check(Map.Wells.size() == Scan.Wells.size(), "the scan and the CIR file hold different wells");
  // A depth between the first well's first two stations where it has two, else its first station's.
  std::optional<double> At;
  if (!Scan.Wells.empty()) {
    const std::vector<TScanStation>& S = Scan.Wells.front().Stations;
    At = S.size() > 1 ? S[0].RefDepth / 2 + S[1].RefDepth / 2 : S[0].RefDepth;
  }
  for (const std::optional<double> Cursor : {std::optional<double>(), At}) {
    const TVerdict Verdict{&Scan, TSfLevels{}, Cursor};
    for (const TTableFormat Format : {TTableFormat::Text, TTableFormat::Csv}) {
      if (Cursor)
        AtDepthTable(Verdict, *Cursor, {Format, std::nullopt, true});
      else
        ClosestTable(Verdict, {Format, std::nullopt, true});
    }
    for (const TView View : {TView::Map, TView::Ladder, TView::Sf, TView::Table}) {
      const std::string Svg = RenderMap({Map, View, &Verdict}, TMapFormat::Svg, {1600, 1000});
      Check(Svg.ends_with("</svg>\n"), "a view's SVG does not end", Svg);
    }
  }
}

// One conversion in memory, as the picker's prefill and Convert run it, by Route.
struct TMemoryRun {
  TConvertResult Result = TConvertResult::ReportNotRead;
  std::string Error, Messages;
  TCirTexts Texts;
  std::optional<TScan> Scan;
};

TMemoryRun ConvertInMemory(const std::string& Report, TPlotRoute Route) {
  TMemoryRun Run;
  std::ostringstream Messages;
  THeadlessWindow Window("r.txt", Messages);
  TFormState Form(Window);
  try {
    Window.SetEditText(TControl::eRondFile, Report);
    PrefillFromReport(Form);
    Run.Result = RunConversion(
        Form, {&Run.Texts, KeepScan(Run.Scan), Route});
  } catch (const EKestovarError& Raised) {
    Run.Error = Raised.what();
  }
  Run.Messages = Messages.str();
  return Run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  static const TTempDir Folder;
  const std::string Report = Folder / "r.txt";
  const std::string Cir = Folder / "r.cir";
  const std::string Side = Folder / "r.bla";
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  WriteBytes(Report, Bytes);
  WriteBytes(Cir, EarlierCir);
  WriteBytes(Side, EarlierSide);

  std::ostream Silent(nullptr);
  THeadlessWindow Window("r.txt", Silent);
  TFormState Form(Window);
  std::string Error;
  TConvertResult Result = TConvertResult::ReportNotRead;
  try {
    Window.SetEditText(TControl::eRondFile, Report);
    PrefillFromReport(Form);
    Result = BBConvertClick(Form);
  } catch (const EKestovarError& Raised) {
    Error = Raised.what();
  }

  Check(ReadBytes(Report) == Bytes, "the report changed");
  Check(ListFolder(Folder.Path()) == "r.bla r.cir r.txt", "files left beside the outputs", ListFolder(Folder.Path()));
  const std::string CirText = ReadBytes(Cir);
  const std::string SideText = ReadBytes(Side);
  const TMemoryRun Fast = ConvertInMemory(Report, TPlotRoute::FastWithFallback);
  const TMemoryRun Extended = ConvertInMemory(Report, TPlotRoute::ExtendedOnly);
  Check(Fast.Error == Error, "in memory, the conversion raised otherwise", Fast.Error);
  Check(Extended.Error == Fast.Error, "the extended route raised otherwise", Extended.Error);
  Check(Extended.Result == Fast.Result, "the extended route ended otherwise");
  Check(Extended.Messages == Fast.Messages, "the extended route's messages differ", Extended.Messages);
  Check(Extended.Texts.Cir == Fast.Texts.Cir, "the extended route's CIR text differs", Extended.Texts.Cir);
  Check(Extended.Texts.Side == Fast.Texts.Side, "the extended route's side text differs", Extended.Texts.Side);
  if (Error.empty()) {
    Check(Result == TConvertResult::Converted || Result == TConvertResult::NoWellpath, "no error, yet not converted",
          Window.GetStatusText(StatusPanelStage));
    Check(CirText.rfind("$SurvProg\r\n", 0) == 0, "the CIR file does not begin with its survey program", CirText);
    Check(LinesEndWithCrLf(CirText), "a CIR line without CR LF", CirText);
    // The side file holds numbers only: every line feed is part of a line end.
    Check(LinesEndWithCrLf(SideText) && std::count(SideText.begin(), SideText.end(), '\n') ==
                                            std::count(SideText.begin(), SideText.end(), '\r'),
          "a side line without CR LF", SideText);
    Check(Fast.Result == Result, "in memory, the conversion ended otherwise");
    Check(Fast.Texts.Cir == CirText, "the CIR text in memory differs from the file", Fast.Texts.Cir);
    Check(Fast.Texts.Side == SideText, "the side text in memory differs from the file", Fast.Texts.Side);
    Check(Fast.Scan.has_value(), "converted, yet the chain was never shown");
    LookAtTheVerdict(*Fast.Scan, Fast.Texts.Cir);
  } else {
    Check(IsReportError(Error), "an error a report should not cause", Error);
    Check(CirText == EarlierCir, "a failed conversion changed the CIR file", CirText);
    Check(SideText == EarlierSide, "a failed conversion changed the side file", SideText);
  }
  return 0;
}
