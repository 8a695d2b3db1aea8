// kestovar-convert --draw-map: the map of the CIR file just written, drawn in this program.
#pragma once

#include <string>

#include "convert/BatchConvert.h"
#include "map/files/MapFiles.h"
#include "options/VerdictOptions.h"

// Draws the map of the CIR file converted from Report under Options into MapPath, in Format, with
// the closest approaches of Scan (the same conversion's; given the report's unit here) judged as
// Judged asks marked on it, the depth cursor at its depth if asked, and the report's title facts. True when it
// is written; otherwise a line on stderr. The caller has made sure that MapPath names none of the
// run's files (MapPathClash).
bool DrawConvertedMap(const std::string& Report, const TBatchOptions& Options, const std::string& MapPath,
                      TMapFormat Format, TScan& Scan, const TVerdictOptions& Judged);
