// The faults as one text.
#include "support/FaultText.h"

std::string FaultText(const std::vector<std::string>& Faults) {
  std::string Text;
  for (const std::string& Fault : Faults)
    Text += Fault + "\n";
  return Text;
}
