// The report picker through the window's small button: the dialog's answer, the derived output
// path and the header boxes filled from the report, as the cases both windows share say
// (WindowCases.cpp); and the button itself.
#include "ProbedWindow.h"

#include <QAbstractButton>
#include <QTest>

#include "support/TempDir.h"

class TWindowPickerTest : public QObject {
  Q_OBJECT

private slots:
  // The cases the Windows window meets too.
  void sharedCases_data() { AddCaseRows(PickerCases()); }

  void sharedCases() { RunCaseRow(PickerCases(), RunPickerCase); }

  void headerLinesFillTheBoxes_data() { AddCaseRows(HeaderLineCases()); }

  void headerLinesFillTheBoxes() { RunCaseRow(HeaderLineCases(), RunHeaderLineCase); }

  // The pointer over any control says before the drop whether the window takes it: a report yes,
  // anything else "no".
  void theDragSaysWhetherTheDropIsTaken_data() {
    QTest::addColumn<QString>("Control");
    QTest::addColumn<QStringList>("Names");
    QTest::addColumn<bool>("Taken");
    for (const char* Control : {"eRondFile", "MSurveyProgram", "lblWell", "BBConvert"}) {
      QTest::addRow("report on %s", Control) << Control << QStringList{"plan7.txt"} << true;
      QTest::addRow("CIR file on %s", Control) << Control << QStringList{"plan7.cir"} << false;
      QTest::addRow("two reports on %s", Control) << Control << QStringList{"plan7.txt", "plan8.txt"} << false;
    }
  }

  void theDragSaysWhetherTheDropIsTaken() {
    QFETCH(QString, Control);
    QFETCH(QStringList, Names);
    QFETCH(bool, Taken);
    TTempDir Folder;
    std::vector<std::string> Paths;
    for (const QString& Name : Names) {
      Paths.push_back(Folder / Name.toStdString());
      WriteBytes(Paths.back(), "");
    }
    TProbedWindow Window;
    QCOMPARE(Window.DropFiles(Control.toLatin1().constData(), Paths), Taken);
  }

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
