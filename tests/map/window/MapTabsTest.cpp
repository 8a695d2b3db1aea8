// The map window's tabs under QtTest: a report offers Map, Ladder, SF and Table, each tab shows its
// view's picture, each view keeps its own zoom, the wheel zooms a chart's data with its axes while
// every view's title block stays, --watch redraws them, Ctrl+S saves the view shown; a CIR file
// shows the map alone.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cir/CirReader.h"
#include "map/files/MapFiles.h"
#include "map/files/MapSource.h"
#include "map/window/CopyAndPrint.h"
#include "map/window/MapWindow.h"
#include "paint/RasterPainter.h"
#include "ViewChecks.h"

namespace {

// The upper limit for the waits on a sharp picture or a watched reload. Those waits end as soon as
// their condition holds, so the full ten seconds pass only in a failing run.
constexpr int WaitMilliseconds = 10000;

// Binary mode keeps the bytes exact, since callers compare them with rendered files byte for byte.
// A file that cannot be opened gives an empty string instead of an error, so the comparison after
// it is what fails.
std::string ReadAll(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  return Bytes.str();
}

// The example report, with its first offset well renamed to Name.
std::string Report(const std::string& Name = "ALPHA-1") {
  std::string Text = ReadAll(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
  // The search resumes behind the inserted name. With the default Name each match is replaced by
  // itself, and a search from At again would find the same place for ever. The 7 is the length of
  // "ALPHA-1"; a Name that is also 7 long, such as "ZULU-99", leaves the rest of the text at its
  // old offsets.
  for (std::size_t At = Text.find("ALPHA-1"); At != std::string::npos; At = Text.find("ALPHA-1", At + Name.size()))
    Text.replace(At, 7, Name);
  return Text;
}

// Path must name a file that LoadMap accepts, because the optional is dereferenced without a check
// and the messages are dropped. Each call loads afresh, so a test can hand one source to the
// window and keep another to work out what it expects.
TWindowSource Loaded(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Map = LoadMap(Path, Messages);
  return {std::move(*Map), {}};
}

// The picture the raster painter draws of View of Source at Width x Height, at Zoom.
QImage Expected(const TWindowSource& Source, TView View, QSize Size, const TDrawingZoom& Zoom = {}) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  TRasterPainter Painter(Size.width(), Size.height());
  DrawViews(DrawingOf(Source, View, Verdict, Zoom), Painter);
  // This QImage constructor only wraps the painter's buffer. The conversion makes the copy that
  // outlives Painter, and it gives the same format as Sharp, so that the two images can be
  // compared directly.
  return QImage(Painter.Pixels().data(), Painter.Width(), Painter.Height(), QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

// The sharp picture on screen.
QImage Sharp(TMapView& View) {
  // This grab renders the view at once, so the wait does not hang on the window system sending a
  // paint event. Its picture is thrown away, as it may come from before the sharp one. On a
  // timeout the result is a null image, which equals no real picture.
  View.grab();
  if (!QTest::qWaitFor([&View] { return View.Presenter().Sharp(); }, WaitMilliseconds))
    return {};
  return View.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The new bytes go to a side file in the same folder and are then renamed over Path, so a watcher
// never meets a half-written file. The temporary stream is closed at the end of its statement,
// before the rename.
void Replace(const std::string& Path, const std::string& Bytes) {
  std::ofstream(Path + ".new", std::ios::binary) << Bytes;
  std::filesystem::rename(Path + ".new", Path);
}

// Angle is in eighths of a degree, as Qt counts it: 120 is one notch of a common wheel, 240 is
// two. sendEvent returns after the view has handled the event, so a caller may read the new zoom
// on its next line.
void Wheel(TMapView& View, QPointF At, int Angle, Qt::KeyboardModifiers Keys = Qt::NoModifier) {
  QWheelEvent Event(At, At, QPoint(), QPoint(0, Angle), Qt::NoButton, Keys, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&View, &Event);
}

// Gives the first action whose shortcut is exactly Keys, or null if there is none. Actions without
// a key have to be found some other way, as the printing test does by text.
QAction* ActionOf(const QWidget& Window, const QKeySequence& Keys) {
  for (QAction* Action : Window.findChildren<QAction*>())
    if (Action->shortcut() == Keys)
      return Action;
  return nullptr;
}

// A field of poppler's pdfinfo on File: "Pages", "Page size".
QString PdfInfo(const QString& File, const QString& Field) {
  // If pdfinfo is missing or prints no such field, the result is an empty string and the caller's
  // comparison fails. The colon is part of the match, and the value is what follows it: for
  // "Pages:  4" the cut is at 5 + 1 and trimming leaves "4".
  QProcess Info;
  Info.start(QStringLiteral("pdfinfo"), {File});
  Info.waitForFinished(30000);
  for (const QString& Line : QString::fromUtf8(Info.readAllStandardOutput()).split('\n'))
    if (Line.startsWith(Field + ':'))
      return Line.mid(Field.size() + 1).trimmed();
  return {};
}

// One joined string lets a single comparison check the number of tabs, their names and their
// order.
QString TabNames(const QTabBar& Tabs) {
  QStringList Names;
  for (int i = 0; i < Tabs.count(); ++i)
    Names << Tabs.tabText(i);
  return Names.join(' ');
}

}  // namespace

// Qt Test runs all the slots on one object, so they share the folder and the path below. Most
// tests load the report twice: once for the window under test and once as a separate source from
// which the expected picture or file is drawn.
class MapTabsTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before each test function and each data row. It writes the report anew, which matters
  // because the watch test leaves a CIR file under the same path.
  void init() {
    QVERIFY(Dir_.isValid());
    Path_ = Dir_.filePath("np04.txt").toStdString();
    std::ofstream(Path_, std::ios::binary) << Report();
  }

  void EachTabShowsItsViewsPicture() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), "np04.txt");
    Window.resize(900, 700);
    Window.show();
    QCOMPARE(TabNames(Window.Tabs()), QStringLiteral("Map Ladder SF Table"));
    QVERIFY(Window.Tabs().isVisible());
    TMapView& View = Window.MapView();
    // Indexed by tab number, so the order must be that of the tab names checked above.
    const TView Views[] = {TView::Map, TView::Ladder, TView::Sf, TView::Table};
    // Neighbouring entries differ, so after the first step each one is a real change of tab;
    // setting the current index again would signal nothing.
    for (int Tab : {2, 0, 3, 1}) {
      Window.Tabs().setCurrentIndex(Tab);
      QCOMPARE(View.Presenter().Tabs().Shown(), Views[Tab]);
      QCOMPARE(Sharp(View), Expected(Source, Views[Tab], View.size()));
    }
  }

  void TheWindowOpensOnTheViewAskedAndACirFileHasNoTabs() {
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Sf);
    QCOMPARE(Window.Tabs().currentIndex(), 2);
    QCOMPARE(Window.Presenter().Tabs().Shown(), TView::Sf);
    // The source holds only a map, without a report's data. SF is asked for all the same, to show
    // that the window falls back to Map.
    TMapWindow Cir({ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir")}, "two-wells.cir", TView::Sf);
    // Without this the visibility check below would prove nothing, as a child of an unshown window
    // is never visible.
    Cir.show();
    QCOMPARE(TabNames(Cir.Tabs()), QStringLiteral("Map"));
    QVERIFY(!Cir.Tabs().isVisible());
    QCOMPARE(Cir.Presenter().Tabs().Shown(), TView::Map);
  }

  // The keys of the command table, wherever the focus is: the tab bar's own too.
  void CtrlTabAndCtrlShiftTabGoRoundTheTabs() {
    // Opening on the last tab makes both key presses cross the end: forward from 3 to 0, then back
    // from 0 to 3.
    TMapWindow Window(Loaded(Path_), Path_, TView::Table);
    Window.show();
    // Shortcuts fire only in the active window, so the keys must wait until it is active.
    Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    Window.Tabs().setFocus();
    QTest::keyClick(&Window, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Window.Tabs().currentIndex(), 0);
    QCOMPARE(Window.Presenter().Tabs().Shown(), TView::Map);
    // Qt reports Tab with Shift held as Key_Backtab, still with the Shift modifier, which is why
    // the menu text below reads Ctrl+Shift+Backtab.
    QTest::keyClick(&Window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Window.Tabs().currentIndex(), 3);
    QCOMPARE(Window.Presenter().Tabs().Shown(), TView::Table);
  }

  // One action a row, in its menu, with its key.
  void TheMenusOfferEveryCommandWithItsKey() {
    TMapWindow Window(Loaded(Path_), Path_);
    QStringList Menus;
    for (QAction* Menu : Window.menuBar()->actions()) {
      QStringList Items;
      // An item without a key keeps the joining space, hence "Recent &files ;" with a space before
      // the semicolon in the expected text. toString gives the portable spelling by default, so it
      // does not follow the platform or the language.
      for (QAction* Item : Menu->menu()->actions())
        Items << (Item->isSeparator() ? QStringLiteral("-") : Item->text() + ' ' + Item->shortcut().toString());
      Menus << Menu->text() + ": " + Items.join("; ");
    }
    QCOMPARE(Menus.join('\n'),
             QStringLiteral("&File: &Open... Ctrl+O; &Reload F5; Recent &files ; -; &Save view as... Ctrl+S; Save "
                            "&all views as PDF... Ctrl+Shift+S; -; Compare &with... ; -; &Print view... Ctrl+P; "
                            "Print all &views... ; -; &Close Ctrl+W\n"
                            "&Edit: &Copy view Ctrl+C; Copy &readout Ctrl+Shift+C\n"
                            "&View: &Fit to window F; &Next view Ctrl+Tab; &Previous view Ctrl+Shift+Backtab; -; "
                            "&Depth cursor... Ctrl+G; Next station depth Down; Previous station depth Up; Ten "
                            "station depths deeper PgDown; Ten station depths shallower PgUp; &Clear the depth "
                            "cursor Esc; -; Next rows of the table Shift+PgDown; Previous rows of the table "
                            "Shift+PgUp; -; &Rules \n"
                            "&Help: &User's guide F1; -; &About Kestovar "));
  }

  // --size is the map area's, as on Windows.
  void TheSizeAskedIsTheMapAreas() {
    TMapWindow Window(Loaded(Path_), Path_);
    Window.SetMapSize(640, 480);
    Window.show();
    // The size is read only after the window is exposed, when its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCOMPARE(Window.MapView().size(), QSize(640, 480));
  }

  void EachViewKeepsItsZoomAndPan() {
    TMapWindow Window(Loaded(Path_), "np04.txt");
    Window.resize(900, 700);
    Window.show();
    TMapView& View = Window.MapView();
    // The map's zoom shows in Zoom().Area, while the ladder's shows in Zoom().Range.Depth, so the
    // two halves of this test look at different fields.
    Wheel(View, {300, 200}, 240);
    const TDrawingZoom MapZoom = View.Presenter().Zoom();
    QVERIFY(!MapZoom.Area.IsIdentity());
    Window.Tabs().setCurrentIndex(1);
    // The ladder is still at the default zoom although the map has just been zoomed.
    QVERIFY(View.Presenter().Zoom() == TDrawingZoom{});
    // A drag alone, with no wheel step before it, is enough to give the ladder a depth range of
    // its own.
    QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, {400, 300});
    QTest::mouseMove(&View, {430, 280});
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, {430, 280});
    const TDrawingZoom Ladder = View.Presenter().Zoom();
    QVERIFY(Ladder.Range.Depth.has_value());
    Window.Tabs().setCurrentIndex(0);
    QVERIFY(View.Presenter().Zoom() == MapZoom);
    // Resets the view shown, here the map; the ladder must still have its dragged range
    // afterwards.
    View.Presenter().FitToWindow();
    Window.Tabs().setCurrentIndex(1);
    QVERIFY(View.Presenter().Zoom() == Ladder);
  }

  // The SF plot's axes show the values of the depths zoomed to, at the frame's edges; F brings back
  // the whole data's.
  void AWheelStepOverTheSfPlotZoomsItsAxesAndFRestoresThem() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Sf);
    Window.resize(900, 700);
    Window.show();
    TMapView& View = Window.MapView();
    const QSize Size = View.size();
    // Taken at the default zoom before the wheel turns, as the reference for both the change and
    // the return after F.
    const std::vector<TAxisLabel> Whole = AxisLabels(Source, TView::Sf, {}, Size.width(), Size.height());
    const TPixelRect Area = View.Presenter().OnScreen().Area();
    Wheel(View, {(Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2}, 120);
    QVERIFY(View.Presenter().Zoom().Range.Depth.has_value());
    const std::vector<TAxisLabel> Zoomed = AxisLabels(Source, TView::Sf, View.Presenter().Zoom(), Size.width(), Size.height());
    QVERIFY(Texts(Zoomed) != Texts(Whole));
    // Each label must lie within the view but not inside the plot's frame. The comparisons with
    // the frame are strict, so a label exactly on its edge passes.
    for (const TAxisLabel& Label : Zoomed) {
      QVERIFY2(Label.At.X >= 0 && Label.At.X <= Size.width() && Label.At.Y >= 0 && Label.At.Y <= Size.height(),
               Label.Text.c_str());
      QVERIFY2(!(Label.At.X > Area.Left && Label.At.X < Area.Right && Label.At.Y > Area.Top &&
                 Label.At.Y < Area.Bottom),
               Label.Text.c_str());
    }
    QCOMPARE(Sharp(View), Expected(Source, TView::Sf, Size, View.Presenter().Zoom()));
    Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    QTest::keyClick(&Window, Qt::Key_F);
    QVERIFY(View.Presenter().Zoom() == TDrawingZoom{});
    QVERIFY(Texts(AxisLabels(Source, TView::Sf, View.Presenter().Zoom(), Size.width(), Size.height())) == Texts(Whole));
  }

  // On every view the wheel and a drag change the drawing area alone.
  void TheTitleBlockStaysWhereItIsOnEveryView() {
    TMapWindow Window(Loaded(Path_), "np04.txt");
    Window.resize(900, 700);
    Window.show();
    TMapView& View = Window.MapView();
    for (int Tab = 0; Tab < 4; ++Tab) {
      Window.Tabs().setCurrentIndex(Tab);
      const QImage Before = Sharp(View);
      const TPixelRect Area = View.Presenter().OnScreen().Area();
      const QPointF Middle((Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2);
      Wheel(View, Middle, 240);
      QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, Middle.toPoint());
      QTest::mouseMove(&View, Middle.toPoint() + QPoint(25, 15));
      QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, Middle.toPoint() + QPoint(25, 15));
      const QImage After = Sharp(View);
      // Guards the comparison below: had the wheel and the drag changed nothing, an unchanged
      // title block would prove nothing.
      QVERIFY(After != Before);
      // From this column to the right edge, over the full height, lies the strip that must stay
      // pixel for pixel the same.
      const int Left = PanelLeft(View.Presenter().Source(), View.Presenter().Tabs().Shown(), View.width(), View.height());
      QCOMPARE(After.copy(Left, 0, View.width() - Left, View.height()),
               Before.copy(Left, 0, View.width() - Left, View.height()));
    }
  }

  void WatchRedrawsEveryViewAndFallsBackToTheMapForACirFile() {
    TMapWindow Window(Loaded(Path_), Path_, TView::Table);
    Window.resize(900, 700);
    Window.show();
    Window.Presenter().Watch(TestSettleMilliseconds);
    TMapView& View = Window.MapView();
    // The first picture has to be there before the file is replaced, so that Before is a picture
    // of the old report.
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Blank(), WaitMilliseconds);
    const QImage Before = Sharp(View);

    Replace(Path_, Report("ZULU-99"));
    // The wait runs the event loop, which lets the watcher notice the file and reload it. Only the
    // first 7 characters are compared, the length of the new name, so text after it does not
    // matter.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(View.Presenter().Source().Scan->Wells[0].Name).left(7),
                              QStringLiteral("ZULU-99"), WaitMilliseconds);
    // Loaded after the replacement, so the expected pictures come from the new report.
    const TWindowSource After = Loaded(Path_);
    QCOMPARE(View.Presenter().Tabs().Shown(), TView::Table);
    const QImage Table = Sharp(View);
    QVERIFY(Table != Before);
    QCOMPARE(Table, Expected(After, TView::Table, View.size()));
    Window.Tabs().setCurrentIndex(1);
    QCOMPARE(Sharp(View), Expected(After, TView::Ladder, View.size()));

    // The path still ends in .txt, so the fallback to one tab shows that the kind of file is told
    // by its content and not by its extension.
    Replace(Path_, ReadAll(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
    QTRY_COMPARE_WITH_TIMEOUT(TabNames(Window.Tabs()), QStringLiteral("Map"), WaitMilliseconds);
    QCOMPARE(View.Presenter().Tabs().Shown(), TView::Map);
    QVERIFY(!Window.Tabs().isVisible());
  }

  void CtrlSSavesTheViewShown() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Ladder);
    QAction* Save = ActionOf(Window, QKeySequence::Save);
    QVERIFY(Save);
    QCOMPARE(Save->text(), QStringLiteral("&Save view as..."));
    const std::string Svg = Dir_.filePath("ladder.svg").toStdString();
    Window.SetSaveDialog([&Svg](const TQtSaveQuestion&) { return TQtSaveAnswer{QString::fromStdString(Svg), {}}; });
    Save->trigger();
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    // The file is drawn at the format's default size and zoom, not at the window's size.
    QVERIFY(ReadAll(Svg) ==
            RenderMap(DrawingOf(Source, TView::Ladder, Verdict), TMapFormat::Svg, DefaultMapSize(TMapFormat::Svg)));
    QCOMPARE(Window.statusBar()->currentMessage(), QStringLiteral("Saved ") + QString::fromStdString(Svg));
  }

  // The dialog suggests the report's name and the view's in the report's folder, as PDF; a name
  // typed without an extension is saved in the type chosen.
  void TheSaveDialogSuggestsANameAndAddsTheChosenTypesExtension_data() {
    // Each row is one run of the test below. Format travels as an int, which QTest can store
    // without registering the enum, and is cast back there.
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Filter");
    QTest::addColumn<QString>("Saved");
    QTest::addColumn<int>("Format");
    QTest::newRow("png chosen") << "linmap" << "PNG picture (*.png)" << "linmap.png" << int(TMapFormat::Png);
    QTest::newRow("dxf chosen") << "linmap" << "DXF drawing (*.dxf)" << "linmap.dxf" << int(TMapFormat::Dxf);
    // A typed extension wins over the chosen filter: sf.svg with PNG selected is saved as SVG
    // under its own name.
    QTest::newRow("its own extension") << "sf.svg" << "PNG picture (*.png)" << "sf.svg" << int(TMapFormat::Svg);
    QTest::newRow("as suggested") << "np04-sf.pdf" << "PDF document (*.pdf)" << "np04-sf.pdf"
                                  << int(TMapFormat::Pdf);
  }
  void TheSaveDialogSuggestsANameAndAddsTheChosenTypesExtension() {
    QFETCH(QString, Typed);
    QFETCH(QString, Filter);
    QFETCH(QString, Saved);
    QFETCH(int, Format);
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), Path_, TView::Sf);
    // Stays empty if the dialog is never asked for, which the check after the trigger tells apart
    // from a wrong question.
    std::optional<TQtSaveQuestion> Asked;
    Window.SetSaveDialog([&](const TQtSaveQuestion& Question) {
      Asked = Question;
      return TQtSaveAnswer{Dir_.filePath(Typed), Filter};
    });
    ActionOf(Window, QKeySequence::Save)->trigger();
    QVERIFY(Asked);
    QCOMPARE(Asked->Title, QStringLiteral("Save view as"));
    QCOMPARE(Asked->Suggested, Dir_.filePath("np04-sf.pdf"));
    QCOMPARE(Asked->Filters.join(';'), QStringLiteral("PNG picture (*.png);SVG drawing (*.svg);PDF document (*.pdf);"
                                                      "DXF drawing (*.dxf)"));
    QCOMPARE(Asked->Selected, QStringLiteral("PDF document (*.pdf)"));
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    const TMapFormat As = static_cast<TMapFormat>(Format);
    QVERIFY(ReadAll(Dir_.filePath(Saved).toStdString()) ==
            RenderMap(DrawingOf(Source, TView::Sf, Verdict), As, DefaultMapSize(As)));
    QCOMPARE(Window.statusBar()->currentMessage(), "Saved " + Dir_.filePath(Saved));
  }

  void CtrlShiftSSavesEveryViewAsOnePdf() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), Path_, TView::Table);
    QAction* SaveAll = ActionOf(Window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY(SaveAll);
    std::optional<TQtSaveQuestion> Asked;
    Window.SetSaveDialog([&](const TQtSaveQuestion& Question) {
      Asked = Question;
      // The name has no extension, so the file is expected as every-view.pdf, from the one filter
      // offered.
      return TQtSaveAnswer{Dir_.filePath("every-view"), Question.Selected};
    });
    SaveAll->trigger();
    QVERIFY(Asked);
    QCOMPARE(Asked->Suggested, Dir_.filePath("np04-all.pdf"));
    QCOMPARE(Asked->Filters, QStringList{"PDF document (*.pdf)"});
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    QVERIFY(ReadAll(Dir_.filePath("every-view.pdf").toStdString()) ==
            RenderMap(DrawingOf(Source, TView::All, Verdict), TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
    // pdfinfo counts the pages independently of the renderer: one for each of the four views.
    QCOMPARE(PdfInfo(Dir_.filePath("every-view.pdf"), "Pages"), QStringLiteral("4"));
  }

  // The clipboard holds the view shown at its zoom: a picture of the view's device pixels and the
  // SVG of the same drawing.
  void CtrlCCopiesThePictureAndTheSvgOfTheViewShown() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), Path_, TView::Sf);
    Window.resize(900, 700);
    Window.show();
    TMapView& View = Window.MapView();
    const TPixelRect Area = View.Presenter().OnScreen().Area();
    // Zoomed first, so that a copy made at the default zoom would not match.
    Wheel(View, {(Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2}, 240);
    QAction* Copy = ActionOf(Window, QKeySequence::Copy);
    QVERIFY(Copy);
    Copy->trigger();
    // The clipboard owns this object, so it is only read here and not deleted.
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(Data && Data->hasImage());
    const QImage Image = qvariant_cast<QImage>(Data->imageData());
    const qreal Ratio = View.devicePixelRatioF();
    // The picture is in device pixels: at a ratio of 2, a view of 800 x 600 gives an image of 1600
    // x 1200.
    QCOMPARE(Image.size(), View.size() * Ratio);
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    const TDrawing Drawing = DrawingOf(Source, TView::Sf, Verdict, View.Presenter().Zoom());
    QCOMPARE(Image.convertToFormat(QImage::Format_RGB32), Expected(Source, TView::Sf, View.size(), View.Presenter().Zoom()));
    const TCopiedView Copied = CopyView(Drawing, View.width(), View.height(), Ratio);
    QCOMPARE(Data->data(QStringLiteral("image/svg+xml")), QByteArray::fromStdString(Copied.Svg));
  }

  // Qt's PDF printer stands for the printer the dialog gives: one page across, the view drawn at the
  // printer's resolution; every view one page each.
  void CtrlPPrintsTheViewOnOnePageAcross() {
    TMapWindow Window(Loaded(Path_), Path_, TView::Ladder);
    QAction* Print = ActionOf(Window, QKeySequence::Print);
    QVERIFY(Print);
    QString File = Dir_.filePath("view.pdf");
    // File is captured by reference, so giving it a new name later sends the second print to
    // another file without a new dialog. Returning true stands for accepting the dialog.
    Window.SetPrintDialog([&File](QPrinter& Printer) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(File);
      Printer.setResolution(150);
      return true;
    });
    Print->trigger();
    QCOMPARE(PdfInfo(File, "Pages"), QStringLiteral("1"));
    const QStringList Size = PdfInfo(File, "Page size").split(' ');
    // pdfinfo writes the size as "842 x 595 pts", so after the split entry 0 is the width and
    // entry 2 the height. Width above height means the page is landscape.
    QVERIFY2(Size.size() > 2 && Size[0].toDouble() > Size[2].toDouble(), qPrintable(Size.join(' ')));

    File = Dir_.filePath("every-view.pdf");
    // This command has no key, so it is looked up by its text, including the mnemonic's ampersand.
    QAction* PrintAll = nullptr;
    for (QAction* Action : Window.findChildren<QAction*>())
      if (Action->text() == "Print all &views...")
        PrintAll = Action;
    QVERIFY(PrintAll);
    PrintAll->trigger();
    QCOMPARE(PdfInfo(File, "Pages"), QStringLiteral("4"));
  }

private:
  // Lives as long as the test object and removes the folder with its files at the end, so files of
  // earlier tests are still there for later ones.
  QTemporaryDir Dir_;
  std::string Path_;
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MapTabsTest)
#include "MapTabsTest.moc"
