// The Kestovar main window: every control of the designed window at its place, the window
// operations over those controls, and the two buttons that run Convert and the report picker.
#pragma once

#include "convert/Actions.h"
#include "form/ControlTable.h"
#include "form/FormState.h"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>

class QDialog;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// Runs a modal dialog to its end and gives its result (QDialog::Accepted or Rejected). Every
// dialog and message box of the window goes through one, so that a test can answer it.
using TModalRunner = std::function<int(QDialog&)>;

class TFMain : public QMainWindow, public TWindowOps {
  Q_OBJECT

public:
  explicit TFMain(QWidget* Parent = nullptr);

  TFormState& Form() { return Form_; }
  // The report at Path (in the file system's encoding) taken as if picked: paths and header filled.
  void TakeReport(const std::string& Path);
  // Replaces QDialog::exec for every dialog and message box the window opens.
  void SetModalRunner(TModalRunner Runner) { RunModal_ = std::move(Runner); }

  std::string GetEditText(TControl Control) const override;
  void SetEditText(TControl Control, const std::string& Text) override;
  std::string GetStatusText(int Panel) const override;
  void SetStatusText(int Panel, const std::string& Text) override;
  int GetInputType() const override;
  void SetSurveyProgram(const std::string& Text) override;
  std::string GetSurveyProgram() const override;
  void ShowMessage(const std::string& Text) override;
  std::optional<std::string> RunOpenDialog() override;

protected:
  // Reads the decimal separator again when the locale changes.
  void changeEvent(QEvent* Event) override;
  // A drop on the window or on any of its controls: a report is taken as if picked (the picker's
  // own action with the dropped file for the dialog's answer); anything else is refused before it
  // lands, under the "no" pointer, and no control takes it as text.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // Creates the control of a table row in its container, at its place, with its text and state.
  QWidget* BuildControl(const TControlSpec& Design, QWidget* Container);
  void BuildRadioGroup(const TControlSpec& Design, QWidget* Group);
  void BuildStatusBar();
  void BuildOpenDialog();
  void SetFocusOrder();
  // Runs an action; whatever error ends it is shown in the error box, and the window goes on.
  void RunAction(const std::function<void(TFormState&)>& Action);
  // Whether every header box and the memo hold texts the files' code page can hold; else the error
  // box names the first character that does not fit, and its box gets the focus.
  bool TextsFitCodePage();
  void ShowBox(QMessageBox::Icon Icon, const std::string& Text);
  void ShowBox(QMessageBox::Icon Icon, const QString& Text);

  TFormState Form_;
  TModalRunner RunModal_;
  std::array<QLineEdit*, 11> EditBoxes_{};
  std::array<QRadioButton*, 2> InputTypes_{};
  std::array<QLabel*, 3> StatusPanels_{};
  QPlainTextEdit* MSurveyProgram = nullptr;
  QFileDialog* OpenDialog1 = nullptr;
  // The dialog opens on the last confirmed file: its folder and name.
  QString DialogFolder_;
  QString DialogFileName_;
};
