// Where the window's byte texts meet Qt's strings. The header boxes, the memo and the designed texts
// hold the files' code page, Windows-1252, one byte a character; the two path boxes hold file names
// in the file system's encoding, UTF-8.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

QString ToQt(std::string_view Bytes);
// Characters Windows-1252 cannot hold (only the user can type them) come back as '?': the window
// refuses to convert such a text before it gets here (FirstOutsideCodePage).
std::string FromQt(const QString& Text);
// The first character of Text that Windows-1252 cannot hold; nothing when every one fits.
std::optional<QString> FirstOutsideCodePage(const QString& Text);

// A file name's bytes for its path box, and back.
QString PathToQt(std::string_view Bytes);
std::string PathFromQt(const QString& Text);

// The memo's text for Qt: every line break (CR, LF or CR LF) as one '\n'.
QString MemoToQt(std::string_view Bytes);
// The memo's text from Qt's raw document text: every break, whether '\n', '\r', a paragraph or a
// line separator, as one CR LF.
std::string MemoFromQt(const QString& Text);
