// The window program: the application with its title, the one main window, the event loop. The
// program ends when the window closes.
#include "app/Gyrel.h"
#include "app/QtText.h"
#include "survey/os/Os.h"

#include <csignal>
#include <iostream>

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
  // A file-size limit must end a write with the error box, not kill the window mid-way.
  std::signal(SIGXFSZ, SIG_IGN);
  // Without a display Qt aborts with a message of its own; say what to do instead.
  if (!OsHasDisplay()) {
    std::cerr << "kestovar: the window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "Run it on a virtual display with xvfb-run -a kestovar (bash scripts/install-deps.sh xvfb xauth), "
                 "or convert from the shell with kestovar-convert.\n";
    return 1;
  }
  QApplication Application(argc, argv);
  QApplication::setApplicationDisplayName(ToQt(MainWindow.Caption));
  // The window's designed positions assume classic metrics: group titles on the frame line.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  TFMain FMain;
  FMain.show();
  // "kestovar REPORT.txt", as a file manager's Open With runs it: the report taken as if picked.
  const QStringList Arguments = QApplication::arguments();
  if (Arguments.size() > 1)
    FMain.TakeReport(Arguments.at(1).toStdString());
  return QApplication::exec();
}
