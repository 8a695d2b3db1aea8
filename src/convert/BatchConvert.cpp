// The command line's conversion of one report.
#include "convert/BatchConvert.h"

#include <exception>

#include "convert/Actions.h"
#include "convert/CommandLineErrors.h"
#include "convert/NumberErrors.h"
#include "convert/HeadlessWindow.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/Numbers.h"
#include "survey/os/Os.h"

namespace {

void SetWhenGiven(THeadlessWindow& Window, TControl Control, const std::optional<std::string>& Text) {
  if (Text)
    Window.SetEditText(Control, *Text);
}

// A field that holds no number with Separator but would with the other one: the report was
// written where the other separator is the locale's, so the shell user is told which to give.
std::string SeparatorHint(const std::string& Field, char Separator) {
  const std::optional<char> Other = SeparatorThatReads(Field, Separator);
  if (!Other)
    return {};
  return " (the report writes its numbers with " + SeparatorName(*Other) + ": try --decimal-separator " + *Other + ")";
}

// The error line: the error box's text, after the place where the shell user can look: the line
// and the field for a field that holds no number, the file for a failed operation on an output.
void ReportError(THeadlessWindow& Window, const std::exception& Error, const std::string& Report, char Separator) {
  const std::string BoxText = ErrorBoxText(Error, "convert");
  if (const auto* Convert = dynamic_cast<const EConvertError*>(&Error); Convert && Convert->Place()) {
    const TFieldPlace& Place = *Convert->Place();
    Window.Report(BoxText + " (columns " + std::to_string(Place.FirstColumn) + "-" +
                      std::to_string(Place.LastColumn) + ": \"" + Place.Field + "\")" +
                      SeparatorHint(Place.Field, Separator),
                  ":" + std::to_string(Place.Line));
    return;
  }
  if (const auto* InOut = dynamic_cast<const EInOutError*>(&Error); InOut && !InOut->Path().empty()) {
    const std::string Text = CommandLineErrorText(Error, InOut->Path(), "convert");
    Window.Report(Text, InOut->Path() == Report ? std::string() : ": " + InOut->Path());
    return;
  }
  Window.Report(BoxText);
}

// The header as the picker fills it from Report, with the options laid over it.
void FillHeader(TFormState& Form, THeadlessWindow& Window, const std::string& Report, const TBatchOptions& Options) {
  Window.SetEditText(TControl::eRondFile, Report);
  PrefillFromReport(Form);
  SetWhenGiven(Window, TControl::EClient, Options.Client);
  SetWhenGiven(Window, TControl::ERig, Options.Rig);
  SetWhenGiven(Window, TControl::EPlanNum, Options.PlanNumber);
  SetWhenGiven(Window, TControl::EMapNum, Options.MapNumber);
  SetWhenGiven(Window, TControl::EWell, Options.Well);
  SetWhenGiven(Window, TControl::EField, Options.Field);
  SetWhenGiven(Window, TControl::EFrom, Options.From);
  SetWhenGiven(Window, TControl::ETo, Options.To);
  SetWhenGiven(Window, TControl::eDXFFile, Options.Output);
}

char DecimalSeparatorOf(const TBatchOptions& Options) {
  return Options.DecimalSeparator ? Options.DecimalSeparator->front() : DecimalSeparatorFromEnvironment();
}

// The header filled, then the one conversion sequence; an error becomes its message line.
TReportOutcome FillAndConvert(const std::string& Report, const TBatchOptions& Options, THeadlessWindow& Window,
                              TFormState& Form, const TConversionSteps& Steps) {
  Form.DecimalSeparator = DecimalSeparatorOf(Options);
  try {
    FillHeader(Form, Window, Report, Options);
    switch (RunConversion(Form, Steps)) {
    case TConvertResult::Converted:
      return TReportOutcome::Converted;
    case TConvertResult::NoWellpath:
      return TReportOutcome::NoWellpath;
    case TConvertResult::ReportNotRead:
    case TConvertResult::OutputNotWritten:
      break;
    }
  } catch (const std::exception& Error) {
    ReportError(Window, Error, Report, Form.DecimalSeparator);
  }
  return TReportOutcome::Failed;
}

// The side file a conversion of Report writes under Options.
std::string SidePathOf(const std::string& Report, const TBatchOptions& Options) {
  return Options.Side.value_or(ReportSidePath(Report));
}

}  // namespace

std::string CirPathOf(const std::string& Report, const TBatchOptions& Options) {
  return Options.Output.value_or(ReportCirPath(Report));
}

TReportOutcome ConvertReport(const std::string& Report, const TBatchOptions& Options, TRunFiles& Earlier,
                             std::ostream& Messages, const std::function<void(const TCWell*)>& LookAtChain) {
  THeadlessWindow Window(Report, Messages);
  const std::string CirPath = CirPathOf(Report, Options);
  const std::string SidePath = SidePathOf(Report, Options);
  TReportOutcome Outcome = TReportOutcome::Failed;
  if (const auto Clash = Earlier.ClashOf(CirPath, SidePath)) {
    Window.Report(*Clash);
  } else {
    TFormState Form(Window);
    Form.SidePath = SidePath;
    Outcome = FillAndConvert(Report, Options, Window, Form, {nullptr, LookAtChain});
  }
  // Recorded once its outputs are on disk as the conversion left them (a replaced output is a new
  // entry of the system's).
  Earlier.Add(Report, CirPath, SidePath);
  return Outcome;
}

std::optional<std::string> MapPathClash(const std::string& MapPath, const std::string& Report,
                                        const TBatchOptions& Options) {
  if (SameFile(MapPath, Report))
    return "would replace the report " + Report;
  if (SameFile(MapPath, CirPathOf(Report, Options)))
    return "would replace the CIR file " + MapPath;
  if (SameFile(MapPath, SidePathOf(Report, Options)))
    return "would replace the side file " + MapPath;
  return std::nullopt;
}

std::optional<TReportInMemory> ConvertReportInMemory(const std::string& Report, const TBatchOptions& Options,
                                                     std::ostream& Messages,
                                                     const std::function<void(const TCWell*)>& LookAtChain) {
  THeadlessWindow Window(Report, Messages);
  TFormState Form(Window);
  TCirTexts Texts;
  Texts.KeepSide = false;
  const TReportOutcome Outcome = FillAndConvert(Report, Options, Window, Form, {&Texts, LookAtChain});
  if (Outcome == TReportOutcome::Failed)
    return std::nullopt;
  return TReportInMemory{std::move(Texts.Cir), Outcome};
}
