// kestovar-map built with Qt: PNG drawn by Qt's painter, SVG, PDF and DXF by the map's own, and
// the map window.
#include "map/MapOutputs.h"

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iostream>
#include <memory>

#include "map/MapDrawing.h"
#include "map/MapWatcher.h"
#include "map/MapWindow.h"
#include "map/QtPainter.h"

namespace {

std::string Png(const TDrawing& Drawing, TMapSize Size) {
  QImage Image(Size.Width, Size.Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    TQtPainter Drawer(Painter, QRectF(0, 0, Size.Width, Size.Height));
    DrawViews(Drawing, Drawer);
  }
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes.toStdString();
}

void KeepSeriousQtMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg)
    std::cerr << Message.toLocal8Bit().constData() << "\n";
}

// What drawing PNG files needs in a program without a window: a QGuiApplication on the
// offscreen platform (unless QT_QPA_PLATFORM names another), made only when the program has no
// application yet. Qt's notices below critical are dropped meanwhile, so that a command's stderr
// holds its own messages alone.
class TFileDrawing {
public:
  TFileDrawing() {
    qInstallMessageHandler(KeepSeriousQtMessages);
    if (QCoreApplication::instance())
      return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "kestovar";
    static char* Argv[] = {Name, nullptr};
    Application_ = std::make_unique<QGuiApplication>(Argc, Argv);
  }
  ~TFileDrawing() {
    Application_.reset();
    qInstallMessageHandler(nullptr);
  }
  TFileDrawing(const TFileDrawing&) = delete;
  TFileDrawing& operator=(const TFileDrawing&) = delete;

private:
  std::unique_ptr<QGuiApplication> Application_;
};

}  // namespace

std::string RenderMap(const TDrawing& Drawing, TMapFormat Format, TMapSize Size) {
  if (!NeedsQt(Format))
    return RenderMapWithoutQt(Drawing, Format, Size);
  // Files are drawn without a screen, whether or not there is one.
  const TFileDrawing OffScreen;
  return Png(Drawing, Size);
}

int ShowMapWindow(TCirMap Map, const std::string& Path, std::optional<TMapSize> Size, bool Watch, int argc,
                  char** argv) {
  QApplication Application(argc, argv);
  TMapWindow Window(std::move(Map), QString::fromLocal8Bit(Path.c_str()) + QStringLiteral(" - kestovar-map"));
  if (Size)
    Window.resize(Size->Width, Size->Height);
  if (Watch)
    WatchMapFile(Window, Path);
  Window.show();
  return Application.exec();
}
