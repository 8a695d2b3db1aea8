// kestovar-map built with Qt: the map window.
#include "map/tool/MapOutputs.h"

#include <QApplication>

#include "map/window/MapWatcher.h"
#include "map/window/MapWindow.h"

// Creates the application object first, since Qt widgets need one, then applies the options before
// the window is shown; the exit status is what the event loop returns.
int ShowMapWindow(TWindowSource Source, const TMapWindowOptions& Options, int argc, char** argv) {
  QApplication Application(argc, argv);
  TMapWindow Window(std::move(Source), Options.Path, Options.First);
  if (Options.Unread)
    Window.ShowUnread(*Options.Unread);
  if (Options.Size)
    Window.resize(Options.Size->Width, Options.Size->Height);
  if (Options.Watch)
    WatchMapFile(Window, Options.Path, Options.Reading);
  Window.show();
  return Application.exec();
}
