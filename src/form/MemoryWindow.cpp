// Controls held as texts in memory.
#include "form/MemoryWindow.h"

#include "form/ControlTable.h"

#include <stdexcept>

namespace {

constexpr std::size_t Index(TControl Control) { return static_cast<std::size_t>(Control); }

std::size_t PanelIndex(int Panel) {
  // Checked before the cast, which would turn a negative panel into a huge index; the callers'
  // brackets on Panels_ check nothing.
  if (Panel < 0 || Panel > 2)
    throw std::out_of_range("no status panel " + std::to_string(Panel));
  return static_cast<std::size_t>(Panel);
}

}  // namespace

TMemoryWindow::TMemoryWindow() {
  // Relies on TControl running from 0 to ETo without gaps, so that each index casts back to its
  // edit box.
  for (std::size_t i = 0; i < EditCount; ++i)
    Edits_[i] = StartText(static_cast<TControl>(i));
  for (int Panel = 0; Panel < 3; ++Panel)
    Panels_[PanelIndex(Panel)] = StartStatusText(Panel);
}

std::string TMemoryWindow::GetEditText(TControl Control) const { return Edits_.at(Index(Control)); }

void TMemoryWindow::SetEditText(TControl Control, const std::string& Text) { Edits_.at(Index(Control)) = Text; }

std::string TMemoryWindow::GetStatusText(int Panel) const { return Panels_[PanelIndex(Panel)]; }

void TMemoryWindow::SetStatusText(int Panel, const std::string& Text) { Panels_[PanelIndex(Panel)] = Text; }

// Normalised when stored, so GetSurveyProgram can return the text unchanged with CR LF breaks.
void TMemoryWindow::SetSurveyProgram(const std::string& Text) { SurveyProgram_ = NormaliseLineBreaks(Text); }
