// A well's plot as lists, entry by entry as the writer takes them (WalkPlot, SideRecordOf), for the
// tests to look at.
#pragma once

#include <vector>

#include "cir/PlotWell.h"

struct TPlotLists {
  std::vector<TCircleEntry> Circles;
  std::vector<TWellPoint> Points;
  std::vector<TTicEntry> Tics;
  std::vector<TSideRecord> SideRecords;
};

// The lists of Plot, which PlotWell filled from the stations from FirstStation at PlotScale.
inline TPlotLists ListsOf(const TCSurveyRpt* FirstStation, double PlotScale, const TWellPlot& Plot) {
  TPlotLists Lists;
  WalkPlot(FirstStation, PlotScale, Plot,
           {[&](const TCircleEntry& C) {
              if (const auto R = SideRecordOf(Lists.Circles.empty() ? nullptr : &Lists.Circles.back(), C))
                Lists.SideRecords.push_back(*R);
              Lists.Circles.push_back(C);
            },
            [&](const TWellPoint& P) { Lists.Points.push_back(P); },
            [&](const TTicEntry& T) { Lists.Tics.push_back(T); }});
  return Lists;
}
