// The layout of the CIR file (survey program, header block, and per well its circles, trace and
// tics) and of the side file (per well, its circle records with their depths).
#include "cir/CirWriter.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "cir/NumberForms.h"
#include "cir/PlotWell.h"
#include "form/FileGuard.h"
#include "survey/FileSystem.h"
#include "survey/Numbers.h"

namespace {

// The CIR file joins its fields with commas, so its numbers always carry the full stop.
constexpr char CirSeparator = '.';

// Builds each output line in one reused buffer and hands it to its sink whole, line end included.
class TLineWriter {
public:
  explicit TLineWriter(const TTextSink& Sink) : Sink_(Sink) {}

  std::string& Begin() {
    Line_.clear();
    return Line_;
  }
  void End() {
    Line_ += TextLineEnd;
    Sink_(Line_);
  }
  void WriteLine(std::string_view Text) {
    Begin() += Text;
    End();
  }
  // A line built by the caller, its line end included.
  void WriteWhole(std::string_view LineWithEnd) { Sink_(LineWithEnd); }

private:
  const TTextSink& Sink_;
  std::string Line_;
};

void AppendQuoted(std::string& Line, std::string_view Text) {
  Line += '"';
  Line += Text;
  Line += '"';
}

// Quoted texts joined by commas, nothing inside them escaped.
void WriteQuotedLine(TLineWriter& Out, std::initializer_list<std::string> Texts) {
  std::string& Line = Out.Begin();
  for (const std::string& Text : Texts) {
    if (&Text != Texts.begin())
      Line += ',';
    AppendQuoted(Line, Text);
  }
  Out.End();
}

// The most numbers on one line (a tic entry), and the room such a line takes.
constexpr std::size_t MaxNumbersOnALine = 6;
constexpr std::size_t NumberLineRoom = MaxNumbersOnALine * (MaxFixedLength + 1) + TextLineEnd.size();

// Ends a line built in Line at At with the line end and hands it to Out.
void WriteNumberLine(TLineWriter& Out, const char* Line, char* At) {
  At = std::copy(TextLineEnd.begin(), TextLineEnd.end(), At);
  Out.WriteWhole(std::string_view(Line, static_cast<std::size_t>(At - Line)));
}

void WriteCirNumbers(TLineWriter& Out, std::initializer_list<double> Values) {
  char Line[NumberLineRoom];
  char* At = Line;
  for (const double& Value : Values) {
    if (&Value != Values.begin())
      *At++ = ',';
    At = WriteFixed(At, Value, OutputPrecision, CirDecimals, CirSeparator);
  }
  WriteNumberLine(Out, Line, At);
}

void WriteCountLine(TLineWriter& Out, std::size_t Count, std::string_view Name) {
  std::string& Line = Out.Begin();
  AppendInteger(Line, static_cast<int64_t>(Count));
  Line += ',';
  AppendQuoted(Line, Name);
  Out.End();
}

void WriteHeader(TLineWriter& Cir, const TWindowOps& Window) {
  Cir.WriteLine("$SurvProg");
  Cir.WriteLine(Window.GetSurveyProgram());
  Cir.WriteLine("$Head");
  WriteQuotedLine(Cir, {Window.GetEditText(TControl::EClient), Window.GetEditText(TControl::EWell),
                        Window.GetEditText(TControl::EField), Window.GetEditText(TControl::ERig)});
  WriteQuotedLine(Cir, {Window.GetEditText(TControl::EMapNum), Window.GetEditText(TControl::EPlanNum)});
  WriteQuotedLine(Cir, {Window.GetEditText(TControl::EScale), "2"});
  WriteQuotedLine(Cir, {Window.GetEditText(TControl::EFrom), Window.GetEditText(TControl::ETo)});
}

void WriteSideRecord(TLineWriter& Side, const TSideRecord& R, char Separator) {
  char Line[NumberLineRoom];
  char* At = WriteFixed(Line, R.X, OutputPrecision, SideDecimals, Separator);
  *At++ = ' ';
  At = WriteFixed(At, R.Y, OutputPrecision, SideDecimals, Separator);
  *At++ = ' ';
  At = WriteFixed(At, R.Radius, OutputPrecision, SideDecimals, Separator);
  if (R.Interpolated) {
    *At++ = ' ';
    At = WriteFixed(At, R.TicDepth, OutputPrecision, SideDepthDecimals, Separator);
    *At++ = ' ';
  } else {
    // A first record has no tic depth; its place always reads 0.00, full stop included.
    constexpr std::string_view NoTicDepth = " 0.00 ";
    At = std::copy(NoTicDepth.begin(), NoTicDepth.end(), At);
  }
  At = WriteFixed(At, R.Depth, OutputPrecision, SideDepthDecimals, Separator);
  WriteNumberLine(Side, Line, At);
}

// A well's three CIR sections, each a walk along its stations.
void WriteWellBlock(TLineWriter& Cir, const TCWell& Well, double PlotScale, const TWellPlot& Plot) {
  Cir.WriteLine("$Circle");
  WriteCountLine(Cir, Plot.Circles, "All Circles");
  WalkPlot(Well.FirstStation, PlotScale, Plot,
           {.Circle = [&](const TCircleEntry& C) { WriteCirNumbers(Cir, {C.X, C.Y, C.Radius}); }});
  Cir.WriteLine("$Well");
  WriteCountLine(Cir, Plot.Points, Well.WellName);
  WalkPlot(Well.FirstStation, PlotScale, Plot,
           {.Point = [&](const TWellPoint& P) { WriteCirNumbers(Cir, {P.X, P.Y}); }});
  Cir.WriteLine("$Tics");
  AppendInteger(Cir.Begin(), static_cast<int64_t>(Plot.Tics));
  Cir.End();
  WalkPlot(Well.FirstStation, PlotScale, Plot, {.Tic = [&](const TTicEntry& T) {
             WriteCirNumbers(Cir, {T.X, T.Y, T.X2, T.Y2, T.Zero, T.Depth});
           }});
}

// The outputs stay in their report's folder and may replace neither the report they come from nor
// each other. Tells the user which clash it found; true when there is none.
bool OutputsAreApart(TWindowOps& Window, const std::string& CirPath, const std::string& SidePath) {
  const std::string ReportPath = Window.GetEditText(TControl::eRondFile);
  // Three characters of the report's path make way for "bla": from a shorter name they would take
  // a folder separator with them and put the side file beside the report's folder.
  if (BaseNameOf(ReportPath).size() < 3) {
    Window.ShowMessage("The report's name is too short to name its output files: " + ReportPath);
    return false;
  }
  if (SameFile(CirPath, ReportPath)) {
    Window.ShowMessage("The CIR file would overwrite the report: " + CirPath);
    return false;
  }
  if (SameFile(SidePath, ReportPath)) {
    Window.ShowMessage("The side file would overwrite the report: " + SidePath);
    return false;
  }
  if (SameFile(CirPath, SidePath)) {
    Window.ShowMessage("The CIR file and the side file are the same file: " + CirPath);
    return false;
  }
  return true;
}

} // namespace

