// The report picker through the window's small button: the dialog's answer, the derived output
// path and the header boxes filled from the report, as the cases both windows share say
// (WindowCases.cpp); and the button itself.
#include "ProbedWindow.h"

#include <QAbstractButton>
#include <QTest>

class TWindowPickerTest : public QObject {
  Q_OBJECT

private slots:
  // The cases the Windows window meets too.
  void sharedCases_data() { AddCaseRows(PickerCases()); }

  void sharedCases() { RunCaseRow(PickerCases(), RunPickerCase); }

  void headerLinesFillTheBoxes_data() { AddCaseRows(HeaderLineCases()); }

  void headerLinesFillTheBoxes() { RunCaseRow(HeaderLineCases(), RunHeaderLineCase); }

  // The button shows no text nor picture: its tooltip and accessible name say what it does.
  void thePickerButtonSaysWhatItDoes() {
    TProbedWindow Window;
    const auto* Button = Window.findChild<QAbstractButton*>(QStringLiteral("SBRondFile"));
    QCOMPARE(Button->toolTip(), QStringLiteral("Choose the report"));
    QCOMPARE(Button->accessibleName(), QStringLiteral("Choose the report"));
  }
};

QTEST_MAIN(TWindowPickerTest)
#include "WindowPickerTest.moc"
