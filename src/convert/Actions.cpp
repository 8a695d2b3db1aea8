// Convert and the report picker, written against the window operations only.
#include "convert/Actions.h"

#include <string>

#include "form/ControlTable.h"
#include "form/FileGuard.h"
#include "reader/Reader.h"
#include "survey/Fields.h"
#include "survey/FileSystem.h"

namespace {

// A chain that no wellpath block reached: no well after the root, and no station on the root
// (which a block of blank name would have continued).
bool HoldsNoWell(const TCWell* Root) { return Root->NextWell == nullptr && Root->FirstStation == nullptr; }

// An empty map must not read as "no offset well nearby": say that the report gave none, and why
// when its line ends are what hid the wellpaths.
std::string NoWellpathMessage(bool LineFeedsOnly) {
  std::string Message = "No wellpath was found in the report, so the CIR file holds no well.";
  if (LineFeedsOnly)
    Message += " Its lines end in a line feed alone; save it with CR LF line ends.";
  return Message;
}

}  // namespace

TConvertResult RunConversion(TFormState& Form, const TConversionSteps& Steps) {
  TWindowOps& Window = Form.Window;
  TWellChain Chain;
  Window.SetStatusText(StatusPanelStage, "Status: Starting...");
  // Every conversion starts with no kept wellpath name, so converting a report twice gives the
  // same files.
  Window.SetStatusText(StatusPanelWellName, "");
  if (!ReadData(Form, Chain.Root())) {
    Window.SetStatusText(StatusPanelStage, "Status: Input File dunna bad, bad thing!");
    return TConvertResult::ReportNotRead;
  }
  Window.SetStatusText(StatusPanelStage, "Status: Good Stuff");
  if (Steps.InMemory) {
    WriteCirTexts(Form, Chain.Root(), Steps.Route, *Steps.InMemory);
  } else if (WriteCirFile(Form, Chain.Root(), Steps.Route) != 1) {
    Window.SetStatusText(StatusPanelStage, "Status: Output File dunna bad, bad thing, again!");
    Window.ShowMessage("Output File could not be created. Please try again.");
    return TConvertResult::OutputNotWritten;
  }
  Window.SetStatusText(StatusPanelStage, "Status: Good Stuff, too");
  if (Steps.LookAtChain)
    Steps.LookAtChain(Chain.Root());
  // Only a report that was scanned can be said to hold no wellpath: the Trellan source reads nothing
  // and has said so already.
  if (Window.GetInputType() == InputTypeCompass && HoldsNoWell(Chain.Root())) {
    Window.ShowMessage(NoWellpathMessage(Form.ReportFile.EndsLinesInLineFeedAlone()));
    return TConvertResult::NoWellpath;
  }
  return TConvertResult::Converted;
}

TConvertResult BBConvertClick(TFormState& Form) { return RunConversion(Form, {}); }

void SBRondFileClick(TFormState& Form) {
  // A cancelled dialog leaves the report path as it stands; the prefill runs on it all the same.
  if (const auto Picked = Form.Window.RunOpenDialog())
    TakeReport(Form, *Picked);
  else
    PrefillFromReport(Form);
}

void TakeReport(TFormState& Form, const std::string& Path) {
  Form.Window.SetEditText(TControl::eRondFile, Path);
  PrefillFromReport(Form);
}

bool IsDroppedReport(const std::vector<std::string>& Paths) {
  return Paths.size() == 1 && ExtensionOf(Paths.front()) == OpenDialogSpec().DefaultExt && FileExists(Paths.front());
}

TAction ClickAction(std::string_view ControlName) {
  if (ControlName == "BBConvert")
    return [](TFormState& Form) { BBConvertClick(Form); };
  if (ControlName == "SBRondFile")
    return SBRondFileClick;
  return nullptr;
}

namespace {

void SkipTo(TTextFile& Report, TReportLine& Line, int& LineNumber, int Wanted) {
  while (LineNumber < Wanted) {
    Report.ReadLine(Line);
    ++LineNumber;
  }
}

void SetTrimmed(TWindowOps& Window, TControl Control, std::string_view Field) {
  Window.SetEditText(Control, std::string(Trim(Field)));
}

} // namespace

void PrefillFromReport(TFormState& Form) {
  TWindowOps& Window = Form.Window;
  const std::string ReportPath = Window.GetEditText(TControl::eRondFile);
  if (ReportPath.empty() || !FileExists(ReportPath)) {
    Window.SetStatusText(StatusPanelStage, "Status: File Does Not Exist!");
    return;
  }
  Window.SetEditText(TControl::eDXFFile, ReportCirPath(ReportPath));

  TTextFile& Report = Form.ReportFile;
  Report.Assign(ReportPath);
  TFileGuard ReportGuard(Report);
  Report.Reset();
  TReportLine Line;
  int LineNumber = 0;
  // The report-writing software puts its header at fixed places, under fixed labels padded to one
  // width: line 10 "Field:", 12 "Well:", 17 "Depth Range:  FROM to  TO", each value from column
  // 21 (the depths right-aligned in 19-27 and 32-40). So the places are read, and the labels are
  // not looked for. The well's text ends at column 63, as much of it as the boxes have always taken.
  SkipTo(Report, Line, LineNumber, 10);
  SetTrimmed(Window, TControl::EField, CutField(Line.View(), 21));
  SkipTo(Report, Line, LineNumber, 12);
  SetTrimmed(Window, TControl::EWell, CutField(Line.View(), 21, 63));
  SkipTo(Report, Line, LineNumber, 17);
  SetTrimmed(Window, TControl::EFrom, CutField(Line.View(), 19, 27));
  SetTrimmed(Window, TControl::ETo, CutField(Line.View(), 32, 40));
  Report.Close();
}
