// The state the main window holds for its actions: its three text files, the plot scale and the
// decimal separator, with the window operations through which the actions reach its controls.
#pragma once

#include <string>

#include "survey/TextFile.h"
#include "form/WindowOps.h"

struct TFormState {
  explicit TFormState(TWindowOps& WindowOps) : Window(WindowOps) {}

  TWindowOps& Window;
  TTextFile ReportFile;
  TTextFile CirFile;
  TTextFile SideFile;
  double PlotScale = 0;
  // Read from the user's locale when the program starts and whenever the locale changes.
  char DecimalSeparator = '.';
  // The side file's path; empty: the report's path less its last three characters, then "bla".
  std::string SidePath;
};
