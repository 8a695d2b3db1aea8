// Watching the file and its folder: a file replaced by a rename drops out of a file watch, and the
// folder's change brings it back in.
#include "map/MapWatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStatusBar>
#include <QTimer>
#include <sstream>

#include "map/MapSource.h"
#include "map/MapWindow.h"

namespace {

// A writer may need a moment to finish the file; changes within it are read once.
constexpr int SettleMilliseconds = 150;

// The last line of Text, the one that says why the file could not be read.
QString LastLine(const std::string& Text) {
  const QStringList Lines = QString::fromLocal8Bit(Text.c_str()).split('\n', Qt::SkipEmptyParts);
  return Lines.isEmpty() ? QString() : Lines.back();
}

}  // namespace

void WatchMapFile(TMapWindow& Window, const std::string& Path, const std::optional<std::string>& DecimalSeparator) {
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
  QObject::connect(Settle, &QTimer::timeout, &Window, [&Window, Path, DecimalSeparator, Watch] {
    Watch();
    std::ostringstream Messages;
    std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages, DecimalSeparator);
    // A report's separations may change where its map does not.
    if (Loaded && (Loaded->Scan || Loaded->Map != Window.MapView().Map()))
      Window.SetSource({std::move(Loaded->Map), std::move(Loaded->Scan), Window.MapView().Source().Levels});
    // Why the file could not be read, or what its conversion said (a report without wellpath).
    if (!Messages.str().empty())
      Window.statusBar()->showMessage(LastLine(Messages.str()));
    else
      Window.ShowHint();
  });
}
