// Convert through the window's button: the stage texts, the messages, the error box and the files;
// the cases the Windows window meets too are WindowCases.cpp's.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QTest>

namespace {

const std::string Examples = std::string(KESTOVAR_SOURCE_DIR) + "/examples/";

// The whole list is compared, so a missing, extra or reordered stage fails the test, which
// checking only the last text would not show.
const QStringList SuccessfulStages{
    "Status: Starting...",         "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
    "Status: Good Stuff",          "Status: Writing CIR File",     "Status: Good Stuff, too"};

}  // namespace

// Qt Test calls each private slot as a test, and a slot named with _data first supplies the rows
// for its namesake. The tests written out here each make their own folder and window, so no file
// or typed text carries over between them.
class TWindowConvertTest : public QObject {
  Q_OBJECT

private slots:
  // The cases the Windows window meets too.
  void sharedCases_data() { AddCaseRows(ConvertCases()); }

  void sharedCases() { RunCaseRow(ConvertCases(), RunConvertCase); }

  // "Å€" typed into the Client box: the CIR file holds C5 80, as kestovar-convert --client "Å€" writes.
  void euroTypedIntoAHeaderBoxIsItsCodePageByte() {
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.show();
    // A widget gets the keyboard focus only once its window is active, so setFocus below has to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    QLineEdit* Client = Window.Edit("EClient");
    Client->setFocus();
    // With everything selected, the first typed character replaces what the box holds. Otherwise a
    // default text would end up in the CIR file beside the two characters.
    Client->selectAll();
    // The line edit inserts the text the key event carries, so the key code can stay unknown for
    // characters beyond ASCII.
    for (const QString& Typed : {QStringLiteral("\u00c5"), QStringLiteral("\u20ac")})
      QTest::sendKeyEvent(QTest::Click, Client, Qt::Key_unknown, Typed, Qt::NoModifier);
    Window.Click("BBConvert");
    QCOMPARE(Window.Boxes, QStringList());
    // The quotes on both sides pin the field to exactly two bytes. UTF-8 would have given five, C3
    // 85 E2 82 AC.
    QVERIFY(ReadBytes(Folder / "plan7.cir").find("$Head\r\n\"\xC5\x80\",") != std::string::npos);
  }

  // A character Windows-1252 cannot hold: the error box names it, and nothing is written.
  void aCharacterOutsideTheCodePageIsRefused() {
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    Window.Edit("ERig")->setText(QStringLiteral("Nordsj\u00f8 \u0141"));
    Window.Click("BBConvert");
    QCOMPARE(Window.Boxes, QStringList{"Kestovar|stop|The character \"\u0141\" has no place in the files' code page, "
                                       "Windows-1252: nothing was converted.|OK"});
    // An empty list shows that the refusal comes before even "Status: Starting..." is set.
    QCOMPARE(Window.Stages, QStringList());
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.txt"));
  }

  // File names in any letters: picked, the paths show readably and the files go beside the report;
  // typed, they convert too.
  void aReportWithANonAsciiNameIsPickedAndConverted() {
    TTempDir Folder;
    // The literal is split after \x9F because the letter e is a hex digit and would be read as
    // part of the escape.
    const std::string Report = Folder / "Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8.txt";
    WriteBytes(Report, ReadBytes(Examples + "np04-tc-report.txt"));
    TProbedWindow Window;
    Window.AnswerDialogWithFile(QString::fromUtf8(Report));
    Window.Click("SBRondFile");
    QCOMPARE(Window.Edit("eRondFile")->text(), QString::fromStdString(Folder.Path()) + "/Gr\u00f6\u00dfe \u00f8.txt");
    QCOMPARE(Window.Edit("eDXFFile")->text(), QString::fromStdString(Folder.Path()) + "/Gr\u00f6\u00dfe \u00f8.cir");
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages.last(), QStringLiteral("Status: Good Stuff, too"));
    QCOMPARE(ListFolder(Folder.Path()),
             std::string("Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8.bla Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8.cir Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8.txt"));
    QCOMPARE(ReadBytes(Folder / "Gr\xC3\xB6\xC3\x9F" "e \xC3\xB8.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  }

  void aTypedNonAsciiPathConverts() {
    TTempDir Folder;
    WriteBytes(Folder / "\xC3\x85sgard.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder.Path()) + "/\u00c5sgard.txt");
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder.Path()) + "/\u00d8st.cir");
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages, SuccessfulStages);
    // The .bla file takes its name from the report and not from the output, which the two
    // different names make visible.
    QCOMPARE(ListFolder(Folder.Path()), std::string("\xC3\x85sgard.bla \xC3\x85sgard.txt \xC3\x98st.cir"));
  }

  void latin1BytesReachTheFilesUnchanged() {
    std::string High;
    // The counter is an int because an 8-bit one could never exceed 255 and the loop would not
    // end. High[i] is byte 128 + i, 128 bytes in all.
    for (int Byte = 128; Byte <= 255; ++Byte)
      High += static_cast<char>(Byte);
    // Report lines hold at most 130 characters and a wellpath name 70: the bytes are spread out.
    const std::string Mwd = "MWD " + High.substr(0, 64);
    const std::string Gyro = "Gyro " + High.substr(64);
    const std::string SurveyProgram = Mwd + "\r\n" + Gyro;
    // Bytes 224 to 255 make 32 characters, 40 with the prefix, which is within the 70 a name may
    // have.
    const std::string WellName = "Bohrung " + High.substr(96);
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", ReportText({Mwd, Gyro}, WellpathBlock(WellName, {DataRow({})})));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    Window.SetEditText(TControl::EClient, "Client " + High);
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages, SuccessfulStages);
    // The memo ends its last line with a break too, hence the CR LF that SurveyProgram itself
    // lacks.
    QCOMPARE(Window.GetSurveyProgram(), SurveyProgram + "\r\n");
    QCOMPARE(Window.GetStatusText(StatusPanelWellName), WellName);
    const std::string Cir = ReadBytes(Folder / "plan7.cir");
    QVERIFY(Cir.find("$SurvProg\r\n" + SurveyProgram + "\r\n\r\n$Head\r\n\"Client " + High + "\",") !=
            std::string::npos);
    QVERIFY(Cir.find(",\"" + WellName + "\"\r\n") != std::string::npos);
  }
};

QTEST_MAIN(TWindowConvertTest)
#include "WindowConvertTest.moc"
