// kestovar-map's options: what a run is asked to draw, show or print, read and checked from its
// arguments.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "map/draw/Views.h"
#include "convert/BatchConvert.h"
#include "map/files/MapFiles.h"
#include "options/VerdictOptions.h"
#include "survey/SettledFile.h"

struct TMapRequest {
  std::string Input;  // a CIR file or a report
  // The map file to write, with the format its extension chooses; none shows the window.
  std::optional<std::string> Output;
  TMapFormat Format = TMapFormat::Svg;
  std::optional<TMapSize> Size;
  bool Watch = false;
  // How long a watched file must stand still before a read counts (--settle).
  std::optional<std::string> SettleText;
  int SettleMilliseconds = DefaultSettleMilliseconds;
  // How the input is read: a report's decimal separator, the header texts given.
  TBatchOptions Reading;
  TVerdictOptions Judged;
  std::string ViewName = "map";
  TView View = TView::Map;
  // The older report the input is compared against (--against).
  std::optional<std::string> Against;
  // --view was given: the window opens on it, not on the view it remembers.
  bool ViewGiven = false;
};

// The request, or the exit status when the command ends with its arguments: after --help or
// --version, or a usage error told on stderr.
std::variant<TMapRequest, int> ReadMapRequest(int argc, char** argv);

// A usage error found once the input is read: told as the usage line and Text; gives the status.
int MapUsageError(const std::string& Text);
