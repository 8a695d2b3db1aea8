// A fresh window: every control at its place with its text, defaults and enabled state, the focus
// order, the status bar, the open-file dialog's settings and the decimal separator.
#include "ProbedWindow.h"
#include "survey/os/Os.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

namespace {

// What a control shows: a group's title, a combo box's field, a memo's text, else its text.
QString ShownText(const QWidget* Widget) {
  // The order of these casts doesn't matter, but each branch does: none of the three classes has a
  // "text" property, so without its branch a control would read as empty and could match a row
  // that expects "".
  if (auto* Group = qobject_cast<const QGroupBox*>(Widget))
    return Group->title();
  if (auto* Combo = qobject_cast<const QComboBox*>(Widget))
    return Combo->currentText();
  if (auto* Memo = qobject_cast<const QPlainTextEdit*>(Widget))
    return Memo->toPlainText();
  // Labels, line edits and buttons all expose "text" through the meta-object, so one read serves
  // them without a cast for each. A widget lacking the property yields an invalid variant and so
  // an empty string, not an error.
  return Widget->property("text").toString();
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Every test, and every row of a data-driven one, builds its own window, so
// nothing typed, focused or scripted in one carries over to the next.
class TWindowLayoutTest : public QObject {
  Q_OBJECT

private slots:
  // Geometry is relative to the named parent, not to the window. EWell at {8, 32} inside GBHeader,
  // itself at {0, 120}, therefore lies at (8, 152) in Client. Moving a group changes one row only,
  // while moving a control to another parent changes both its Parent and its Geometry.
  void controlSitsAtItsPlace_data() {
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Geometry");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Enabled");
    // The row's name does double duty: it labels the result and is the object name the test looks
    // up, so it must match the control's object name exactly.
    const auto Row = [](const char* Name, const char* Parent, QRect Geometry, const char* Text, bool Enabled = true) {
      QTest::newRow(Name) << QString::fromLatin1(Parent) << Geometry << QString::fromLatin1(Text) << Enabled;
    };
    Row("GBFileInformation", "Client", {0, 0, 337, 113}, "File Information");
    Row("GBHeader", "Client", {0, 120, 337, 105}, "Header Data");
    Row("lblSvyPrgm", "Client", {0, 232, 75, 13}, "Survey Program");
    // A memo joins its lines with "\n", so this text stands for two empty lines.
    Row("MSurveyProgram", "Client", {0, 248, 337, 41}, "\n");
    Row("GBDrawingOptions", "Client", {0, 296, 233, 57}, "Drawing Options");
    Row("BBConvert", "Client", {248, 304, 75, 25}, "Convert");
    Row("RGInputType", "GBFileInformation", {8, 16, 97, 89}, "Data Source", false);
    Row("lblRondFile", "GBFileInformation", {112, 8, 105, 13}, "Travelling Cylinder File");
    Row("eRondFile", "GBFileInformation", {112, 24, 193, 21}, "");
    Row("SBRondFile", "GBFileInformation", {312, 24, 23, 22}, "");
    Row("lblDXFFile", "GBFileInformation", {112, 48, 144, 13}, "Drawing Exchange Format File");
    Row("eDXFFile", "GBFileInformation", {112, 64, 217, 21}, "");
    Row("CBDesignCadYes", "GBFileInformation", {112, 88, 145, 17}, "Open DXF in DesignCAD", false);
    Row("lblWell", "GBHeader", {8, 16, 21, 13}, "Well");
    Row("lblField", "GBHeader", {88, 16, 22, 13}, "Field");
    Row("lblRig", "GBHeader", {168, 16, 16, 13}, "Rig");
    Row("LClient", "GBHeader", {248, 16, 29, 13}, "Client ");
    Row("EWell", "GBHeader", {8, 32, 73, 21}, "");
    Row("EField", "GBHeader", {88, 32, 73, 21}, "");
    Row("ERig", "GBHeader", {168, 32, 73, 21}, "myRig");
    Row("EClient", "GBHeader", {248, 32, 81, 21}, "Quarlex");
    Row("LPlanNum", "GBHeader", {8, 56, 31, 13}, "Plan #");
    Row("LScale", "GBHeader", {56, 56, 27, 13}, "Scale");
    Row("LMapNum", "GBHeader", {104, 56, 31, 13}, "Map #");
    Row("lblFrom", "GBHeader", {168, 56, 55, 13}, "From Depth");
    Row("lblTo", "GBHeader", {248, 56, 45, 13}, "To Depth");
    Row("EPlanNum", "GBHeader", {8, 72, 41, 21}, "x");
    Row("EScale", "GBHeader", {56, 72, 41, 21}, "20", false);
    Row("EMapNum", "GBHeader", {104, 72, 41, 21}, "xxM-xxx");
    Row("EFrom", "GBHeader", {168, 72, 73, 21}, "");
    Row("ETo", "GBHeader", {248, 72, 81, 21}, "");
    Row("lblTics", "GBDrawingOptions", {8, 16, 65, 13}, "Tics Blackout");
    Row("Label1", "GBDrawingOptions", {80, 16, 65, 13}, "No Go Circles");
    Row("lblScale", "GBDrawingOptions", {152, 16, 27, 13}, "Scale");
    Row("CBTics", "GBDrawingOptions", {8, 32, 65, 21}, "500", false);
    Row("CBCircles", "GBDrawingOptions", {80, 32, 65, 21}, "No Interp", false);
    Row("CBScale", "GBDrawingOptions", {152, 32, 65, 21}, "20", false);
  }

  void controlSitsAtItsPlace() {
    QFETCH(QString, Parent);
    QFETCH(QRect, Geometry);
    QFETCH(QString, Text);
    QFETCH(bool, Enabled);
    TProbedWindow Window;
    // The search goes through all descendants, so controls inside the groups are found as well as
    // those directly in Client. An unknown name gives null, and the check below ends the row
    // before the pointer is used.
    const auto* Control = Window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(Control);
    QCOMPARE(Control->parentWidget()->objectName(), Parent);
    QCOMPARE(ShownText(Control), Text);
    // This is the effective state: a control in a disabled parent counts as disabled too. GBHeader
    // is enabled, so the false for EScale comes from the field itself.
    QCOMPARE(Control->isEnabled(), Enabled);
    if (qobject_cast<const QLabel*>(Control)) {
      // A label grows to its text in fonts wider than the designed one.
      QCOMPARE(Control->pos(), Geometry.topLeft());
      QCOMPARE(Control->height(), Geometry.height());
      // The designed width is only a lower limit here, and the size hint adds that the text isn't
      // cut off. lblRig may be wider than its 16 pixels but not narrower.
      QVERIFY(Control->width() >= Geometry.width());
      QVERIFY(Control->width() >= Control->sizeHint().width());
    } else {
      QCOMPARE(Control->geometry(), Geometry);
    }
  }

  void freshWindowShowsItsDefaults() {
    TProbedWindow Window;
    Window.show();
    // Geometry is settled once the window is really on screen, so the sizes below are read only
    // after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCOMPARE(Window.windowTitle(), QStringLiteral("Kestovar"));
    QCOMPARE(Window.size(), QSize(342, 377));
    // The client area and the status bar share the height without a gap or overlap: 358 + 19 =
    // 377.
    QCOMPARE(Window.centralWidget()->geometry(), QRect(0, 0, 342, 358));
    QCOMPARE(Window.statusBar()->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(Window.statusBar()->geometry(), QRect(0, 358, 342, 19));
    QVERIFY(Window.windowIcon().availableSizes().contains(QSize(32, 32)));

    QCOMPARE(Window.Panel(0), QStringLiteral("Status: Idle"));
    QCOMPARE(Window.Panel(1), QString());
    QCOMPARE(Window.Panel(2), QStringLiteral("v0.9.2 Beta"));
    QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->width(), 150);
    QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->width(), 100);
    // The last panel has only a minimum, unlike the two fixed ones before it, so its width can
    // follow its text and the space left over.
    QVERIFY(Window.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->width() >= 50);

    QCOMPARE(Window.GetInputType(), InputTypeCompass);
    // Children come back in the order they were added to the group, which makes the indexes below
    // meaningful. The size check must come first, since it stops the test before an index could
    // run past the end.
    const auto Items = Window.findChild<QGroupBox*>(QStringLiteral("RGInputType"))->findChildren<QRadioButton*>();
    QCOMPARE(Items.size(), 2);
    QCOMPARE(Items[0]->text(), QStringLiteral("Compass"));
    QCOMPARE(Items[1]->text(), QStringLiteral("Trellan"));
    QVERIFY(!Window.findChild<QCheckBox*>(QStringLiteral("CBDesignCadYes"))->isChecked());
    // The same two empty lines that the memo shows as "\n" leave the window with a CR LF line end.
    QCOMPARE(Window.GetSurveyProgram(), std::string("\r\n"));
  }

