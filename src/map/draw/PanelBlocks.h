// The blocks of a view's panel below its title block: the wells' legend, the bands' legend and the
// map's survey program.
#pragma once

#include <string>
#include <vector>

#include "map/draw/Panel.h"
#include "map/draw/WellStroke.h"
#include "verdict/SfLevels.h"

// A well's row in the wells' legend: its name, what the map cannot show of it (none when empty),
// and its stroke.
struct TLegendRow {
  std::string Name;
  std::string Note;
  TWellStroke Stroke;
};

// How a wells' legend sets its rows, in capital heights of the panel at full size (all of it
// shrinks with the panel's rows): from the heading's baseline to the first row's, a row's step and
// that of a row with a note below the name; the well's stroke, its height above the baseline, its
// length and its width; where the name starts and its capitals; the capitals of the note that
// stands for a legend without wells.
struct TLegendLook {
  double FirstRow, Row, NotedRow;
  double StrokeMid, StrokeLength, StrokeWidth;
  double NameLeft, Name, Empty;
};
// The map's, whose rows tell what the map cannot show; the charts', a well a line.
inline constexpr TLegendLook MapLegendLook{2, 1.6, 2.6, 0.5, 2.4, 0.12, 3.2, 1, 1};
inline constexpr TLegendLook ChartLegendLook{2.7, 1.5, 1.5, 0.525, 3, 0.15, 3.6, 1.125, 0.9};

// "Wells" and a row a well; a legend without wells says that the report held none, so that an
// empty map does not read as "no offset well nearby". Trimmed, it lists the first wells and then
// "and 48 more wells". Where a well's row is drawn in the well's own layer (the map's), DrawRow
// draws it there and Draw leaves the rows out.
class TWellsLegend : public TPanelBlock {
public:
  TWellsLegend(std::vector<TLegendRow> Rows, const TLegendLook& Look, bool RowsApart);
  TBlockHeight Height(const TPanelColumn& Column) const override;
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;
  void Trim(const TPanelColumn& Column, double Height, double Shrink) override;
  // Well Index's row, where Draw set it (none for a well the legend leaves out); Draw first.
  void DrawRow(TPainter& Painter, const TPanelColumn& Column, std::size_t Index) const;

private:
  double Step(std::size_t Index) const;
  // The shares of a row's step that the first Count rows and the line of those left out take.
  double RowShares(std::size_t Count) const;

  std::vector<TLegendRow> Rows_;
  std::size_t Listed_;
  TLegendLook Look_;
  bool RowsApart_;
  // Set by Draw: each row's baseline and the rows' capitals.
  mutable std::vector<double> Baselines_;
  mutable double Unit_ = 0;
};

// The bands' legend (its heading, a row a band and one for each distance rule of Distances), Lead
// below the block above it, the next block Tail below its last row (capital heights at full size).
class TBandsLegend : public TPanelBlock {
public:
  TBandsLegend(const TSfLevels& Levels, double Lead, double Tail, std::vector<std::string> Distances = {});
  TBlockHeight Height(const TPanelColumn& Column) const override;
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;

private:
  const TSfLevels& Levels_;
  double Lead_, Tail_;
  std::vector<std::string> Distances_;
};

// The CIR file's survey program, in monospaced lines as wide as the panel allows, under its
// heading.
class TSurveyProgram : public TPanelBlock {
public:
  explicit TSurveyProgram(const std::vector<std::string>& Lines);
  TBlockHeight Height(const TPanelColumn& Column) const override;
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;

private:
  const std::vector<std::string>& Lines_;
};
