// Texts through the window's controls: every byte of the files' code page comes back as it went in,
// file names in UTF-8 too, and the memo keeps its line breaks as CR LF, for texts set by the
// program and typed by the user alike.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

QPlainTextEdit* Memo(TProbedWindow& Window) {
  return Window.findChild<QPlainTextEdit*>(QStringLiteral("MSurveyProgram"));
}

}  // namespace

class TWindowTextTest : public QObject {
  Q_OBJECT

private slots:
  // The cases the Windows window meets too.
  void roundTrips_data() { AddCaseRows(RoundTripCases()); }

  void roundTrips() { RunCaseRow(RoundTripCases(), RunRoundTripCase); }

  void memoKeepsBreaksAsCrLf_data() { AddCaseRows(MemoBreakCases()); }

  void memoKeepsBreaksAsCrLf() { RunCaseRow(MemoBreakCases(), RunMemoBreakCase); }

  // The path boxes show file names readably, in the file system's encoding.
  void pathBoxesHoldUtf8Names() {
    TProbedWindow Window;
    const std::string Name = "/tmp/Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8 \xE2\x82\xAC/" + std::string(40000, 'x') + ".txt";
    for (const TControl Control : {TControl::eRondFile, TControl::eDXFFile}) {
      Window.SetEditText(Control, Name);
      QVERIFY(Window.Edit(Control == TControl::eRondFile ? "eRondFile" : "eDXFFile")
                  ->text()
                  .startsWith(QStringLiteral("/tmp/Gr\u00f6\u00dfe \u00f8 \u20ac/")));
      QCOMPARE(Window.GetEditText(Control), Name);
    }
  }

  void memoGivesBackEveryByte() {
    TProbedWindow Window;
    const std::string Text = EveryLineByte() + "\r\n" + EveryLineByte() + "\r\n";
    Window.SetSurveyProgram(Text);
    QCOMPARE(Window.GetSurveyProgram(), Text);
    QCOMPARE(Memo(Window)->blockCount(), 3);
  }

  void typedMemoTextBreaksAsCrLf() {
    TProbedWindow Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    QPlainTextEdit* Box = Memo(Window);
    Box->setFocus();
    Box->selectAll();
    QTest::keyClicks(Box, QStringLiteral("MWD"));
    QTest::keyClick(Box, Qt::Key_Return);
    QTest::keyClicks(Box, QStringLiteral("Gyro"));
    QTest::keyClick(Box, Qt::Key_Return, Qt::ShiftModifier);
    // Keys that type characters beyond ASCII: the euro sign is Windows-1252's 0x80.
    QTest::keyClicks(Box, QStringLiteral("Caf"));
    for (const QString& Typed : {QStringLiteral("\u00e9"), QStringLiteral(" "), QStringLiteral("\u20ac")})
      QTest::sendKeyEvent(QTest::Click, Box, Qt::Key_unknown, Typed, Qt::NoModifier);
    QCOMPARE(Window.GetSurveyProgram(), std::string("MWD\r\nGyro\r\nCaf\xe9 \x80"));
  }
};

QTEST_MAIN(TWindowTextTest)
#include "WindowTextTest.moc"
