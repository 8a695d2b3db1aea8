// The main window as the tests drive it: its dialogs and message boxes are answered from a script
// instead of by a user, and it records panel 0's stage texts and every box it shows, in order.
#pragma once

#include "WindowCases.h"
#include "app/Gyrel.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <deque>
#include <optional>

class QLineEdit;

class TProbedWindow : public TFMain {
public:
  TProbedWindow();

  // The next open-file dialog confirms Path, as a user who picks it and presses Open.
  void AnswerDialogWithFile(const QString& Path);
  // The next open-file dialog is cancelled.
  void AnswerDialogWithCancel();

  // Presses a button with the mouse, as a user does.
  void Click(const char* ButtonName);
  QLineEdit* Edit(const char* Name) const;
  QString Panel(int Index) const;

  // Drags the files over the control Name and drops them there, as a file manager does: true when
  // the window took the drag (a refused one shows the "no" pointer). The drop is sent either way.
  bool DropFiles(const char* Name, const std::vector<std::string>& Paths);

  void SetStatusText(int Panel, const std::string& Text) override;

  // Every text set in panel 0, in order.
  QStringList Stages;
  // Every box shown, as "caption|icon|text|buttons".
  QStringList Boxes;
  // The file each open-file dialog showed as selected when it opened.
  QStringList DialogOpenedOn;
  // Dialogs that the script could not answer (none left, or a file that does not exist); each
  // was cancelled.
  int ScriptMisses = 0;

private:
  int Answer(QDialog& Dialog);

  std::deque<std::optional<QString>> DialogAnswers_;
};


// One row of a shared table's case ("Index") for each of Cases, named by it.
template <class TCase>
void AddCaseRows(const std::vector<TCase>& Cases) {
  QTest::addColumn<int>("Index");
  for (std::size_t i = 0; i < Cases.size(); ++i)
    QTest::newRow(Cases[i].Name) << static_cast<int>(i);
}

// Fails the test with the faults a shared case found, if any.
void ExpectNoFaults(const std::vector<std::string>& Faults);

// Runs the case of the test's row ("Index", AddCaseRows) through a fresh window.
template <class TCase>
void RunCaseRow(const std::vector<TCase>& Cases, std::vector<std::string> (*Run)(const TCase&, TProbedFace&)) {
  QFETCH(int, Index);
  TProbedFace Face;
  ExpectNoFaults(Run(Cases[static_cast<std::size_t>(Index)], Face));
}
