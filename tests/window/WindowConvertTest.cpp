// Convert through the window's button: the stage texts, the messages, the error box and the files.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Built from a macro set by the build, so the examples are found without relying on the working
// directory.
const std::string Examples = std::string(KESTOVAR_SOURCE_DIR) + "/examples/";

// The status texts of a complete conversion, in order. Tests compare the whole list, so a stage
// that is added, dropped, repeated or moved fails them.
const QStringList SuccessfulStages{
    "Status: Starting...",         "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
    "Status: Good Stuff",          "Status: Writing CIR File",     "Status: Good Stuff, too"};

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one makes its own folder and window,
// so no state passes between them, and the folder is declared first so that it outlives the window
// using its files.
class TWindowConvertTest : public QObject {
  Q_OBJECT

private slots:
  void convertWritesBothFiles() {
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    // The checks follow directly, so the conversion has to be finished by the time Click returns.
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages, SuccessfulStages);
    QCOMPARE(Window.Boxes, QStringList());
    // Only the .cir path was entered; the .bla file is written beside it under the same base name.
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.bla plan7.cir plan7.txt"));
    QVERIFY(ReadBytes(Folder / "plan7.cir").find("MWD 0-2500") != std::string::npos);
    QCOMPARE(Window.GetSurveyProgram(), std::string("MWD 0-2500\r\n"));
    QCOMPARE(Window.Panel(1), QStringLiteral("Beta 2"));
    QCOMPARE(Window.Panel(2), QStringLiteral("v0.9.2 Beta"));
  }

  // The command line's own test holds kestovar-convert to the same expected files.
  void exampleReportGivesTheFilesOfTheCommandLine() {
    TTempDir Folder;
    // The report is copied into the temporary folder because the output lands next to it, which
    // keeps the examples folder unchanged.
    WriteBytes(Folder / "np04-tc-report.txt", ReadBytes(Examples + "np04-tc-report.txt"));
    TProbedWindow Window;
    // The answer has to be in place before the click below that asks for a file. No output path is
    // typed in this test: choosing the report supplies it.
    Window.AnswerDialogWithFile(QString::fromStdString(Folder / "np04-tc-report.txt"));
    Window.Click("SBRondFile");
    Window.Click("BBConvert");
    // Two warnings appear, yet the conversion goes on through all its stages and the files still
    // match.
    QCOMPARE(Window.Boxes,
             (QStringList{"Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   364.04   No error m|OK",
                          "Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   371.10 Definitive s|OK"}));
    QCOMPARE(Window.Stages, SuccessfulStages);
    QCOMPARE(ReadBytes(Folder / "np04-tc-report.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
    QCOMPARE(ReadBytes(Folder / "np04-tc-report.bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));
  }

  // The run ends at the reading stage, so nothing is created even though a usable output path was
  // given.
  void emptyReportPathIsTold() {
    TTempDir Folder;
    TProbedWindow Window;
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    Window.Click("BBConvert");
    QCOMPARE(Window.Boxes, QStringList{"Kestovar|no icon|Input File not found. Please try again.|OK"});
    QCOMPARE(Window.Stages, (QStringList{"Status: Starting...", "Status: Reading Gyrel Report",
                                         "Status: Input File dunna bad, bad thing!"}));
    QCOMPARE(ListFolder(Folder.Path()), std::string());
  }

  // The output path is first needed after parsing, so the stages up to writing appear before the
  // failure does. No .bla file may be left behind either.
  void emptyOutputPathIsTold() {
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Click("BBConvert");
    QCOMPARE(Window.Boxes, QStringList{"Kestovar|no icon|Output File could not be created. Please try again.|OK"});
    QCOMPARE(Window.Stages, (QStringList{"Status: Starting...", "Status: Reading Gyrel Report",
                                         "Status: Parsing Compass Gyrel Report", "Status: Good Stuff",
                                         "Status: Writing CIR File",
                                         "Status: Output File dunna bad, bad thing, again!"}));
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.txt"));
  }

  // Unlike an empty path, a path into a missing folder brings up the box with the stop icon. The
  // same window must then convert properly once the path is corrected.
  void missingOutputFolderShowsTheErrorBoxAndTheWindowGoesOn() {
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "missing/plan7.cir"));
    Window.Click("BBConvert");
    QCOMPARE(Window.Boxes, QStringList{"Kestovar|stop|Invalid filename.|OK"});
    // This failure sets no status of its own, so the panel still shows the stage that was under
    // way.
    QCOMPARE(Window.Panel(0), QStringLiteral("Status: Writing CIR File"));
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.txt"));

    // Stages gathers texts across clicks, so it is emptied before the second run. Boxes is left as
    // it is: a size of 1 afterwards shows that the second run opened no further box.
    Window.Stages.clear();
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages, SuccessfulStages);
    QCOMPARE(Window.Boxes.size(), 1);
    QCOMPARE(ListFolder(Folder.Path()), std::string("plan7.bla plan7.cir plan7.txt"));
  }

  // Sends the bytes 128 to 255 through the report and an edit field and expects them back byte for
  // byte. Any step that treated them as UTF-8 would alter them, since such a run is not valid
  // UTF-8.
  void latin1BytesReachTheFilesUnchanged() {
    std::string High;
    for (int Byte = 128; Byte <= 255; ++Byte)
      High += static_cast<char>(Byte);
    // Report lines hold at most 130 characters and a wellpath name 70: the bytes are spread out.
    const std::string Mwd = "MWD " + High.substr(0, 64);
    // The two survey lines share the 128 bytes, 64 each, which makes them 68 and 69 characters
    // long. The well name takes the last 32 and comes to 40, within its limit of 70.
    const std::string Gyro = "Gyro " + High.substr(64);
    const std::string SurveyProgram = Mwd + "\r\n" + Gyro;
    const std::string WellName = "Bohrung " + High.substr(96);
    TTempDir Folder;
    WriteBytes(Folder / "plan7.txt", ReportText({Mwd, Gyro}, WellpathBlock(WellName, {DataRow({})})));
    TProbedWindow Window;
    Window.Edit("eRondFile")->setText(QString::fromStdString(Folder / "plan7.txt"));
    Window.Edit("eDXFFile")->setText(QString::fromStdString(Folder / "plan7.cir"));
    // Handed over as bytes, because QString::fromStdString, used for the paths above, would decode
    // them as UTF-8.
    Window.SetEditText(TControl::EClient, "Client " + High);
    Window.Click("BBConvert");
    QCOMPARE(Window.Stages, SuccessfulStages);
    // The window ends each survey line with a line break, the last one included, whereas
    // SurveyProgram has a break only between its two lines.
    QCOMPARE(Window.GetSurveyProgram(), SurveyProgram + "\r\n");
    QCOMPARE(Window.GetStatusText(StatusPanelWellName), WellName);
    const std::string Cir = ReadBytes(Folder / "plan7.cir");
    // Searched as one unbroken run, so the survey lines, the blank line, the header and the client
    // field must follow each other with nothing in between.
    QVERIFY(Cir.find("$SurvProg\r\n" + SurveyProgram + "\r\n\r\n$Head\r\n\"Client " + High + "\",") !=
            std::string::npos);
    QVERIFY(Cir.find(",\"" + WellName + "\"\r\n") != std::string::npos);
  }
};

// Supplies main with the Qt application that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TWindowConvertTest)
#include "WindowConvertTest.moc"
