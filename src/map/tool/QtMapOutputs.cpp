// kestovar-map built with Qt: the map window.
#include "map/tool/MapOutputs.h"

#include <QApplication>

#include "map/window/MapWatcher.h"
#include "map/window/MapWindow.h"

int ShowMapWindow(TWindowSource Source, TView First, const std::string& Path, std::optional<TMapSize> Size, bool Watch,
                  const std::optional<std::string>& DecimalSeparator, int argc, char** argv) {
  QApplication Application(argc, argv);
  TMapWindow Window(std::move(Source), QString::fromLocal8Bit(Path.c_str()) + QStringLiteral(" - kestovar-map"),
                    First);
  if (Size)
    Window.resize(Size->Width, Size->Height);
  if (Watch)
    WatchMapFile(Window, Path, DecimalSeparator);
  Window.show();
  return Application.exec();
}
