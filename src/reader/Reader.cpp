// Reading a travelling cylinder report: the survey-program block, the wellpath blocks and their
// data rows, into the memo and the chain of wells.
#include "reader/Reader.h"

#include <string_view>

#include "form/FileGuard.h"
#include "survey/Errors.h"
#include "survey/Fields.h"
#include "survey/FileSystem.h"
#include "survey/Numbers.h"

namespace {

// Lines 1 to 19 are the report's header; the survey-program block begins at line 20.
constexpr int SurveyProgramLine = 20;

// A separation column of ten blanks marks a station the report gives no separation for.
constexpr std::string_view BlankSeparation = "          ";

// A data row is longer than this once trimmed.
constexpr std::size_t DataRowLongerThan = 107;

bool IsWellpathLine(std::string_view Line) { return CutField(Line, 3, 11) == "Wellpath:"; }

std::string_view LineKey(std::string_view Line) { return CutField(Line, 3, 7); }

bool IsBlockEnd(std::string_view Key) { return Key == "Site:"; }

// Columns 3-7 of the three lines of the table's heading, which are as long as a data row: the title
// ("  Compass Travelling Cylinder ..."), the column groups ("  Reference   Offset ...") and the
// column names ("      MD       TVD ..."). The units line below them is shorter than any data row.
bool IsDataRow(std::string_view Line, std::string_view Key) {
  return Trim(Line).size() > DataRowLongerThan && Key != "Compa" && Key != "Refer" && Key != "    M" &&
         !IsBlockEnd(Key);
}

// One field of a data row by the number rule. A field that holds no number ends the reading with
// the conversion error, which carries the line, the columns and the field.
double ReadField(std::string_view Line, int LineNumber, int First, int Last, char Separator) {
  const std::string_view Field = CutField(Line, First, Last);
  if (const auto Value = ParseNumber(Field, Separator))
    return *Value;
  throw EConvertError(TFieldPlace{LineNumber, First, Last, std::string(Trim(Field))});
}

// Converts the row's fields in column order, so that the first field holding no number is the one
// that ends the reading; warns once per block for a blank separation.
void ReadStationRow(TFormState& Form, std::string_view Line, TCWell& Well, bool& Warned) {
  const char Separator = Form.DecimalSeparator;
  const int LineNumber = Form.ReportFile.LineNumber();
  const auto Read = [&](int First, int Last) { return ReadField(Line, LineNumber, First, Last, Separator); };
  const double RefDepth = Read(3, 11);
  const double Value2 = Read(12, 21);
  const double Value3 = Read(22, 30);
  const double Value4 = Read(31, 40);
  const double Bearing = Read(58, 64);
  const double Value6 = Read(65, 72);
  const double Distance = Read(81, 90);
  double Separation = BlankSeparationMark;
  if (CutField(Line, 98, 107) == BlankSeparation) {
    if (!Warned) {
      Form.Window.ShowMessage("Warning: " + Well.WellName + ">>" + std::string(CutField(Line, 108, 129)));
      Warned = true;
    }
  } else {
    Separation = Read(98, 107);
  }
  Well.AddStation(RefDepth, Value2, Value3, Value4, Bearing, Value6, Distance, Separation);
}

} // namespace

bool ReadData(TFormState& Form, TCWell* Root) {
  TWindowOps& Window = Form.Window;
  Window.SetStatusText(StatusPanelStage, "Status: Reading Gyrel Report");
  const std::string ReportPath = Window.GetEditText(TControl::eRondFile);
  if (ReportPath.empty() || !FileExists(ReportPath)) {
    Window.ShowMessage(InputFileNotFound);
    return false;
  }
  Form.ReportFile.Assign(ReportPath);
  Form.CirFile.Assign(Window.GetEditText(TControl::eDXFFile));
  Form.SideFile.Assign(Form.SidePath.empty() ? ReportSidePath(ReportPath) : Form.SidePath);

  TFileGuard ReportGuard(Form.ReportFile);
  Form.ReportFile.Reset();
  switch (Window.GetInputType()) {
  case InputTypeCompass:
    ReadCompassData(Form, Root);
    break;
  case InputTypeTrellan:
    Window.ShowMessage("This feature has yet to be implemented. Sorry!");
    break;
  default:
    break;
  }
  Form.ReportFile.Close();
  return true;
}

void ReadCompassData(TFormState& Form, TCWell* Root) {
  TWindowOps& Window = Form.Window;
  TTextFile& Report = Form.ReportFile;
  Window.SetStatusText(StatusPanelStage, "Status: Parsing Compass Gyrel Report");

  TReportLine Line;
  for (int LineNumber = 1; LineNumber <= SurveyProgramLine; ++LineNumber)
    Report.ReadLine(Line);
  // The block runs up to and including its first empty line; each line after the first is
  // joined by a carriage return, so the text ends with one.
  std::string SurveyProgram(Line.View());
  while (Line.Length != 0) {
    Report.ReadLine(Line);
    SurveyProgram += '\r';
    SurveyProgram += Line.View();
  }
  Window.SetSurveyProgram(SurveyProgram);

  TCWell* CurrentWell = Root;
  while (!Report.Eof()) {
    do
      Report.ReadLine(Line);
    while (!IsWellpathLine(Line.View()) && !Report.Eof());
    // A wellpath line with nothing after it starts no block.
    if (Report.Eof())
      return;
    const std::string WellName(Trim(CutField(Line.View(), 13, 82)));
    ReadCompStations(Form, WellName, CurrentWell);
    Window.SetStatusText(StatusPanelWellName, WellName);
  }
}

void ReadCompStations(TFormState& Form, const std::string& WellName, TCWell*& CurrentWell) {
  // A block continues the well of the block just before it when the names match; otherwise it
  // starts a new well, which stays in the chain even without a data row.
  if (WellName != Form.Window.GetStatusText(StatusPanelWellName)) {
    CurrentWell->NextWell = new TCWell;
    CurrentWell = CurrentWell->NextWell;
    CurrentWell->WellName = WellName;
  }

  TTextFile& Report = Form.ReportFile;
  TReportLine Line;
  bool Warned = false;
  do {
    Report.ReadLine(Line);
    if (Line.Length == 0)
      continue;
    const std::string_view Key = LineKey(Line.View());
    if (IsBlockEnd(Key))
      return;
    if (IsDataRow(Line.View(), Key))
      ReadStationRow(Form, Line.View(), *CurrentWell, Warned);
  } while (!Report.Eof());
}
