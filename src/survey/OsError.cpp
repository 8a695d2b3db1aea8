// The input/output error table.
#include "survey/OsError.h"

#include "survey/os/Os.h"

// Both system entry points first settle a cause from the error number and path, then let WithCause
// join it to a message, with the numbered text made here as fallback.
EInOutError InOutErrorCode(int Code, const std::string& Path) {
  return EInOutError(Code, "I/O error " + std::to_string(Code), Path);
}

namespace {

EInOutError WithCause(int ErrorNumber, const std::string& Path, TFailureCause Cause) {
  const char* Message = OsFailureMessage(ErrorNumber, Path);
  // The fallback error is a temporary that lives until this return expression ends, so its what()
  // text is still valid while the new error is built.
  return EInOutError(ErrorNumber, Message != nullptr ? Message : InOutErrorCode(ErrorNumber).what(), Path, Cause);
}

TFailureCause CauseOf(int ErrorNumber, const std::string& Path) {
  // Asked first, so a hold by another program wins over a full disk.
  if (OsHeldByAnotherProgram(ErrorNumber, Path))
    return TFailureCause::HeldByAnotherProgram;
  return OsDiskFull(ErrorNumber) ? TFailureCause::DiskFull : TFailureCause::None;
}

}  // namespace

EInOutError InOutErrorFromSystem(int ErrorNumber, const std::string& Path) {
  return WithCause(ErrorNumber, Path, CauseOf(ErrorNumber, Path));
}

EInOutError CreatingErrorFromSystem(int ErrorNumber, const std::string& Path) {
  TFailureCause Cause = CauseOf(ErrorNumber, Path);
  // The folder is asked about only when no cause was found, so it never replaces a more specific
  // one.
  if (Cause == TFailureCause::None && OsFolderRefusesWriting(ErrorNumber, Path))
    Cause = TFailureCause::FolderRefusesWriting;
  return WithCause(ErrorNumber, Path, Cause);
}
