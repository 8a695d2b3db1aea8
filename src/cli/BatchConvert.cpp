// The command line's conversion of one report.
#include "cli/BatchConvert.h"

#include <exception>

#include "app/Actions.h"
#include "cir/CirWriter.h"
#include "cli/HeadlessWindow.h"
#include "survey/Errors.h"
#include "reader/Reader.h"
#include "survey/Locale.h"

namespace {

// Runs the form's own conversion against an in-memory window. Both entry points build a window and
// a form, set the decimal separator and let FillHeader lay the options over the prefilled header;
// one then triggers Convert, the other reads the wells and collects the CIR text. An exception
// becomes a message line and a failed result.
constexpr const char* ConvertedStatus = "Status: Good Stuff, too";

void SetWhenGiven(THeadlessWindow& Window, TControl Control, const std::optional<std::string>& Text) {
  if (Text)
    Window.SetEditText(Control, *Text);
}

// The header as the picker fills it from Report, with the options laid over it.
void FillHeader(TFormState& Form, THeadlessWindow& Window, const std::string& Report, const TBatchOptions& Options) {
  Window.SetEditText(TControl::eRondFile, Report);
  // Works from the path just put in its box, and must run before the options are set, or it would
  // write over them.
  PrefillFromReport(Form);
  Window.SetEditText(TControl::EClient, Options.Client);
  Window.SetEditText(TControl::ERig, Options.Rig);
  Window.SetEditText(TControl::EPlanNum, Options.PlanNumber);
  Window.SetEditText(TControl::EMapNum, Options.MapNumber);
  SetWhenGiven(Window, TControl::EWell, Options.Well);
  SetWhenGiven(Window, TControl::EField, Options.Field);
  SetWhenGiven(Window, TControl::EFrom, Options.From);
  SetWhenGiven(Window, TControl::ETo, Options.To);
  SetWhenGiven(Window, TControl::eDXFFile, Options.Output);
}

}  // namespace

bool ConvertReport(const std::string& Report, const TBatchOptions& Options, std::ostream& Messages) {
  THeadlessWindow Window(Report, Messages);
  TFormState Form(Window);
  Form.DecimalSeparator = DecimalSeparatorFromEnvironment();
  try {
    FillHeader(Form, Window, Report, Options);
    BBConvertClick(Form);
  } catch (const std::exception& Error) {
    Window.Report(ErrorBoxText(Error.what()));
    return false;
  }
  // The click hands back no result here, so success is read from the status panel: any text but
  // exactly ConvertedStatus counts as failure.
  return Window.GetStatusText(StatusPanelStage) == ConvertedStatus;
}

std::optional<std::string> ConvertReportInMemory(const std::string& Report, const TBatchOptions& Options,
                                                 std::ostream& Messages) {
  THeadlessWindow Window(Report, Messages);
  TFormState Form(Window);
  Form.DecimalSeparator = DecimalSeparatorFromEnvironment();
  try {
    FillHeader(Form, Window, Report, Options);
    TWellChain Chain;
    if (!ReadData(Form, Chain.Root()))
      return std::nullopt;
    std::string Cir;
    // The second sink drops its text. Cir lives inside the try block, so an exception midway
    // discards the partial text.
    WriteCirText(Window, Chain.Root(), CirPlotScale, Form.DecimalSeparator,
                 [&](std::string_view Text) { Cir += Text; }, [](std::string_view) {});
    return Cir;
  } catch (const std::exception& Error) {
    Window.Report(ErrorBoxText(Error.what()));
    return std::nullopt;
  }
}
