// Reads a CIR file back into the map model: the survey program, the header block and every well's
// circle, well-point and tic sections.
#pragma once

#include <string>
#include <string_view>

#include "cir/CirMap.h"
#include "survey/Errors.h"

// A CIR file that does not follow the layout. The message names the file, the line and what was
// expected there: "map.cir:14: expected 3 numbers, found 2".
class ECirFormatError : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

// Parses Bytes, the whole content of a CIR file; Name is what messages call the file. Lines end
// with CR LF, CR or LF. Numbers are written with the full stop and lie between -1e100 and 1e100. Raises ECirFormatError at the
// first line that breaks the layout; nothing is returned then.
TCirMap ParseCir(std::string_view Bytes, const std::string& Name);

// Reads the file at Path whole and parses it, naming it Path in messages. Raises EInOutError when
// the file cannot be read, ECirFormatError as ParseCir does.
TCirMap ReadCirFile(const std::string& Path);
