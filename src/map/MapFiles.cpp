// The map drawn into each file format.
#include "map/MapFiles.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>
#include <iostream>

#include "map/DxfPainter.h"
#include "map/MapDrawing.h"
#include "map/QtPainter.h"
#include "map/SvgPainter.h"
#include "survey/TextFile.h"

namespace {

// PDF pages are drawn at this many dots per inch; their size stays in points.
constexpr int PdfResolution = 600;

// The inner block ends the painter before Image is saved, so the whole drawing has reached the
// pixels by then.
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
    // Painter ends before Writer at the close of this block, and only then is the PDF complete in
    // Bytes; read any earlier, it would be cut off.
    QPdfWriter Writer(&Buffer);
    Writer.setPageSize(QPageSize(QSizeF(Size.Width, Size.Height), QPageSize::Point));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(PdfResolution);
    Writer.setTitle(QString::fromLatin1(Map.Header.Well.data(), static_cast<qsizetype>(Map.Header.Well.size())));
    Writer.setCreator(QStringLiteral("kestovar-map"));
    QPainter Painter(&Writer);
    // The width and height are in dots and follow from the page size, margins and resolution, so
    // those are set first: 1191 points at 600 dots per inch give 1191 / 72 * 600 = 9925 dots.
    TQtPainter Drawer(Painter, QRectF(0, 0, Writer.width(), Writer.height()));
    DrawMap(Map, Drawer);
  }
  return Bytes.toStdString();
}

void KeepSeriousQtMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg)
    std::cerr << Message.toLocal8Bit().constData() << "\n";
}

}  // namespace

TMapSize DefaultMapSize(TMapFormat Format) { return Format == TMapFormat::Pdf ? TMapSize{1191, 842} : TMapSize{1600, 1000}; }

std::optional<TMapFormat> MapFormatOf(const std::string& Path) {
  // Only a dot in the last part of the path counts: in "maps.v2/plan" a slash follows the last
  // dot, so the path has no extension.
  const std::size_t Dot = Path.rfind('.');
  if (Dot == std::string::npos || Path.find('/', Dot) != std::string::npos)
    return std::nullopt;
  std::string Extension = Path.substr(Dot + 1);
  // Taken as unsigned char because tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(Extension.begin(), Extension.end(), Extension.begin(),
                 [](unsigned char Character) { return static_cast<char>(std::tolower(Character)); });
  if (Extension == "svg")
    return TMapFormat::Svg;
  if (Extension == "png")
    return TMapFormat::Png;
  if (Extension == "pdf")
    return TMapFormat::Pdf;
  if (Extension == "dxf")
    return TMapFormat::Dxf;
  return std::nullopt;
}

std::string RenderMap(const TCirMap& Map, TMapFormat Format, TMapSize Size) {
  switch (Format) {
  case TMapFormat::Svg: {
    TSvgPainter Painter(Size.Width, Size.Height);
    DrawMap(Map, Painter);
    return Painter.Document();
  }
  case TMapFormat::Dxf: {
    TDxfPainter Painter;
    DrawMap(Map, Painter);
    return Painter.Document();
  }
  case TMapFormat::Png:
    return Png(Map, Size);
  case TMapFormat::Pdf:
    return Pdf(Map, Size);
  }
  return {};
}

void SaveMap(const TCirMap& Map, const std::string& Path, TMapFormat Format, TMapSize Size) {
  // Drawn in full before the file is touched, so an exception while drawing leaves Path alone.
  const std::string Bytes = RenderMap(Map, Format, Size);
  TTextFile File;
  File.Assign(Path);
  File.Rewrite();
  File.Write(Bytes);
  File.Close();
  File.Commit();
}

TFileDrawing::TFileDrawing() {
  // Installed before the application is made, so that notices from its start-up are filtered too.
  qInstallMessageHandler(KeepSeriousQtMessages);
  if (QCoreApplication::instance())
    return;
  // QGuiApplication reads this variable while it is constructed, so it has to be set by then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps referring to the count and the arguments, so they must outlive it.
  static int Argc = 1;
  static char Name[] = "kestovar";
  static char* Argv[] = {Name, nullptr};
  Application_ = std::make_unique<QGuiApplication>(Argc, Argv);
}

TFileDrawing::~TFileDrawing() {
  // Taken down while the filter still holds, so that notices from the shutdown are filtered too.
  Application_.reset();
  qInstallMessageHandler(nullptr);
}
