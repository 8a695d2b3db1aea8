// The error box's text rule.
#include "Errors.h"

std::string ErrorBoxText(const std::string& Message) {
  if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
    return Message + '.';
  return Message;
}
