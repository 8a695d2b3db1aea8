// Watching the file and its folder: a file replaced by a rename drops out of a file watch, and the
// folder's change brings it back in.
#include "map/window/MapWatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "map/window/MapReload.h"
#include "map/window/MapWindow.h"

namespace {

// A writer may need a moment to finish the file; changes within it are read once.
constexpr int SettleMilliseconds = 150;

}  // namespace

void WatchMapFile(TMapWindow& Window, const std::string& Path, const TBatchOptions& Reading) {
  auto* Watcher = new QFileSystemWatcher(&Window);
  auto* Settle = new QTimer(&Window);
  Settle->setSingleShot(true);
  Settle->setInterval(SettleMilliseconds);
  const QString File = QString::fromLocal8Bit(Path.c_str());
  const auto Watch = [Watcher, File] {
    if (!Watcher->files().contains(File) && QFileInfo::exists(File))
      Watcher->addPath(File);
  };
  Watcher->addPath(QFileInfo(File).absolutePath());
  Watch();

  QObject::connect(Watcher, &QFileSystemWatcher::fileChanged, Settle, qOverload<>(&QTimer::start));
  QObject::connect(Watcher, &QFileSystemWatcher::directoryChanged, Settle, qOverload<>(&QTimer::start));
  QObject::connect(Settle, &QTimer::timeout, &Window, [&Window, Path, Reading, Watch] {
    Watch();
    const TMapView& View = Window.MapView();
    Window.TakeReload(ReloadMap(Path, View.Blank() ? nullptr : &View.Map(), Reading));
  });
}
