// What every drawing of a report shares: the panel's title block (the header's rows, and where the
// drawing comes from and when), the warning bands' legend, and texts sized to fit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cir/CirMap.h"
#include "map/draw/Panel.h"
#include "paint/Painter.h"
#include "verdict/Rules.h"
#include "verdict/SfLevels.h"

inline constexpr TRgb Black{0, 0, 0};
inline constexpr TRgb LabelGrey{90, 90, 90};

// What the legends and the table say of a report that held no well.
inline constexpr const char* NoWellpathNote = "No wellpath was found.";

// The header fields whose window boxes start with a placeholder ("Quarlex", "myRig", "xxM-xxx",
// "x"): whether the user gave each (an option, or the box as the user left it).
struct THeaderGiven {
  bool Client = false, Rig = false, MapNumber = false, PlanNumber = false;
};

// What a title block tells besides the header: where the drawing comes from, and when.
struct TTitleFacts {
  THeaderGiven Given;
  // The name of the file drawn from, without its folder, in Windows-1252; empty when not known.
  std::string Source;
  bool FromReport = false;
  // The report's own date and time, as its header gives them; empty when it gives none.
  std::string ReportTime;
  // The day the drawing was made ("2026-12-01"); empty when not known.
  std::string DrawnOn;
  // The rules the drawing is judged by, as the rules' line names them ("Kestovar's defaults");
  // empty for a drawing judged by none (the map of a CIR file).
  std::string Rules = {};
  // The older report the drawing compares against, without its folder; empty for none.
  std::string Against = {};
};

// The header as the title block shows it: a placeholder field that the user did not give is
// left empty, so that it is not taken for a fact.
TMapHeader ShownHeader(const TMapHeader& Header, const THeaderGiven& Given);

// The height, at most Height, at which Text in Font fits into Width.
double FittingHeight(std::string_view Text, double Width, double Height, TFont Font = TFont::Sans);

// The panel's first block: Title, the header's rows (client, field, well, rig, map and plan numbers,
// scale, depths in Unit when the report names one; a field left empty has no row) and the drawing's
// source, date and program, with the panel's capitals; it keeps its size. Header and Facts outlive
// it.
class TTitleBlock : public TPanelBlock {
public:
  TTitleBlock(std::string_view Title, const TMapHeader& Header, const TTitleFacts& Facts, std::string_view Unit);
  TBlockHeight Height(const TPanelColumn& Column) const override;
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;

private:
  std::string Title_;
  const TMapHeader& Header_;
  const TTitleFacts& Facts_;
  std::string Unit_;
};

// The height the band legend takes: its heading, a row a band (the level range and the band's
// name, as the levels name them) and a row for each of Distances.
double BandLegendHeight(const TSfLevels& Levels, double H, const std::vector<std::string>& Distances = {});
// Draws the band legend from the baseline Y down, between Left and Right, rows H high, each band
// with its mark, each of Distances (a distance rule's row, "distance < 30 ft: stop") with the stop
// band's; gives the baseline below it.
double DrawBandLegend(TPainter& Painter, double Left, double Right, double Y, double H, const TSfLevels& Levels,
                      const std::vector<std::string>& Distances = {});

// A level as the legends and the SF plot name it: its shortest decimals, at least two ("1.50").
std::string LevelText(double Level);

// "SF 1.23 @ 1562": a closest approach's figures.
std::string MarkerText(double Sf, double Depth, const TSfLevels& Levels);
// The same of a closest approach by SF (Closest must have one), "; stop: distance" behind it where
// a distance rule, not the SF, puts the well in the stop band.
std::string JudgedMarkerText(const TClosest& Closest, const TJudged& Judged, const TSfLevels& Levels);
