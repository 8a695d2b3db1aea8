// A well's plot as lists, entry by entry as the writer takes them (its side records as PlotWell
// hands them on, the rest by WalkPlot), for the tests to look at.
#pragma once

#include <vector>

#include "cir/PlotWell.h"

struct TPlotLists {
  std::vector<TCircleEntry> Circles;
  std::vector<TWellPoint> Points;
  std::vector<TTicEntry> Tics;
  std::vector<TSideRecord> SideRecords;
};

// PlotWell of the stations from FirstStation at PlotScale by Route into Plot, as lists.
inline TPlotLists PlotLists(const TCSurveyRpt* FirstStation, double PlotScale, TPlotRoute Route, TWellPlot& Plot) {
  TPlotLists Lists;
  PlotWell(FirstStation, PlotScale, Route, Plot, [&](const TSideRecord& R) { Lists.SideRecords.push_back(R); });
  WalkPlot(FirstStation, PlotScale, Plot,
           {[&](const TCircleEntry& C) { Lists.Circles.push_back(C); },
            [&](const TWellPoint& P) { Lists.Points.push_back(P); },
            [&](const TTicEntry& T) { Lists.Tics.push_back(T); }});
  return Lists;
}
