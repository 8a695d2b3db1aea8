// The input/output error table.
#include "survey/OsError.h"

#include "survey/os/Os.h"

EInOutError InOutErrorCode(int Code) { return EInOutError(Code, "I/O error " + std::to_string(Code)); }

EInOutError InOutErrorFromSystem(int ErrorNumber, const std::string& Path) {
  const char* Message = OsFailureMessage(ErrorNumber, Path);
  return Message != nullptr ? EInOutError(ErrorNumber, Message) : InOutErrorCode(ErrorNumber);
}
