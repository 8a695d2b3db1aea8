// The error box's text rule.
#include "Errors.h"

#include "survey/FileSystem.h"

std::string ErrorBoxText(const std::string& Message) {
  // The byte is compared as unsigned, so one of 128 or more, such as the end of a UTF-8 letter,
  // counts as above the full stop even where char is signed.
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
    return Message + '.';
  return Message;
}

std::string ErrorBoxText(const std::exception& Error, std::string_view Again) {
  const std::string Text = ErrorBoxText(Error.what());
  // Only a file error carries a cause and a path; for other kinds the cast gives null and the text
  // stays as it is.
  const auto* InOut = dynamic_cast<const EInOutError*>(&Error);
  if (!InOut)
    return Text;
  const std::string AndAgain = " and " + std::string(Again) + " again)";
  switch (InOut->Cause()) {
  case TFailureCause::None:
    break;
  case TFailureCause::HeldByAnotherProgram:
    return Text + " (" + BaseNameOf(InOut->Path()) + " is open in another program: close it there" + AndAgain;
  case TFailureCause::DiskFull:
    return Text + " (the disk is full: free some space" + AndAgain;
  case TFailureCause::FolderRefusesWriting:
    return Text + " (you may not write in the folder " + FolderAsWritten(InOut->Path()) +
           ": choose another folder" + AndAgain;
  }
  return Text;
}
