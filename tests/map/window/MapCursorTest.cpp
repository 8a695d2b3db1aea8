// The Linux map window's hover and depth cursor under QtTest: the pointer over a station gives its
// readout in the status bar and outlines it, off every station the hint comes back; a click on the
// SF plot sets the cursor and a drag pans instead; Down, Page Down and Up step through the station
// depths, Ctrl+G asks for a depth, Escape clears it, Ctrl+Shift+C copies the readout; the window's
// picture is the drawing with the cursor, whose readout panel lists the wells in SF order, and so
// are the saves and the copy; --watch keeps the cursor.
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "map/files/MapFiles.h"
#include "map/files/MapSource.h"
#include "map/window/CopyAndPrint.h"
#include "map/window/MapWindow.h"
#include "paint/RasterPainter.h"
#include "support/TempDir.h"
#include "verdict/AtDepthTable.h"
#include "verdict/Readout.h"
#include "CursorCases.h"
#include "ViewChecks.h"

namespace {

// Waits bounded by this end as soon as their condition holds, so the ten seconds are spent only by
// a run that fails.
constexpr int WaitMilliseconds = 10000;

// Path must name a file LoadMap can read, because the result is dereferenced at once. What LoadMap
// writes to Messages is dropped with the stream.
TWindowSource Loaded(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Map = LoadMap(Path, Messages);
  return {std::move(Map->Map), std::move(Map->Scan), {}};
}

// The switch has no default, so a compiler that checks enum switches can point out a key added to
// TCursorKey. Key_unknown is returned only for a value outside the four cases.
Qt::Key KeyOf(TCursorKey Key) {
  switch (Key) {
  case TCursorKey::Down: return Qt::Key_Down;
  case TCursorKey::Up: return Qt::Key_Up;
  case TCursorKey::PageDown: return Qt::Key_PageDown;
  case TCursorKey::PageUp: return Qt::Key_PageUp;
  }
  return Qt::Key_unknown;
}

QString Status(const TMapWindow& Window) { return Window.statusBar()->currentMessage(); }

const QString ReportHint = QString::fromUtf8(ReportWindowHint);

// The pointer moved to At without a button, as the system tells a window.
void Point(TMapView& View, QPointF At) {
  // With no button held the move counts as hovering, not as part of a drag. sendEvent delivers
  // before it returns and does not take ownership, so the event can live on the stack and the
  // caller can check the status bar on its next line.
  QMouseEvent Move(QEvent::MouseMove, At, View.mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&View, &Move);
}

// The pixel where View draws station Station of well Well.
QPointF PixelOf(TMapView& View, TView Shown, std::size_t Well, std::size_t Station) {
  const TScanStation& S = View.Presenter().Source().Scan->Wells[Well].Stations[Station];
  const bool OnMap = Shown == TView::Map;
  // The map places a station by X and Y, any other view by reference depth and distance. Without a
  // pixel the result is (-1, -1), which lies outside the view's rectangle, so a contains() check
  // on it fails.
  const std::optional<TPoint> At = View.Presenter().OnScreen().Pixel(View.Presenter().Zoom(), Shown, OnMap ? S.X : S.RefDepth,
                                                         OnMap ? S.Y : S.Distance);
  return At ? QPointF(At->X, At->Y) : QPointF(-1, -1);
}

// The picture the raster painter draws of View of Source at Size with the cursor at At.
QImage Expected(const TWindowSource& Source, TView View, QSize Size, std::optional<double> At) {
  // With At empty the picture is drawn without a cursor, which gives the counterpart for checking
  // that the cursor shows at all.
  const std::optional<TVerdict> Verdict = VerdictOf(Source, At);
  TRasterPainter Painter(Size.width(), Size.height());
  DrawViews(DrawingOf(Source, View, Verdict), Painter);
  // QImage only borrows the painter's pixels here. The conversion to another format makes a copy
  // of its own, so the returned image outlives Painter. RGB32 is also what Sharp() returns, so the
  // two can be compared with ==.
  return QImage(Painter.Pixels().data(), Painter.Width(), Painter.Height(), QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

// The first grab forces a paint without waiting for the window system, and its image is thrown
// away. Events then run until the presenter reports a sharp picture, and the second grab takes
// that one. On a timeout the image is null, which callers have to check before comparing.
QImage Sharp(TMapView& View) {
  View.grab();
  if (!QTest::qWaitFor([&View] { return View.Presenter().Sharp(); }, WaitMilliseconds))
    return {};
  return View.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// QtTest runs init() before each slot, so a slot starts from a freshly written report even after
// WatchingKeepsTheCursor has replaced it. The temporary directory belongs to the object and is
// shared by the slots, so other files written there stay until the end. Each slot builds its own
// window.
class MapCursorTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Dir_.isValid());
    Path_ = Dir_.filePath("r.txt").toStdString();
    // The stream is a temporary and closes at the end of the statement, so the whole report is on
    // disk before a test loads it.
    std::ofstream(Path_, std::ios::binary) << CursorReport();
  }

  void APointerOverAStationGivesItsReadoutAndOutlinesIt() {
    // The bare name is enough because this test never goes back to the file. The tests that save
    // or watch pass the full Path_.
    TMapWindow Window(Loaded(Path_), "r.txt");
    Window.resize(1000, 700);
    Window.show();
    TMapView& View = Window.MapView();
    const TScanWell& Stop = View.Presenter().Source().Scan->Wells[1];
    const QString Readout = QString::fromStdString(StationReadout(Stop, Stop.Stations[0], {}));
    // Both views run the same steps because each places the station by different values, and so at
    // a different pixel.
    for (const TView Shown : {TView::Map, TView::Ladder}) {
      Window.Tabs().setCurrentIndex(Shown == TView::Map ? 0 : 1);
      const QPointF At = PixelOf(View, Shown, 1, 0);
      QVERIFY(View.rect().contains(At.toPoint()));
      // Within reach, a few pixels off.
      Point(View, At + QPointF(3, -2));
      QCOMPARE(Status(Window), Readout);
      QVERIFY(View.Presenter().Hover().Target().has_value());
      QCOMPARE(View.Presenter().Hover().Target()->Well, std::size_t{1});
      QCOMPARE(View.Presenter().Hover().Target()->Item, std::size_t{0});
      // Off every station, the hint again.
      Point(View, At + QPointF(0, 40));
      QCOMPARE(Status(Window), ReportHint);
      QVERIFY(!View.Presenter().Hover().Target());
      // A zoom takes the station from under the pointer: it is told no more.
      Point(View, At + QPointF(3, -2));
      QVERIFY(View.Presenter().Hover().Target().has_value());
      // An angle delta of 120 is one notch of a common wheel. No pointer move follows it, so the
      // hover has to be dropped by the zoom itself.
      QWheelEvent Wheel(At, View.mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(&View, &Wheel);
      QVERIFY(!View.Presenter().Hover().Target());
      QCOMPARE(Status(Window), ReportHint);
    }
  }

  void AClickOnTheSfPlotSetsTheCursorAndADragPansInstead() {
    TMapWindow Window(Loaded(Path_), "r.txt");
    Window.resize(1000, 700);
    Window.show();
    Window.Tabs().setCurrentIndex(2);
    TMapView& View = Window.MapView();
    const TPixelRect Area = View.Presenter().OnScreen().Area();
    // Two thirds across the area and halfway down: an area from 60 to 960 gives x = (60 + 1920) /
    // 3 = 660. QTest clicks on whole pixels, hence the casts.
    const QPoint At(static_cast<int>((Area.Left + 2 * Area.Right) / 3), static_cast<int>((Area.Top + Area.Bottom) / 2));
    // The depth is taken at the rounded pixel, not at the exact two thirds, and before the drag
    // below changes the zoom. Otherwise it would differ from what the click sets.
    const double Depth = ClickedDepth(View.Presenter().OnScreen().Chart(View.Presenter().Zoom().Range)->DepthAt(At.x()));
    QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, At);
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, At);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(Depth));
    QCOMPARE(Status(Window), QString::fromStdString(AtDepthLine(*View.Presenter().Source().Scan, Depth, {})));

