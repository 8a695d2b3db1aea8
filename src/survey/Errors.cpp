// The error box's text rule.
#include "Errors.h"

#include "survey/FileSystem.h"

// Decides by character code: a message ending in "!" (33) or ")" (41) stays as it is, one ending
// in a letter, a digit or a byte above 127 gets the stop, and an empty one stays empty.
std::string ErrorBoxText(const std::string& Message) {
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
    return Message + '.';
  return Message;
}

std::string ErrorBoxText(const std::exception& Error, std::string_view Again) {
  const std::string Text = ErrorBoxText(Error.what());
  const auto* InOut = dynamic_cast<const EInOutError*>(&Error);
  if (!InOut || !InOut->Held())
    return Text;
  return Text + " (" + BaseNameOf(InOut->Path()) + " is open in another program: close it there and " +
         std::string(Again) + " again)";
}
