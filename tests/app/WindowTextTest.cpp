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
  void editBoxesGiveBackEveryByte() {
    TProbedWindow Window;
    // Longer than a line edit's usual limit, which the boxes must not have.
    const std::string Long = EveryLineByte() + std::string(40000, 'x');
    for (const TControl Control : {TControl::EWell, TControl::EField, TControl::ERig, TControl::EClient,
                                   TControl::EPlanNum, TControl::EMapNum, TControl::EScale, TControl::EFrom, TControl::ETo}) {
      Window.SetEditText(Control, Long);
      QCOMPARE(Window.GetEditText(Control), Long);
    }
  }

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

  void statusPanelsGiveBackEveryByte() {
    TProbedWindow Window;
    const std::string Text = EveryLineByte();
    for (const int Panel : {StatusPanelStage, StatusPanelWellName}) {
      Window.SetStatusText(Panel, Text);
      QCOMPARE(Window.GetStatusText(Panel), Text);
    }
  }

  void memoKeepsBreaksAsCrLf_data() {
    QTest::addColumn<QByteArray>("Text");
    QTest::addColumn<QByteArray>("Kept");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("one empty line") << QByteArray("\r\n") << QByteArray("\r\n");
    QTest::newRow("CR alone") << QByteArray("A\rB\r") << QByteArray("A\r\nB\r\n");
    QTest::newRow("LF alone") << QByteArray("A\nB\n") << QByteArray("A\r\nB\r\n");
    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QByteArray("A\r\nB\r\n");
    QTest::newRow("LF CR is two breaks") << QByteArray("A\n\rB") << QByteArray("A\r\n\r\nB");
    QTest::newRow("no break at the end") << QByteArray("A\r\nB") << QByteArray("A\r\nB");
    QTest::newRow("empty lines between") << QByteArray("A\r\r\nB") << QByteArray("A\r\n\r\nB");
  }

  void memoKeepsBreaksAsCrLf() {
    QFETCH(QByteArray, Text);
    QFETCH(QByteArray, Kept);
    TProbedWindow Window;
    Window.SetSurveyProgram(Text.toStdString());
    QCOMPARE(QByteArray::fromStdString(Window.GetSurveyProgram()), Kept);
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
