// The memo's line-break rule, shared by every window.
#include "WindowOps.h"

std::string NormaliseLineBreaks(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size() + Text.size() / 16);
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      Result += "\r\n";
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
        ++i;
    } else {
      Result += c;
    }
  }
  return Result;
}

std::string StartText(TControl Control) {
  switch (Control) {
  case TControl::EClient:
    return "Quarlex";
  case TControl::ERig:
    return "myRig";
  case TControl::EPlanNum:
    return "x";
  case TControl::EMapNum:
    return "xxM-xxx";
  case TControl::EScale:
    return "20";
  default:
    return "";
  }
}

std::string StartStatusText(int Panel) {
  switch (Panel) {
  case StatusPanelStage:
    return "Status: Idle";
  case StatusPanelVersion:
    return "v0.9.2 Beta";
  default:
    return "";
  }
}
