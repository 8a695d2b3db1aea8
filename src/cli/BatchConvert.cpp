// The command line's conversion of one report.
#include "cli/BatchConvert.h"

#include <exception>

#include "app/Actions.h"
#include "cli/HeadlessWindow.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/Locale.h"

namespace {

constexpr const char* ConvertedStatus = "Status: Good Stuff, too";

void SetWhenGiven(THeadlessWindow& Window, TControl Control, const std::optional<std::string>& Text) {
  if (Text)
    Window.SetEditText(Control, *Text);
}

}  // namespace

std::string CirPathOf(const std::string& Report, const TBatchOptions& Options) {
  return Options.Output.value_or(SwapLastThree(Report, "cir"));
}

std::string SidePathOf(const std::string& Report) { return SwapLastThree(Report, "bla"); }

bool ConvertReport(const std::string& Report, const TBatchOptions& Options, TRunFiles& Earlier,
                   std::ostream& Messages) {
  THeadlessWindow Window(Report, Messages);
  const std::string CirPath = CirPathOf(Report, Options);
  const std::string SidePath = SidePathOf(Report);
  const auto Clash = Earlier.ClashOf(CirPath, SidePath);
  Earlier.Add(Report, CirPath, SidePath);
  if (Clash) {
    Window.Report(*Clash);
    return false;
  }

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

std::optional<std::string> MapPathClash(const std::string& MapPath, const std::string& Report,
                                        const TBatchOptions& Options) {
  if (SameFile(MapPath, Report))
    return "would replace the report " + Report;
  if (SameFile(MapPath, CirPathOf(Report, Options)))
    return "would replace the CIR file " + MapPath;
  if (SameFile(MapPath, SidePathOf(Report)))
    return "would replace the side file " + MapPath;
  return std::nullopt;
}