    const TDrawingZoom Before = View.Presenter().Zoom();
    // The drag starts on the clicked point and ends 60 pixels away, over another depth. An
    // unchanged cursor therefore shows that the release was not taken as a click.
    QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, At);
    QTest::mouseMove(&View, At + QPoint(60, 0));
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, At + QPoint(60, 0));
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(Depth));
    QVERIFY(!(View.Presenter().Zoom() == Before));
  }

  void KeysStepAskClearAndCopy() {
    TMapWindow Window(Loaded(Path_), "r.txt");
    Window.resize(1000, 700);
    Window.show();
    // Qt matches a window's shortcuts only while that window is active, so the keys below would be
    // lost without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    TMapView& View = Window.MapView();
    std::optional<QString> Typed = QString::fromUtf8(CommaDepth);
    // The asker stands in for a dialog, which would block the test. It reads Typed by reference,
    // so assigning Typed changes the next answer.
    Window.SetDepthAsker([&Typed] { return Typed; });
    QTest::keyClick(&Window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::nullopt);
    QCOMPARE(Status(Window), QString::fromUtf8(CommaDepthStatus));
    Typed = QStringLiteral("1000");
    QTest::keyClick(&Window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(1000.0));
    QCOMPARE(Status(Window), QString::fromUtf8(StatusAt1000));

    // Each step starts from the depth the one before it left, so the order of CursorSteps matters.
    // The table has to end at 1000, as the Down after it is expected to reach 1050.
    for (const TCursorStep& Step : CursorSteps) {
      QTest::keyClick(&Window, KeyOf(Step.Key));
      QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(Step.Depth));
    }
    // The keys are the view's after a click on a tab too.
    QTest::mouseClick(&Window.Tabs(), Qt::LeftButton, Qt::NoModifier, Window.Tabs().tabRect(1).center());
    QTest::keyClick(&Window.Tabs(), Qt::Key_Down);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(1050.0));

    QTest::keyClick(&Window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(AtDepthTable(*View.Presenter().Source().Scan, 1050, {}, {})));
    // Escape comes after the copy because the copy needs a cursor depth.
    QTest::keyClick(&Window, Qt::Key_Escape);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::nullopt);
    QCOMPARE(Status(Window), ReportHint);
  }

  void EveryViewShowsTheCursorWithTheReadoutPanelInSfOrder() {
    // A second load, apart from the window's own, so that the expected pictures do not come from
    // the window's data.
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), "r.txt");
    Window.resize(1000, 700);
    Window.show();
    TMapView& View = Window.MapView();
    View.Presenter().SetCursorDepth(1000);
    for (int Tab = 0; Tab < 4; ++Tab) {
      Window.Tabs().setCurrentIndex(Tab);
      const TView Shown = View.Presenter().Tabs().Shown();
      const QImage Picture = Sharp(View);
      QVERIFY(!Picture.isNull());
      // grab() yields device pixels while Expected() draws at View.size(), so the two match only
      // at a device pixel ratio of 1.
      QVERIFY(Picture == Expected(Source, Shown, View.size(), 1000));
      // This guards the check above: if the drawing ignored the cursor, both pictures would be
      // equal and the first comparison would prove nothing about it.
      QVERIFY(!(Picture == Expected(Source, Shown, View.size(), std::nullopt)));
      QCOMPARE(PanelOrderFault(Source, Shown), std::string());
    }
  }

  // What leaves the window carries the cursor as the window shows it: the view saved, every view
  // saved as one PDF, the view copied.
  void SavesAndCopiesCarryTheCursor() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), Path_, TView::Sf);
    Window.resize(1000, 700);
    Window.show();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    TMapView& View = Window.MapView();
    View.Presenter().SetCursorDepth(1050);
    const std::optional<TVerdict> Verdict = VerdictOf(Source, 1050);
    QString Saved;
    // Saved is read when the dialog is asked, so it must be set before each save key.
    Window.SetSaveDialog([&Saved](const TQtSaveQuestion& Question) { return TQtSaveAnswer{Saved, Question.Selected}; });
    Saved = Dir_.filePath("sf.svg");
    QTest::keyClick(&Window, Qt::Key_S, Qt::ControlModifier);
    // A saved file has the format's default size, not the window's 1000 x 700.
    QVERIFY(ReadBytes(Saved.toStdString()) ==
            RenderMap(DrawingOf(Source, TView::Sf, Verdict), TMapFormat::Svg, DefaultMapSize(TMapFormat::Svg)));
    Saved = Dir_.filePath("all.pdf");
    QTest::keyClick(&Window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ReadBytes(Saved.toStdString()) ==
            RenderMap(DrawingOf(Source, TView::All, Verdict), TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
    QTest::keyClick(&Window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* Data = QApplication::clipboard()->mimeData();
    QVERIFY(Data);
    // Unlike the saves, the copy follows the window: its zoom, its width and height and its device
    // pixel ratio.
    const TCopiedView Copied = CopyView(DrawingOf(Source, TView::Sf, Verdict, View.Presenter().Zoom()), View.width(),
                                        View.height(), View.devicePixelRatioF());
    QCOMPARE(Data->data(QStringLiteral("image/svg+xml")), QByteArray::fromStdString(Copied.Svg));
  }

  void WatchingKeepsTheCursor() {
    TMapWindow Window(Loaded(Path_), Path_);
    Window.resize(1000, 700);
    Window.show();
    Window.Presenter().Watch(TestSettleMilliseconds);
    TMapView& View = Window.MapView();
    // Watching blanks the window until its first settled read, and a blank window takes no cursor,
    // so the depth can be set only after this wait.
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Blank(), WaitMilliseconds);
    View.Presenter().SetCursorDepth(1050);
    std::ofstream(Path_ + ".new", std::ios::binary) << CursorReport("80.00");
    // The new report is written under another name and renamed over the old one in the same
    // directory, so the watch never meets a half-written file.
    std::filesystem::rename(Path_ + ".new", Path_);
    QTRY_COMPARE_WITH_TIMEOUT(View.Presenter().Source().Scan->Wells[0].Stations[0].Distance, 80.0, WaitMilliseconds);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(1050.0));
    // The cursor must also step through the depths of the report just read, from 1050 to 1100.
    View.Presenter().StepCursor(1);
    QCOMPARE(View.Presenter().Cursor().Depth(), std::optional(1100.0));
  }

  void ACirFileHasNoCursor() {
    const std::string Cir = Dir_.filePath("plan.cir").toStdString();
    std::ofstream(Cir, std::ios::binary) << std::ifstream(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir").rdbuf();
    TMapWindow Window(Loaded(Cir), "plan.cir");
    Window.show();
    // The hint is passed with its length, so the conversion does not depend on a terminating null.
    QCOMPARE(Status(Window), QString::fromUtf8(MapWindowHint.data(), static_cast<qsizetype>(MapWindowHint.size())));
    // The answer is a valid depth, so the refusal below can only come from the missing report.
    Window.SetDepthAsker([] { return std::optional(QStringLiteral("1000")); });
    Window.Presenter().Run(TMapCommand::AskDepth);
    QCOMPARE(Window.Presenter().Cursor().Depth(), std::nullopt);
    QCOMPARE(Status(Window), QString::fromUtf8(CursorWithoutReport));
  }

private:
  QTemporaryDir Dir_;
  std::string Path_;
};

QTEST_MAIN(MapCursorTest)
#include "MapCursorTest.moc"
