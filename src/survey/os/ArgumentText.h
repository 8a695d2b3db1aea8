// Texts from the command line in the program's argument encoding, turned into the single-byte code
// page of the files' texts: Windows-1252 here, the ANSI code page on Windows (as the window and the
// report-writing software write them there); and texts of that code page (well names) turned into
// the UTF-8 the commands write.
#pragma once

#include <string>
#include <string_view>

struct TCodePageText {
  // The text in the code page, as far as it converted.
  std::string Bytes;
  // Empty when every character converted; else the first one that did not, as the argument gives it.
  std::string Failed;
  // True when Failed holds a byte that the argument encoding does not decode at all, rather than a
  // character outside the code page.
  bool Undecodable = false;
};

TCodePageText ArgumentToCodePage(std::string_view Argument);
// The code page's name for messages: "Windows-1252", or on Windows the ANSI code page's.
std::string FilesCodePageName();

// Bytes of the files' code page in UTF-8.
std::string CodePageToUtf8(std::string_view Bytes);
