// Where the window's byte texts meet Qt's strings: one byte is one Latin-1 character, so every
// byte 0-255 goes into a control and comes back unchanged.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString ToQt(std::string_view Bytes);
// Characters beyond Latin-1 (only the user can type them) come back as '?'.
std::string FromQt(const QString& Text);

// The memo's text for Qt: every line break (CR, LF or CR LF) as one '\n'.
QString MemoToQt(std::string_view Bytes);
// The memo's text from Qt's raw document text: every break, whether '\n', '\r', a paragraph or a
// line separator, as one CR LF.
std::string MemoFromQt(const QString& Text);
