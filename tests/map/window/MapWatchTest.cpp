// kestovar-map --watch: the window follows its file when it is replaced by a rename, keeps the
// zoom, keeps the last good map with the notice in the status bar while the file is a broken CIR
// file or a report without wellpath; while the file is gone every view says so across its picture,
// also when it is not there yet as the window opens. Every wait is bounded.
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cir/CirReader.h"
#include "map/files/MapSource.h"
#include "map/files/RasterPicture.h"
#include "map/window/MapWindow.h"
#include "ViewChecks.h"

namespace {

constexpr int WaitMilliseconds = 10000;

// A CIR file of Wells wells, each a short trace.
std::string CirWith(int Wells) {
  std::string Cir = "$SurvProg\r\n\r\n$Head\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\"\r\n\"20\",\"2\"\r\n\"\",\"\"\r\n";
  for (int i = 0; i < Wells; ++i)
    Cir += "$Circle\r\n0,\"All Circles\"\r\n$Well\r\n2,\"W" + std::to_string(i) + "\"\r\n" + std::to_string(i + 1) +
           ",0\r\n0," + std::to_string(i + 1) + "\r\n$Tics\r\n0\r\n";
  return Cir;
}

std::string ReadAll(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Bytes;
  Bytes << File.rdbuf();
  return Bytes.str();
}

// The sharp picture on screen.
QImage Sharp(TMapView& View) {
  View.grab();
  if (!QTest::qWaitFor([&View] { return View.Presenter().Sharp(); }, WaitMilliseconds))
    return {};
  return View.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The painter's picture of the view shown, from the row Top down.
QImage Expected(const TMapView& View, int Top) {
  const std::optional<TVerdict> Verdict = VerdictOf(View.Presenter().Source());
  const TPicture Picture =
      DrawPicture(DrawingOf(View.Presenter().Source(), View.Presenter().Tabs().Shown(), Verdict, View.Presenter().Zoom()), View.width(), View.height());
  return QImage(Picture.Pixels.data(), Picture.Width, Picture.Height, QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32)
      .copy(0, Top, Picture.Width, Picture.Height - Top);
}

// The notice as the view lays it across its top.
QImage Notice(const std::string& Text, int Width) {
  const TPicture Picture = NoticePicture(Text, Width, NoticeHeight);
  return QImage(Picture.Pixels.data(), Picture.Width, Picture.Height, QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

// Writes Bytes beside Path and renames the new file over it, as an exporting program does.
void Replace(const std::string& Path, const std::string& Bytes) {
  std::ofstream(Path + ".new", std::ios::binary) << Bytes;
  std::filesystem::rename(Path + ".new", Path);
}

}  // namespace

class MapWatchTest : public QObject {
  Q_OBJECT

private slots:
  void FollowsTheReplacedFileAndKeepsTheLastGoodMap() {
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const std::string Path = Dir.filePath("plan.cir").toStdString();
    std::ofstream(Path, std::ios::binary) << CirWith(1);
    TMapWindow Window({ReadCirFile(Path)}, Path);
    Window.resize(800, 600);
    Window.show();
    Window.Presenter().Watch(TestSettleMilliseconds);
    TMapView& View = Window.MapView();
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Blank(), WaitMilliseconds);
    const TPixelRect Area = View.Presenter().OnScreen().Area();
    const QPointF Middle((Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2);
    QWheelEvent Wheel(Middle, Middle, QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&View, &Wheel);
    const TDrawingZoom Zoomed = View.Presenter().Zoom();
    QVERIFY(!Zoomed.Area.IsIdentity());

    Replace(Path, CirWith(2));
    QTRY_COMPARE_WITH_TIMEOUT(View.Presenter().Map().Wells.size(), std::size_t{2}, WaitMilliseconds);
    QVERIFY(View.Presenter().Zoom() == Zoomed);

    // A broken file keeps the last good map, and the notice says why, in the status bar too.
    Replace(Path, "$SurvProg\r\n\r\njunk\r\n");
    const QRegularExpression Broken(
        "^Not current: " + QRegularExpression::escape(QString::fromStdString(Path)) +
        ":4: expected \"\\$Head\", found the end of the file\\. Shown: the map read at \\d\\d:\\d\\d:\\d\\d$");
    QTRY_VERIFY_WITH_TIMEOUT(Broken.match(Window.statusBar()->currentMessage()).hasMatch(), WaitMilliseconds);
    QCOMPARE(View.Presenter().Notice(), Window.statusBar()->currentMessage().toStdString());
    QCOMPARE(View.Presenter().Map().Wells.size(), std::size_t{2});

    // A report saved with line feeds alone holds no wellpath the reader can see: after a good map,
    // that map stays, and the notice says so.
    Replace(Path, "Wellpath: A\nSite: B\n");
    const QRegularExpression Empty("^Not current: " + QRegularExpression::escape(QString::fromStdString(Path)) +
                                   " holds no wellpath\\. Shown: the map read at \\d\\d:\\d\\d:\\d\\d$");
    QTRY_VERIFY_WITH_TIMEOUT(Empty.match(Window.statusBar()->currentMessage()).hasMatch(), WaitMilliseconds);
    QCOMPARE(View.Presenter().Map().Wells.size(), std::size_t{2});

    // Once readable again, it is followed again, and the status bar has its hint back.
    Replace(Path, CirWith(3));
    QTRY_COMPARE_WITH_TIMEOUT(View.Presenter().Map().Wells.size(), std::size_t{3}, WaitMilliseconds);
    QVERIFY(Window.statusBar()->currentMessage().startsWith("Wheel: zoom"));
  }

  // The views say across their pictures that the file is gone, with the time the map shown was
  // read, on every tab; the notice goes once the file is read again.
  void AMissingFileIsNoticedOnEveryViewUntilItComesBack() {
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const std::string Path = Dir.filePath("watch.txt").toStdString();
    const std::string Report = ReadAll(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
    std::ofstream(Path, std::ios::binary) << Report;
    std::ostringstream Messages;
    TLoadedMap Loaded = LoadMap(Path, Messages).value();
    TMapWindow Window({std::move(Loaded), {}}, Path);
    Window.resize(800, 600);
    Window.show();
    Window.Presenter().Watch(TestSettleMilliseconds);
    TMapView& View = Window.MapView();
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Blank(), WaitMilliseconds);
    QVERIFY(View.Presenter().Notice().empty());
    const QImage Current = Sharp(View);

    std::filesystem::remove(Path);
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Notice().empty(), WaitMilliseconds);
    const QRegularExpression Stale("Not current: " + QRegularExpression::escape(QString::fromStdString(Path)) +
                                   ": File not found\\. Shown: the map read at \\d\\d:\\d\\d:\\d\\d");
    QVERIFY2(Stale.match(QString::fromStdString(View.Presenter().Notice())).hasMatch(), View.Presenter().Notice().c_str());
    QCOMPARE(Window.statusBar()->currentMessage().toStdString(), View.Presenter().Notice());
    for (int Tab : {0, 2, 3}) {
      Window.Tabs().setCurrentIndex(Tab);
      const QImage Shown = Sharp(View);
      QCOMPARE(Shown.copy(0, NoticeHeight, Shown.width(), Shown.height() - NoticeHeight),
               Expected(View, NoticeHeight));
      QCOMPARE(Shown.copy(0, 0, Shown.width(), NoticeHeight), Notice(View.Presenter().Notice(), Shown.width()));
    }

    std::ofstream(Path, std::ios::binary) << Report;
    QTRY_VERIFY_WITH_TIMEOUT(View.Presenter().Notice().empty(), WaitMilliseconds);
    Window.Tabs().setCurrentIndex(0);
    QCOMPARE(Sharp(View), Current);
    QVERIFY(!Window.statusBar()->currentMessage().contains("File not found"));
  }

  // A file that is not there when the window opens: the window says so across an empty view, and
  // shows the file on the view asked for once it is written.
  void AFileNotThereYetOpensTheWindowWithItsNotice() {
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const std::string Path = Dir.filePath("watch.txt").toStdString();
    TMapWindow Window({TCirMap{}}, Path, TView::Sf);
    Window.Presenter().ShowUnread(Path + ": File not found.");
    Window.resize(800, 600);
    Window.show();
    Window.Presenter().Watch(TestSettleMilliseconds);
    TMapView& View = Window.MapView();
    QVERIFY(View.Presenter().Blank());
    QCOMPARE(View.Presenter().Notice(),
             "Not current: " + Path + ": File not found. Nothing shown: the file has not been read yet.");
    const QImage Empty = View.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Empty.copy(0, 0, Empty.width(), NoticeHeight), Notice(View.Presenter().Notice(), Empty.width()));
    QVERIFY(Empty.copy(0, NoticeHeight, Empty.width(), Empty.height() - NoticeHeight).allGray());

    Replace(Path, ReadAll(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(!View.Presenter().Blank(), WaitMilliseconds);
    QVERIFY(View.Presenter().Notice().empty());
    QCOMPARE(View.Presenter().Tabs().Shown(), TView::Sf);
    QCOMPARE(Window.Tabs().currentIndex(), 2);
    QCOMPARE(Sharp(View), Expected(View, 0));
  }
};

QTEST_MAIN(MapWatchTest)
#include "MapWatchTest.moc"
