// The report picker through the window's small button: the dialog's answer, the derived output
// path and the header boxes filled from the report.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

// The boxes the picker may change, with their texts.
QStringList PickerBoxes(const TProbedWindow& Window) {
  QStringList Texts;
  for (const char* Name : {"eRondFile", "eDXFFile", "EField", "EWell", "EFrom", "ETo"})
    Texts << Window.Edit(Name)->text();
  return Texts;
}

}  // namespace

class TWindowPickerTest : public QObject {
  Q_OBJECT

private slots:
  void cancelWithAnEmptyPathChangesNoBox() {
    TProbedWindow Window;
    const QStringList Before = PickerBoxes(Window);
    Window.AnswerDialogWithCancel();
    Window.Click("SBRondFile");
    QCOMPARE(Window.Panel(0), QStringLiteral("Status: File Does Not Exist!"));
    QCOMPARE(PickerBoxes(Window), Before);
    QCOMPARE(Window.Boxes, QStringList());
    QCOMPARE(Window.ScriptMisses, 0);
  }

  void cancelWithAnExistingReportDerivesTheBoxesAgain() {
    TTempDir Folder;
    const QString Report = QString::fromStdString(Folder / "plan7.txt");
    WriteBytes(Report.toStdString(), ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow({})})));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(Report);
    for (const char* Name : {"eDXFFile", "EField", "EWell", "EFrom", "ETo"})
      Window.Edit(Name)->setText(QStringLiteral("typed"));
    Window.AnswerDialogWithCancel();
    Window.Click("SBRondFile");
    QCOMPARE(PickerBoxes(Window), (QStringList{Report, QString::fromStdString(Folder / "plan7.cir"), "North Sea Block 7",
                                               "NS7-A12", "1500.00", "3250.50"}));
    QCOMPARE(Window.Panel(0), QStringLiteral("Status: Idle"));
  }

  // The button shows no text nor picture: its tooltip and accessible name say what it does.
  void thePickerButtonSaysWhatItDoes() {
    TProbedWindow Window;
    const auto* Button = Window.findChild<QAbstractButton*>(QStringLiteral("SBRondFile"));
    QCOMPARE(Button->toolTip(), QStringLiteral("Choose the report"));
    QCOMPARE(Button->accessibleName(), QStringLiteral("Choose the report"));
  }

  // "kestovar REPORT.txt": the report taken as if picked, nothing converted.
  void aReportGivenToTheProgramIsTakenAsIfPicked() {
    TTempDir Folder;
    const QString Report = QString::fromStdString(Folder / "plan7.txt");
    WriteBytes(Report.toStdString(), ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow({})})));
    TProbedWindow Window;
    Window.TakeReport(Report.toStdString());
    QCOMPARE(PickerBoxes(Window), (QStringList{Report, QString::fromStdString(Folder / "plan7.cir"), "North Sea Block 7",
                                               "NS7-A12", "1500.00", "3250.50"}));
    QCOMPARE(Window.Boxes, QStringList());
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.txt"));
  }

  void aPathNamingAFolderDoesNotExist() {
    TTempDir Folder;
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder.Path()));
    const QStringList Before = PickerBoxes(Window);
    Window.AnswerDialogWithCancel();
    Window.Click("SBRondFile");
    QCOMPARE(Window.Panel(0), QStringLiteral("Status: File Does Not Exist!"));
    QCOMPARE(PickerBoxes(Window), Before);
  }

  void headerLinesFillTheBoxes_data() {
    QTest::addColumn<int>("LineNumber");
    QTest::addColumn<QString>("Line");
    QTest::addColumn<QStringList>("Expected");  // EField, EWell, EFrom, ETo
    QTest::newRow("line 10 of 20 characters")
        << 10 << QString(20, u'F') << QStringList{"", "NS7-A12", "1500.00", "3250.50"};
    QTest::newRow("line 10 of 21 characters")
        << 10 << QString(20, u' ') + u'N' << QStringList{"N", "NS7-A12", "1500.00", "3250.50"};
    QTest::newRow("line 10 longer than 130 characters")
        << 10 << QString(20, u' ') + QString(110, u'A') + QString(20, u'B')
        << QStringList{QString(110, u'A'), "NS7-A12", "1500.00", "3250.50"};
    QTest::newRow("line 10 of blanks after column 20")
        << 10 << QStringLiteral("  Field:") + QString(30, u' ') << QStringList{"", "NS7-A12", "1500.00", "3250.50"};
    QTest::newRow("line 12 ending before column 63")
        << 12 << QStringLiteral("  Well:              NS7-B3 ") << QStringList{"North Sea Block 7", "NS7-B3", "1500.00", "3250.50"};
    QTest::newRow("line 17 ending at column 30")
        << 17 << QStringLiteral("  Depth:            1500.00 to") << QStringList{"North Sea Block 7", "NS7-A12", "1500.00", ""};
  }

  void headerLinesFillTheBoxes() {
    QFETCH(int, LineNumber);
    QFETCH(QString, Line);
    QFETCH(QStringList, Expected);
    std::vector<std::string> Header = HeaderLines();
    // Every other line is long, so that nothing of a longer line may show up in a shorter one.
    for (std::size_t i = 0; i < Header.size(); ++i)
      if (i != 9 && i != 11 && i != 16)
        Header[i] = std::string(130, 'x');
    Header[static_cast<std::size_t>(LineNumber - 1)] = Line.toStdString();
    TTempDir Folder;
    const QString Report = QString::fromStdString(Folder / "plan7.txt");
    WriteBytes(Report.toStdString(), JoinLines(Header));
    TProbedWindow Window;
    for (const char* Name : {"EField", "EWell", "EFrom", "ETo"})
      Window.Edit(Name)->setText(QStringLiteral("before"));
    Window.AnswerDialogWithFile(Report);
    Window.Click("SBRondFile");
    QCOMPARE(PickerBoxes(Window).mid(2), Expected);
  }

  void successfulPickLeavesTheStageAsItWas() {
    TTempDir Folder;
    const QString Report = QString::fromStdString(Folder / "plan7.txt");
    WriteBytes(Report.toStdString(), ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow({})})));
    TProbedWindow Window;
    Window.AnswerDialogWithFile(Report);
    Window.Click("SBRondFile");
    QCOMPARE(PickerBoxes(Window), (QStringList{Report, QString::fromStdString(Folder / "plan7.cir"), "North Sea Block 7",
                                               "NS7-A12", "1500.00", "3250.50"}));
    QCOMPARE(Window.Stages, QStringList());
    QCOMPARE(Window.Panel(0), QStringLiteral("Status: Idle"));
    QCOMPARE(Window.ScriptMisses, 0);
  }
};

QTEST_MAIN(TWindowPickerTest)
#include "WindowPickerTest.moc"
