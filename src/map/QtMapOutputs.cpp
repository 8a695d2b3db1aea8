// kestovar-map built with Qt: PNG and PDF drawn by Qt's painter, SVG and DXF by the map's own,
// and the map window.
#include "map/MapOutputs.h"

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <iostream>
#include <memory>

#include "map/MapDrawing.h"
#include "map/MapWatcher.h"
#include "map/MapWindow.h"
#include "map/QtPainter.h"

namespace {

// PDF pages are drawn at this many dots per inch; their size stays in points.
constexpr int PdfResolution = 600;

std::string Png(const TCirMap& Map, TMapSize Size) {
  QImage Image(Size.Width, Size.Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    TQtPainter Drawer(Painter, QRectF(0, 0, Size.Width, Size.Height));
    DrawMap(Map, Drawer);
  }
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes.toStdString();
}

std::string Pdf(const TCirMap& Map, TMapSize Size) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter Writer(&Buffer);
    Writer.setPageSize(QPageSize(QSizeF(Size.Width, Size.Height), QPageSize::Point));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(PdfResolution);
    Writer.setTitle(QString::fromLatin1(Map.Header.Well.data(), static_cast<qsizetype>(Map.Header.Well.size())));
    Writer.setCreator(QStringLiteral("kestovar-map"));
    QPainter Painter(&Writer);
    TQtPainter Drawer(Painter, QRectF(0, 0, Writer.width(), Writer.height()));
    DrawMap(Map, Drawer);
  }
  return Bytes.toStdString();
}

void KeepSeriousQtMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg)
    std::cerr << Message.toLocal8Bit().constData() << "\n";
}

// What drawing PNG and PDF files needs in a program without a window: a QGuiApplication on the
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

std::string RenderMap(const TCirMap& Map, TMapFormat Format, TMapSize Size) {
  if (!NeedsQt(Format))
    return RenderMapWithoutQt(Map, Format, Size);
  // Files are drawn without a screen, whether or not there is one.
  const TFileDrawing Drawing;
  return Format == TMapFormat::Png ? Png(Map, Size) : Pdf(Map, Size);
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
