// The input/output error table.
#include "survey/OsError.h"

#include "survey/os/Os.h"

EInOutError InOutErrorCode(int Code, const std::string& Path) {
  return EInOutError(Code, "I/O error " + std::to_string(Code), Path);
}

EInOutError InOutErrorFromSystem(int ErrorNumber, const std::string& Path) {
  const char* Message = OsFailureMessage(ErrorNumber, Path);
  // The fallback text, such as "I/O error 5" for 5, belongs to a temporary error that lives only
  // until this return expression ends.
  return EInOutError(ErrorNumber, Message != nullptr ? Message : InOutErrorCode(ErrorNumber).what(), Path,
                     OsHeldByAnotherProgram(ErrorNumber, Path));
}
