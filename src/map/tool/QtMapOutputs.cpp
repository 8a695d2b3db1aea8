// kestovar-map built with Qt: the map window.
#include "map/tool/MapOutputs.h"

#include <QApplication>

#include "map/window/MapWindow.h"
#include "map/window/QtSettingsStore.h"

int ShowMapWindow(TWindowSource Source, const TMapWindowOptions& Options, int argc, char** argv) {
  QApplication Application(argc, argv);
  TQtSettingsStore Settings(QStringLiteral("MapWindow"));
  TMapWindow Window(std::move(Source), Options.Path, Options.First, Options.Reading);
  if (Options.Unread)
    Window.Presenter().ShowUnread(*Options.Unread);
  // After the file's state: a file not read yet is no recent file.
  Window.Presenter().UseSettings(Settings, Options.ViewGiven);
  if (Options.Size)
    Window.SetMapSize(Options.Size->Width, Options.Size->Height);
  if (Options.Watch)
    Window.Presenter().Watch(Options.SettleMilliseconds);
  Window.ShowPlaced(Options.Size.has_value());
  return Application.exec();
}
