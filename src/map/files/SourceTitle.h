// What a drawing's title block tells of the file it is drawn from: a report's own header (its date
// and time, its well's whole line, the unit of its lengths), the day of drawing, and the header
// texts as the user gave them.
#pragma once

#include <string>

#include "cir/CirMap.h"
#include "convert/BatchConvert.h"
#include "map/draw/TitleBlock.h"

struct TReportHeader {
  // "2026-11-30 14:02": what line 7 gives after "Date:" and "Time:"; empty when it is no such line.
  std::string Time;
  // Line 12 from column 21, trimmed: the well's whole text, of which the CIR file keeps up to
  // column 63.
  std::string Well;
  // The unit of the report's lengths: what its first "Dist (...)" column heading holds within the
  // brackets, among its first thousand lines; empty when there is none.
  std::string Unit;
};

// The header of the report at Path, read by the line rule. Raises EInOutError when the file cannot
// be read.
TReportHeader ReadReportHeader(const std::string& Path);

// The day a drawing is made, "2026-12-01": the UTC day of SOURCE_DATE_EPOCH (seconds since 1970)
// where the environment sets it, so that the same input draws the same bytes on any day and
// machine; else today in the user's time zone.
std::string DrawingDate();

// The title block's facts of a drawing from the file at Path (a report when Report is given, its
// header), with Header made what the drawing shows: each header text that Options give replaces the
// file's (a report's were converted with them already), and a report's well is its whole line
// unless Options give one.
TTitleFacts SourceTitle(const std::string& Path, const TReportHeader* Report, const TBatchOptions& Options,
                        TMapHeader& Header);
