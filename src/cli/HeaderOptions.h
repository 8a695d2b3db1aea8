// The header options of kestovar-convert, taken in the locale's character set and written in the
// code page of the files.
#pragma once

#include <optional>
#include <string>

#include "convert/BatchConvert.h"

struct THeaderOptionError {
  std::string Option;  // "--field"
  std::string Text;
};

// Turns every header option given into the files' code page in place. The first option holding a
// character that the code page cannot hold (or bytes that are no text of the locale) stops it: that
// option and why.
std::optional<THeaderOptionError> HeaderOptionsToCodePage(TBatchOptions& Options);
