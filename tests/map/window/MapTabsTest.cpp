// The map window's tabs under QtTest: a report offers Map, Ladder, SF and Table, each tab shows its
// view's picture, each view keeps its own zoom, --watch redraws them, Ctrl+S saves the view shown;
// a CIR file shows the map alone.
#include <QAction>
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
#include "map/window/MapWatcher.h"
#include "map/window/MapWindow.h"
#include "paint/RasterPainter.h"

namespace {

constexpr int WaitMilliseconds = 10000;

std::string ReadAll(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  return Bytes.str();
}

// The example report, with its first offset well renamed to Name.
std::string Report(const std::string& Name = "ALPHA-1") {
  std::string Text = ReadAll(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
  for (std::size_t At = Text.find("ALPHA-1"); At != std::string::npos; At = Text.find("ALPHA-1", At + Name.size()))
    Text.replace(At, 7, Name);
  return Text;
}

TWindowSource Loaded(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Map = LoadMap(Path, Messages);
  return {std::move(Map->Map), std::move(Map->Scan), {}};
}

// The picture the raster painter draws of View of Source at Width x Height, fitted.
QImage Expected(const TWindowSource& Source, TView View, QSize Size) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  TRasterPainter Painter(Size.width(), Size.height());
  DrawViews({Source.Map, View, Verdict ? &*Verdict : nullptr}, Painter);
  return QImage(Painter.Pixels().data(), Painter.Width(), Painter.Height(), QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

// The sharp picture on screen.
QImage Sharp(TMapView& View) {
  View.grab();
  if (!QTest::qWaitFor([&View] { return View.Sharp(); }, WaitMilliseconds))
    return {};
  return View.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Replace(const std::string& Path, const std::string& Bytes) {
  std::ofstream(Path + ".new", std::ios::binary) << Bytes;
  std::filesystem::rename(Path + ".new", Path);
}

QString TabNames(const QTabBar& Tabs) {
  QStringList Names;
  for (int i = 0; i < Tabs.count(); ++i)
    Names << Tabs.tabText(i);
  return Names.join(' ');
}

}  // namespace

class MapTabsTest : public QObject {
  Q_OBJECT

private slots:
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
    const TView Views[] = {TView::Map, TView::Ladder, TView::Sf, TView::Table};
    for (int Tab : {2, 0, 3, 1}) {
      Window.Tabs().setCurrentIndex(Tab);
      QCOMPARE(View.Tabs().Shown(), Views[Tab]);
      QCOMPARE(Sharp(View), Expected(Source, Views[Tab], View.size()));
    }
  }

  void TheWindowOpensOnTheViewAskedAndACirFileHasNoTabs() {
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Sf);
    QCOMPARE(Window.Tabs().currentIndex(), 2);
    QCOMPARE(Window.MapView().Tabs().Shown(), TView::Sf);
    TMapWindow Cir({ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir")}, "two-wells.cir", TView::Sf);
    Cir.show();
    QCOMPARE(TabNames(Cir.Tabs()), QStringLiteral("Map"));
    QVERIFY(!Cir.Tabs().isVisible());
    QCOMPARE(Cir.MapView().Tabs().Shown(), TView::Map);
  }

  void EachViewKeepsItsZoomAndPan() {
    TMapWindow Window(Loaded(Path_), "np04.txt");
    Window.resize(900, 700);
    Window.show();
    TMapView& View = Window.MapView();
    QWheelEvent Wheel({300, 200}, {300, 200}, QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View, &Wheel);
    const QTransform MapZoom = View.View();
    QVERIFY(!MapZoom.isIdentity());
    Window.Tabs().setCurrentIndex(1);
    QVERIFY(View.View().isIdentity());
    QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, {400, 300});
    QTest::mouseMove(&View, {430, 280});
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, {430, 280});
    QCOMPARE(View.View(), QTransform::fromTranslate(30, -20));
    Window.Tabs().setCurrentIndex(0);
    QCOMPARE(View.View(), MapZoom);
    View.FitToWindow();
    Window.Tabs().setCurrentIndex(1);
    QCOMPARE(View.View(), QTransform::fromTranslate(30, -20));
  }

  void WatchRedrawsEveryViewAndFallsBackToTheMapForACirFile() {
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Table);
    Window.resize(900, 700);
    Window.show();
    WatchMapFile(Window, Path_, std::nullopt);
    TMapView& View = Window.MapView();
    const QImage Before = Sharp(View);

    Replace(Path_, Report("ZULU-99"));
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(View.Source().Scan->Wells[0].Name).left(7),
                              QStringLiteral("ZULU-99"), WaitMilliseconds);
    const TWindowSource After = Loaded(Path_);
    QCOMPARE(View.Tabs().Shown(), TView::Table);
    const QImage Table = Sharp(View);
    QVERIFY(Table != Before);
    QCOMPARE(Table, Expected(After, TView::Table, View.size()));
    Window.Tabs().setCurrentIndex(1);
    QCOMPARE(Sharp(View), Expected(After, TView::Ladder, View.size()));

    Replace(Path_, ReadAll(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
    QTRY_COMPARE_WITH_TIMEOUT(TabNames(Window.Tabs()), QStringLiteral("Map"), WaitMilliseconds);
    QCOMPARE(View.Tabs().Shown(), TView::Map);
    QVERIFY(!Window.Tabs().isVisible());
  }

  void CtrlSSavesTheViewShown() {
    const TWindowSource Source = Loaded(Path_);
    TMapWindow Window(Loaded(Path_), "np04.txt", TView::Ladder);
    QAction* Save = nullptr;
    for (QAction* Action : Window.findChildren<QAction*>())
      if (Action->shortcut() == QKeySequence::Save)
        Save = Action;
    QVERIFY(Save);
    const std::string Svg = Dir_.filePath("ladder.svg").toStdString();
    Window.SetSaveNamePicker([&Svg] { return QString::fromStdString(Svg); });
    Save->trigger();
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    QVERIFY(ReadAll(Svg) ==
            RenderMap({Source.Map, TView::Ladder, &*Verdict}, TMapFormat::Svg, DefaultMapSize(TMapFormat::Svg)));
    QCOMPARE(Window.statusBar()->currentMessage(), QStringLiteral("Saved ") + QString::fromStdString(Svg));
  }

private:
  QTemporaryDir Dir_;
  std::string Path_;
};

QTEST_MAIN(MapTabsTest)
#include "MapTabsTest.moc"
