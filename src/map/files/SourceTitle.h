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
  // The unit of the report's lengths, among its first thousand lines: what its first distance
  // column heading holds within brackets, beside it ("Dist (ft)") or in the row of units below a
  // bare "Dist"; else the word after the depths of its "Depth Range:" line ("500.00 to 12600.00
  // ft"); empty when there is none.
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
// unless Options give one; the file's well has each run of blanks made one. The source's name is
// in Windows-1252, as every text drawn.
TTitleFacts SourceTitle(const std::string& Path, const TReportHeader* Report, const TBatchOptions& Options,
                        TMapHeader& Header);
