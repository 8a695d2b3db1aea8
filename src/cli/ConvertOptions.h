// kestovar-convert's options: what a run is asked to do, read and checked from its arguments.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "convert/BatchConvert.h"
#include "map/files/MapFiles.h"
#include "options/VerdictOptions.h"

// The line a usage error begins with.
inline constexpr const char* ConvertUsage = "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)";

struct TConversionRequest {
  std::vector<std::string> Reports;
  TBatchOptions Options;  // the header texts in the files' code page
  // --draw-map, with the format its extension chooses.
  std::optional<std::string> MapPath;
  TMapFormat MapFormat = TMapFormat::Svg;
  TVerdictOptions Judged;
};

// The request, or the exit status when the command ends with its arguments: after --help or
// --version, or a usage error told on stderr.
std::variant<TConversionRequest, int> ReadConversionRequest(int argc, char** argv);
