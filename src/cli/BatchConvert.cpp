// The command line's conversion of one report.
#include "cli/BatchConvert.h"

#include <exception>

#include "app/Actions.h"
#include "cli/HeadlessWindow.h"
#include "survey/Errors.h"
#include "survey/os/Os.h"

namespace {

constexpr const char* ConvertedStatus = "Status: Good Stuff, too";

void SetWhenGiven(THeadlessWindow& Window, TControl Control, const std::optional<std::string>& Text) {
  if (Text)
    Window.SetEditText(Control, *Text);
}

}  // namespace

bool ConvertReport(const std::string& Report, const TBatchOptions& Options, std::ostream& Messages) {
  THeadlessWindow Window(Report, Messages);
  TFormState Form(Window);
  Form.DecimalSeparator = DecimalSeparatorFromEnvironment();
  try {
    Window.SetEditText(TControl::eRondFile, Report);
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
    BBConvertClick(Form);
  } catch (const std::exception& Error) {
    Window.Report(ErrorBoxText(Error.what()));
    return false;
  }
  return Window.GetStatusText(StatusPanelStage) == ConvertedStatus;
}
