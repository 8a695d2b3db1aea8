// The window's byte texts and Qt's strings: Windows-1252 for the files' texts, UTF-8 for file names.
#include "app/QtText.h"

#include <QList>

#include "form/WindowOps.h"
#include "survey/CodePage1252.h"

// The header boxes' and memo's texts cross byte by byte here and in FromQt; the memo pair wraps
// these two with line-break handling, while paths bypass them as UTF-8.
QString ToQt(std::string_view Bytes) {
  QString Text;
  Text.reserve(static_cast<qsizetype>(Bytes.size()));
  for (const char Byte : Bytes)
    Text += QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(Byte))));
  return Text;
}

std::string FromQt(const QString& Text) {
  std::string Bytes;
  Bytes.reserve(static_cast<std::size_t>(Text.size()));
  // Going through UCS-4 joins surrogate pairs, so an emoji costs one '?' and not two.
  for (const char32_t Character : Text.toUcs4())
    Bytes += static_cast<char>(UnicodeToWindows1252(Character).value_or('?'));
  return Bytes;
}

std::optional<QString> FirstOutsideCodePage(const QString& Text) {
  for (const char32_t Character : Text.toUcs4())
    if (!UnicodeToWindows1252(Character))
      return QString::fromUcs4(&Character, 1);
  return std::nullopt;
}

QString PathToQt(std::string_view Bytes) {
  return QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

std::string PathFromQt(const QString& Text) { return Text.toUtf8().toStdString(); }

// Normalising first turns a lone CR or LF into CR LF too, so the single replacement catches every
// break.
QString MemoToQt(std::string_view Bytes) {
  return ToQt(NormaliseLineBreaks(Bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string MemoFromQt(const QString& Text) {
  QString Plain = Text;
  // Must precede FromQt: U+2029 and U+2028 have no Windows-1252 byte and would end up as '?'.
  Plain.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return NormaliseLineBreaks(FromQt(Plain));
}
