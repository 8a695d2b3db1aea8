// Latin-1 crossings between the window's byte texts and Qt's strings.
#include "app/Latin1Text.h"

#include "form/WindowOps.h"

QString ToQt(std::string_view Bytes) {
  return QString::fromLatin1(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

std::string FromQt(const QString& Text) { return Text.toLatin1().toStdString(); }

QString MemoToQt(std::string_view Bytes) {
  return ToQt(NormaliseLineBreaks(Bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string MemoFromQt(const QString& Text) {
  QString Plain = Text;
  Plain.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return NormaliseLineBreaks(FromQt(Plain));
}
