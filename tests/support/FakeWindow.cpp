// The tests' window: the real window's start texts, a record of what the actions showed.
#include "support/FakeWindow.h"

#include <stdexcept>

namespace {

constexpr std::size_t Index(TControl Control) { return static_cast<std::size_t>(Control); }

std::size_t PanelIndex(int Panel) {
  if (Panel < 0 || Panel > 2)
    throw std::out_of_range("no status panel " + std::to_string(Panel));
  return static_cast<std::size_t>(Panel);
}

} // namespace

TFakeWindow::TFakeWindow() {
  static_assert(Index(TControl::ETo) + 1 == std::tuple_size_v<decltype(Edits_)>);
  Edits_[Index(TControl::EClient)] = "Quarlex";
  Edits_[Index(TControl::ERig)] = "myRig";
  Edits_[Index(TControl::EPlanNum)] = "x";
  Edits_[Index(TControl::EMapNum)] = "xxM-xxx";
  Edits_[Index(TControl::EScale)] = "20";
  Panels_ = {"Status: Idle", "", "v0.9.2 Beta"};
}

std::string TFakeWindow::GetEditText(TControl Control) const { return Edits_[Index(Control)]; }

void TFakeWindow::SetEditText(TControl Control, const std::string& Text) { Edits_[Index(Control)] = Text; }

std::string TFakeWindow::GetStatusText(int Panel) const { return Panels_[PanelIndex(Panel)]; }

void TFakeWindow::SetStatusText(int Panel, const std::string& Text) {
  Panels_[PanelIndex(Panel)] = Text;
  Events.push_back("status" + std::to_string(Panel) + ": " + Text);
}

void TFakeWindow::SetSurveyProgram(const std::string& Text) { SurveyProgram = NormaliseLineBreaks(Text); }

void TFakeWindow::ShowMessage(const std::string& Text) { Events.push_back("message: " + Text); }

std::optional<std::string> TFakeWindow::RunOpenDialog() {
  if (DialogAnswers.empty())
    return std::nullopt;
  std::optional<std::string> Answer = DialogAnswers.front();
  DialogAnswers.pop_front();
  return Answer;
}

std::vector<std::string> TFakeWindow::EventsOf(const std::string& Prefix) const {
  std::vector<std::string> Found;
  for (const std::string& Event : Events)
    if (Event.compare(0, Prefix.size(), Prefix) == 0)
      Found.push_back(Event.substr(Prefix.size()));
  return Found;
}
