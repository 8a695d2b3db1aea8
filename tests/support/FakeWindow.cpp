// The tests' window: a record of what the actions showed, and a scripted dialog.
#include "support/FakeWindow.h"

// Passes status texts on to the in-memory window and also logs them with the messages in one list,
// so tests can check their order, while dialog answers come from a queue filled beforehand.
void TFakeWindow::SetStatusText(int Panel, const std::string& Text) {
  TMemoryWindow::SetStatusText(Panel, Text);
  Events.push_back("status" + std::to_string(Panel) + ": " + Text);
}

void TFakeWindow::ShowMessage(const std::string& Text) { Events.push_back("message: " + Text); }

std::optional<std::string> TFakeWindow::RunOpenDialog() {
  if (DialogAnswers.empty())
    return std::nullopt;
  // An entry may itself be empty, which scripts a cancel between other answers.
  std::optional<std::string> Answer = DialogAnswers.front();
  DialogAnswers.pop_front();
  return Answer;
}

std::vector<std::string> TFakeWindow::EditTexts() const {
  std::vector<std::string> Texts;
  // Relies on TControl running from 0 without gaps and ETo being its last value.
  for (int i = 0; i <= static_cast<int>(TControl::ETo); ++i)
    Texts.push_back(GetEditText(static_cast<TControl>(i)));
  return Texts;
}

std::vector<std::string> TFakeWindow::EventsOf(const std::string& Prefix) const {
  std::vector<std::string> Found;
  for (const std::string& Event : Events)
    if (Event.compare(0, Prefix.size(), Prefix) == 0)
      Found.push_back(Event.substr(Prefix.size()));
  return Found;
}
