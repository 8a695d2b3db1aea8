// kestovar-map --watch: the window follows its file when it is replaced by a rename, keeps the
// zoom, keeps the last good map with the error in the status bar while the file is a broken CIR
// file, and says so when a report without wellpath takes its place. Every wait is bounded.
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <string>

#include "cir/CirReader.h"
#include "map/window/MapWatcher.h"
#include "map/window/MapWindow.h"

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
    TMapWindow Window({ReadCirFile(Path)}, "plan.cir");
    Window.resize(800, 600);
    Window.show();
    WatchMapFile(Window, Path, std::nullopt);
    TMapView& View = Window.MapView();
    const TPixelRect Area = View.OnScreen().Area();
    const QPointF Middle((Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2);
    QWheelEvent Wheel(Middle, Middle, QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&View, &Wheel);
    const TDrawingZoom Zoomed = View.Zoom();
    QVERIFY(!Zoomed.Area.IsIdentity());

    Replace(Path, CirWith(2));
    QTRY_COMPARE_WITH_TIMEOUT(View.Map().Wells.size(), std::size_t{2}, WaitMilliseconds);
    QVERIFY(View.Zoom() == Zoomed);

    Replace(Path, "$SurvProg\r\n\r\njunk\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(Window.statusBar()->currentMessage(),
                              QString::fromStdString(Path + ":4: expected \"$Head\", found the end of the file."),
                              WaitMilliseconds);
    QCOMPARE(View.Map().Wells.size(), std::size_t{2});

    // A report saved with line feeds alone holds no wellpath the reader can see: the map empties
    // and the status bar says why.
    Replace(Path, "Wellpath: A\nSite: B\n");
    QTRY_COMPARE_WITH_TIMEOUT(Window.statusBar()->currentMessage(),
                              QString::fromStdString(Path +
                                                     ": No wellpath was found in the report, so the CIR file holds "
                                                     "no well. Its lines end in a line feed alone; save it with "
                                                     "CR LF line ends."),
                              WaitMilliseconds);
    QCOMPARE(View.Map().Wells.size(), std::size_t{0});

    // Once readable again, it is followed again, and the status bar has its hint back.
    Replace(Path, CirWith(3));
    QTRY_COMPARE_WITH_TIMEOUT(View.Map().Wells.size(), std::size_t{3}, WaitMilliseconds);
    QVERIFY(Window.statusBar()->currentMessage().startsWith("Wheel: zoom"));
  }
};

QTEST_MAIN(MapWatchTest)
#include "MapWatchTest.moc"
