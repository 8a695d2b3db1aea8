// Runs ReadData on a report written into a scoped folder, with the fake window, and describes the
// chain it built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/FormState.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"
#include "survey/DoubleLinkedList.h"

struct TReadRun {
  TTempDir Dir;
  TFakeWindow Window;
  TFormState Form{Window};
  TWellChain Chain;

  // Writes Report as report.txt in the folder, names it in eRondFile and reads it.
  bool Read(std::string_view Report);
  // Each well of the chain, root first, as "NAME:STATIONS" (":0" for an empty root).
  std::vector<std::string> Summary() const;
  // The well at Index in the chain, the root being 0.
  const TCWell& Well(int Index) const;
};

// The RefDepth of each station of Well, in order.
std::vector<double> RefDepths(const TCWell& Well);
