// A fresh window: every control at its place with its text, defaults and enabled state, the focus
// order, the status bar, the open-file dialog's settings and the decimal separator.
#include "ProbedWindow.h"
#include "app/QtText.h"
#include "form/ControlTable.h"
#include "survey/os/Os.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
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
  // A group box, a combo box and a plain text edit have no property named "text", so the general
  // read at the end would give an empty string for them. Labels, line edits and buttons do have
  // it.
  if (auto* Group = qobject_cast<const QGroupBox*>(Widget))
    return Group->title();
  if (auto* Combo = qobject_cast<const QComboBox*>(Widget))
    return Combo->currentText();
  if (auto* Memo = qobject_cast<const QPlainTextEdit*>(Widget))
    return Memo->toPlainText();
  return Widget->property("text").toString();
}

}  // namespace

class TWindowLayoutTest : public QObject {
  Q_OBJECT

private slots:
  // Every row of the control table, read back from the live control.
  void controlSitsAtItsPlace_data() {
    // The row's tag carries the control's name, so the columns hold just what is compared. The
    // test looks the live control up by that tag.
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Geometry");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Enabled");
    for (const TControlSpec& Design : Controls()) {
      // A row without a parent belongs to the window's client area, whose widget has the object
      // name "Client".
      const QString Parent = Design.Parent.empty() ? QStringLiteral("Client") : ToQt(Design.Parent);
      // The memo shows its one empty line as Qt writes it.
      const QString Text = Design.Kind == TControlKind::Memo ? MemoToQt(Design.Text) : ToQt(Design.Text);
      const TBounds& B = Design.Bounds;
      QTest::newRow(std::string(Design.Name).c_str())
          << Parent << QRect(B.Left, B.Top, B.Width, B.Height) << Text << Design.Enabled;
    }
  }

  void controlSitsAtItsPlace() {
    QFETCH(QString, Parent);
    QFETCH(QRect, Geometry);
    QFETCH(QString, Text);
    QFETCH(bool, Enabled);
    TProbedWindow Window;
    // The search goes down through the group boxes too, so a nested control is found by name
    // alone. The parent check below then tells whether it sits in the right one.
    const auto* Control = Window.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(Control);
    QCOMPARE(Control->parentWidget()->objectName(), Parent);
    QCOMPARE(ShownText(Control), Text);
    QCOMPARE(Control->isEnabled(), Enabled);
    // Labels are held to their top left corner and height but may be wider: one designed 50 pixels
    // wide passes at 60 and fails at 49.
    if (qobject_cast<const QLabel*>(Control)) {
      // A label grows to its text in fonts wider than the designed one.
      QCOMPARE(Control->pos(), Geometry.topLeft());
      QCOMPARE(Control->height(), Geometry.height());
      QVERIFY(Control->width() >= Geometry.width());
      QVERIFY(Control->width() >= Control->sizeHint().width());
    } else {
      // Qt gives a widget's geometry relative to its parent, so the table's bounds are compared as
      // they stand, with no group box offset added.
      QCOMPARE(Control->geometry(), Geometry);
    }
  }

  // No label's text is cut off in the font the window found, and none reaches over another control.
  void labelShowsItsTextWhole_data() {
    QTest::addColumn<QString>("Text");
    for (const TControlSpec& Design : Controls())
      if (Design.Kind == TControlKind::Label)
        QTest::newRow(std::string(Design.Name).c_str()) << ToQt(Design.Text);
  }

  void labelShowsItsTextWhole() {
    QFETCH(QString, Text);
    TProbedWindow Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    const auto* Label = Window.findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(Label);
    // The text is measured with the label's own font and compared with the contents rectangle,
    // which leaves out frame and margins, so a label as wide as its text could still fail if it
    // had a margin.
    const int TextWidth = QFontMetrics(Label->font()).horizontalAdvance(Text);
    QVERIFY2(TextWidth <= Label->contentsRect().width(),
             qPrintable(QStringLiteral("%1 pixels of text in %2").arg(TextWidth).arg(Label->contentsRect().width())));
    // Siblings share their parent's coordinates, so their rectangles can be compared directly.
    // Touching is allowed: a label at 10 with width 50 covers pixels 10 to 59 and does not
    // intersect a control that starts at 60.
    for (const QWidget* Other : Label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(Other == Label || !Other->geometry().intersects(Label->geometry()), qPrintable(Other->objectName()));
  }

  void freshWindowShowsItsDefaults() {
    TProbedWindow Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCOMPARE(Window.windowTitle(), QStringLiteral("Kestovar"));
    QCOMPARE(Window.size(), QSize(MainWindow.ClientWidth, MainWindow.ClientHeight));
    // The status bar takes its height from the bottom of the designed client height, and the
    // central widget must fill exactly what is left above it.
    const int BarTop = MainWindow.ClientHeight - MainWindow.StatusBarHeight;
    QCOMPARE(Window.centralWidget()->geometry(), QRect(0, 0, MainWindow.ClientWidth, BarTop));
    QCOMPARE(Window.statusBar()->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(Window.statusBar()->geometry(), QRect(0, BarTop, MainWindow.ClientWidth, MainWindow.StatusBarHeight));
    QVERIFY(Window.windowIcon().availableSizes().contains(QSize(32, 32)));

    QCOMPARE(Window.Panel(0), QStringLiteral("Status: Idle"));
    QCOMPARE(Window.Panel(1), QString());
    QCOMPARE(Window.Panel(2), QStringLiteral("v0.9.2 Beta"));
    QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->width(), StatusPanels[0].Width);
    QCOMPARE(Window.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->width(), StatusPanels[1].Width);
    // The first two panels have fixed widths, while the last one may be wider than designed.
    QVERIFY(Window.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->width() >= StatusPanels[2].Width);

    QCOMPARE(Window.GetInputType(), InputTypeCompass);
    // The buttons come back in the order they were added to the group, so the index stands both
    // for the caption and for the place that RadioItemBounds computes.
    const auto Items = Window.findChild<QGroupBox*>(QStringLiteral("RGInputType"))->findChildren<QRadioButton*>();
    QCOMPARE(Items.size(), 2);
    QCOMPARE(Items[0]->text(), QStringLiteral("Compass"));
    QCOMPARE(Items[1]->text(), QStringLiteral("Trellan"));
    for (int i = 0; i < 2; ++i) {
      const TBounds B = RadioItemBounds(ControlSpec("RGInputType"), i);
      QCOMPARE(Items[i]->geometry(), QRect(B.Left, B.Top, B.Width, B.Height));
    }
    QVERIFY(!Window.findChild<QCheckBox*>(QStringLiteral("CBDesignCadYes"))->isChecked());
    // The memo's single empty line reads back as one CR LF, not as an empty string.
    QCOMPARE(Window.GetSurveyProgram(), std::string("\r\n"));
  }

  // Each row's tag is the combo box's object name, and the items are expected in exactly this
  // order.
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
    // With index -1 no item is chosen, so the text in the field is free text. That needs an
    // editable combo box, as one that is not editable shows the current item.
    QCOMPARE(Combo->currentIndex(), -1);
    QVERIFY(Combo->isEditable());
  }

  void memoIsMonospacedWithoutWrapOrScrollBars() {
    TProbedWindow Window;
    const auto* Memo = Window.findChild<QPlainTextEdit*>(QStringLiteral("MSurveyProgram"));
    // QFontInfo describes the font really found on the machine, whereas QFont would just repeat
    // what was asked for. A missing font replaced by a proportional one therefore fails here.
    QVERIFY(QFontInfo(Memo->font()).fixedPitch());
    QCOMPARE(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void tabVisitsTheHeaderInItsOwnOrder() {
    TProbedWindow Window;
    Window.show();
    // QApplication::focusWidget gives null while no window of the program is active, and the lines
    // below use its result without a check.
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    Window.Edit("eRondFile")->setFocus();
    QStringList Visited{QApplication::focusWidget()->objectName()};
    // Twelve Tabs after the starting box give thirteen names. The last must be eRondFile again,
    // which shows that the order closes into a ring.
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

    // The answer must be queued before the click, because the dialog is run and answered while the
    // click is handled.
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
    // Three answers for three clicks: the first confirms the report, the next two cancel. The
    // second opening shows that the confirmed file is remembered, the third that a cancel does not
    // forget it.
    Window.AnswerDialogWithFile(Report);
    Window.AnswerDialogWithCancel();
    Window.AnswerDialogWithCancel();
    for (int Pick = 0; Pick < 3; ++Pick)
      Window.Click("SBRondFile");
    // The first opening came before any file was confirmed, so it is skipped. A miss count of 0
    // shows that the script answered all three dialogs.
    QCOMPARE(Window.DialogOpenedOn.mid(1), (QStringList{Report, Report}));
    QCOMPARE(Window.ScriptMisses, 0);
  }

  void localeChangeReadsTheDecimalSeparatorAgain() {
    TProbedWindow Window;
    // The '#' is a marker: if the window ignored the event, it would still be there and the
    // comparison would fail.
    Window.Form().DecimalSeparator = '#';
    QEvent LocaleChange(QEvent::LocaleChange);
    // sendEvent delivers the event before it returns, so the separator can be checked at once
    // without running the event loop.
    QApplication::sendEvent(&Window, &LocaleChange);
    QCOMPARE(Window.Form().DecimalSeparator, DecimalSeparatorFromEnvironment());
  }
};

QTEST_MAIN(TWindowLayoutTest)
#include "WindowLayoutTest.moc"
