// The Qt map window's own side of opening files: a file dragged over it shows Qt's "no" pointer
// unless it is one report or CIR file; dropped, or picked after Ctrl+O, it is shown, named in the
// title and listed first in File > Recent files, its full path the entry's tooltip; a file that
// cannot be read is told in a box and changes nothing; F5 reads the file again; Clear list.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <sstream>

#include "map/files/MapSource.h"
#include "map/window/MapWindow.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"

namespace {

TWindowSource Loaded(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Map = LoadMap(Path, Messages);
  return {std::move(*Map), {}};
}

// Drags Paths over the window and drops them, as a file manager does: whether the drag was taken.
bool DragAndDrop(QWidget& Window, const std::vector<std::string>& Paths) {
  QMimeData Files;
  QList<QUrl> Urls;
  for (const std::string& Path : Paths)
    Urls << QUrl::fromLocalFile(QString::fromStdString(Path));
  Files.setUrls(Urls);
  const QPoint At = Window.rect().center();
  QDragEnterEvent Enter(At, Qt::CopyAction, &Files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Window, &Enter);
  QDropEvent Drop(QPointF(At), Qt::CopyAction, &Files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Window, &Drop);
  return Enter.isAccepted();
}

QStringList Entries(const QMenu& Menu) {
  QStringList Texts;
  for (const QAction* Entry : Menu.actions())
    Texts << (Entry->isSeparator() ? QStringLiteral("-") : Entry->text());
  return Texts;
}

}  // namespace

class MapFilesWindowTest : public QObject {
  Q_OBJECT

private slots:
  void OpensADroppedOrPickedFileAndListsItInRecentFiles() {
    TTempDir Dir;
    const std::string First = Dir / "first.cir", Second = Dir / "second.cir";
    const std::string Bytes = ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");
    WriteBytes(First, Bytes);
    WriteBytes(Second, Bytes);
    WriteBytes(Dir / "notes.doc", "");
    TMemorySettings Settings;
    TMapWindow Window(Loaded(First), First);
    Window.Presenter().UseSettings(Settings, false);
    QStringList Boxes;
    Window.SetMessageBox([&Boxes](const QString& Text) { Boxes << Text; });
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));

    QVERIFY(!DragAndDrop(Window, {Dir / "notes.doc"}));
    QVERIFY(!DragAndDrop(Window, {First, Second}));
    QCOMPARE(Window.Presenter().Path(), First);
    QVERIFY(DragAndDrop(Window, {Second}));
    QCOMPARE(Window.Presenter().Path(), Second);
    QCOMPARE(Window.windowTitle(), QString::fromStdString(Second) + " - kestovar-map");
    QCOMPARE(Entries(Window.RecentMenu()),
             (QStringList{"&1 second.cir", "&2 first.cir", "-", "&Clear list"}));
    QCOMPARE(Window.RecentMenu().actions().front()->toolTip(), QString::fromStdString(Second));

    std::optional<TQtOpenQuestion> Asked;
    QString Answer = QString::fromStdString(Dir / "gone.cir");
    Window.SetOpenDialog([&](const TQtOpenQuestion& Question) {
      Asked = Question;
      return std::optional(Answer);
    });
    QTest::keyClick(&Window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(Asked);
    QCOMPARE(Asked->Folder, QString::fromStdString(Dir.Path()));
    QCOMPARE(Asked->Filters, (QStringList{"Reports (*.txt)", "CIR files (*.cir)", "All files (*)"}));
    QCOMPARE(Boxes.size(), 1);
    QVERIFY2(Boxes.front().contains("gone.cir"), qPrintable(Boxes.front()));
    QCOMPARE(Window.Presenter().Path(), Second);
    Answer = QString::fromStdString(First);
    QTest::keyClick(&Window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Window.Presenter().Path(), First);
    QCOMPARE(Entries(Window.RecentMenu()).front(), QStringLiteral("&1 first.cir"));

    // F5 reads the file again once it has stood still: one more well.
    WriteBytes(First, Bytes + Bytes.substr(Bytes.rfind("$Circle")));
    QTest::keyClick(&Window, Qt::Key_F5);
    QVERIFY(QTest::qWaitFor([&Window] { return Window.Presenter().Map().Wells.size() == 3; }, 20000));
    Window.RecentMenu().actions().back()->trigger();
    QCOMPARE(Entries(Window.RecentMenu()), QStringList{"&Clear list"});
  }
};

QTEST_MAIN(MapFilesWindowTest)
#include "MapFilesWindowTest.moc"
