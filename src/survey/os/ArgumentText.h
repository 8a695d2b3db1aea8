// Texts from the command line in the program's argument encoding, turned into the single-byte code
// page that reports, the window and the map use (Latin-1).
#pragma once

#include <string>
#include <string_view>

struct TLatin1Text {
  // The text in Latin-1, as far as it converted.
  std::string Bytes;
  // Empty when every character converted; else the first one that did not, as the argument gives it.
  std::string Failed;
  // True when Failed holds a byte that the argument encoding does not decode at all, rather than a
  // character outside Latin-1.
  bool Undecodable = false;
};

TLatin1Text ArgumentToLatin1(std::string_view Argument);
