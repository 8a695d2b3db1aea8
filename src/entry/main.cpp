// The window program: the application with its title, the one main window, the event loop. The
// program ends when the window closes.
#include "app/Gyrel.h"
#include "app/Latin1Text.h"

#include <csignal>

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
  // A file-size limit must end a write with the error box, not kill the window mid-way.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication Application(argc, argv);
  QApplication::setApplicationDisplayName(ToQt(MainWindow.Caption));
  // The window's designed positions assume classic metrics: group titles on the frame line.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  TFMain FMain;
  FMain.show();
  return QApplication::exec();
}