  // The items are listed in order, and again the row's name is the combo box to look up.
  void comboBoxShowsItsTextWithNoItemSelected_data() {
    QTest::addColumn<QStringList>("Items");
    QTest::newRow("CBTics") << QStringList{"All", "500", "1000"};
    QTest::newRow("CBCircles") << QStringList{"None", "No Interp", "100", "200", "500", "1000"};
    QTest::newRow("CBScale") << QStringList{"5", "10", "20"};
  }

  void comboBoxShowsItsTextWithNoItemSelected() {
    QFETCH(QStringList, Items);
    TProbedWindow Window;
    const auto* Combo = Window.findChild<QComboBox*>(QString::fromLatin1(QTest::currentDataTag()));
    QStringList Shown;
    for (int i = 0; i < Combo->count(); ++i)
      Shown << Combo->itemText(i);
    QCOMPARE(Shown, Items);
    // The text shown at the start, such as "500" in CBTics, is in the field without its item being
    // selected, even though the list has an equal entry. That needs an editable box: a read-only
    // one shows nothing at index -1.
    QCOMPARE(Combo->currentIndex(), -1);
    QVERIFY(Combo->isEditable());
  }

  void memoIsMonospacedWithoutWrapOrScrollBars() {
    TProbedWindow Window;
    const auto* Memo = Window.findChild<QPlainTextEdit*>(QStringLiteral("MSurveyProgram"));
    // QFontInfo describes the font actually in use, whereas QFont would only repeat what was
    // requested.
    QVERIFY(QFontInfo(Memo->font()).fixedPitch());
    QCOMPARE(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void tabVisitsTheHeaderInItsOwnOrder() {
    TProbedWindow Window;
    Window.show();
    // Without an active window the application has no focus widget, and the calls below would work
    // on null.
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    Window.Edit("eRondFile")->setFocus();
    QStringList Visited{QApplication::focusWidget()->objectName()};
    // Twelve controls take part, so twelve steps return to the start and prove the loop is closed.
    // The list has 13 entries, the first one repeated at the end. The last step also shows that
    // Tab leaves the memo instead of being typed into it. Disabled controls such as EScale are
    // passed over.
    for (int Step = 0; Step < 12; ++Step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      Visited << QApplication::focusWidget()->objectName();
    }
    const QStringList Expected{"eRondFile", "eDXFFile", "EMapNum", "EPlanNum", "EClient",        "EWell",    "EField",
                               "ERig",      "EFrom",    "ETo",     "BBConvert", "MSurveyProgram", "eRondFile"};
    QCOMPARE(Visited, Expected);
  }

  void openDialogHasItsSettings() {
    TProbedWindow Window;
    const auto* Dialog = Window.findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
    QCOMPARE(Dialog->windowTitle(), QStringLiteral("Travelling Cylinder Report"));
    QCOMPARE(Dialog->nameFilters(), (QStringList{"Compass File (*.txt)", "Trellan (*.dat)"}));
    // The entries show their names only, so the first one reads "Compass File".
    QCOMPARE(Dialog->selectedNameFilter(), QStringLiteral("Compass File"));
    QCOMPARE(Dialog->defaultSuffix(), QStringLiteral("txt"));
    QCOMPARE(Dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(Dialog->acceptMode(), QFileDialog::AcceptOpen);
    QVERIFY(Dialog->isSizeGripEnabled());

    // The answer is scripted before the click that opens the dialog. Comparing the whole list
    // afterwards also proves that it opened exactly once.
    Window.AnswerDialogWithCancel();
    Window.Click("SBRondFile");
    // With no D:\Temp on this machine the dialog opens in the home folder, on "test" and its suffix.
    QCOMPARE(Window.DialogOpenedOn, QStringList{QDir::home().filePath(QStringLiteral("test.txt"))});
  }

  void dialogOpensOnTheLastConfirmedFile() {
    TTempDir Folder;
    const QString Report = QString::fromStdString(Folder / "plan7.txt");
    WriteBytes(Report.toStdString(), "");
    TProbedWindow Window;
    Window.AnswerDialogWithFile(Report);
    Window.AnswerDialogWithCancel();
    Window.AnswerDialogWithCancel();
    for (int Pick = 0; Pick < 3; ++Pick)
      Window.Click("SBRondFile");
    // The first opening is dropped because no file was confirmed before it. The second shows that
    // the confirmed file is remembered, the third that the cancel in between didn't change it.
    QCOMPARE(Window.DialogOpenedOn.mid(1), (QStringList{Report, Report}));
    QCOMPARE(Window.ScriptMisses, 0);
  }

  void localeChangeReadsTheDecimalSeparatorAgain() {
    TProbedWindow Window;
    // A marker that differs from the usual separators makes the re-read visible; had the old value
    // been left in place, the comparison could pass with nothing done.
    Window.Form().DecimalSeparator = '#';
    QEvent LocaleChange(QEvent::LocaleChange);
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack
    // and the result can be checked on the next line.
    QApplication::sendEvent(&Window, &LocaleChange);
    QCOMPARE(Window.Form().DecimalSeparator, DecimalSeparatorFromEnvironment());
  }
};

// This creates the QApplication that widgets need before the tests run. The .moc include below it
// is required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TWindowLayoutTest)
#include "WindowLayoutTest.moc"