void WriteCirText(const TWindowOps& Window, const TCWell* Root, double PlotScale, char DecimalSeparator,
                  TPlotRoute Route, const TTextSink& CirSink, const TTextSink& SideSink) {
  TLineWriter Cir(CirSink);
  TLineWriter Side(SideSink);
  WriteHeader(Cir, Window);
  TWellPlot Plot;
  for (const TCWell* Well = Root; Well != nullptr; Well = Well->NextWell) {
    Side.WriteLine("");
    PlotWell(Well->FirstStation, PlotScale, Route, Plot,
             [&](const TSideRecord& Record) { WriteSideRecord(Side, Record, DecimalSeparator); });
    if (Well->FirstStation != nullptr)
      WriteWellBlock(Cir, *Well, PlotScale, Plot);
  }
}

namespace {

void StartWriting(TFormState& Form) {
  Form.PlotScale = CirPlotScale;
  Form.Window.SetStatusText(StatusPanelStage, "Status: Writing CIR File");
}

}  // namespace

void WriteCirTexts(TFormState& Form, const TCWell* Root, TPlotRoute Route, TCirTexts& Texts) {
  StartWriting(Form);
  WriteCirText(Form.Window, Root, Form.PlotScale, Form.DecimalSeparator, Route,
               [&](std::string_view Text) { Texts.Cir += Text; },
               [&](std::string_view Text) {
                 if (Texts.KeepSide)
                   Texts.Side += Text;
               });
}

uint8_t WriteCirFile(TFormState& Form, TCWell* Root, TPlotRoute Route) {
  TWindowOps& Window = Form.Window;
  StartWriting(Form);
  const std::string CirPath = Window.GetEditText(TControl::eDXFFile);
  if (CirPath.empty())
    return 0;
  if (!OutputsAreApart(Window, CirPath, Form.SideFile.Name()))
    return 0;

  // Both outputs go to temporaries and replace their targets only once both are complete; on any
  // error the guards remove the temporaries and the targets stay as they were.
  Form.CirFile.Assign(CirPath);
  TFileGuard CirGuard(Form.CirFile);
  TFileGuard SideGuard(Form.SideFile);
  Form.CirFile.Rewrite();
  Form.SideFile.Rewrite();

  WriteCirText(Window, Root, Form.PlotScale, Form.DecimalSeparator, Route,
               [&](std::string_view Text) { Form.CirFile.Write(Text); },
               [&](std::string_view Text) { Form.SideFile.Write(Text); });

  Form.CirFile.Close();
  Form.SideFile.Close();
  Form.CirFile.Commit();
  Form.SideFile.Commit();
  return 1;
}
