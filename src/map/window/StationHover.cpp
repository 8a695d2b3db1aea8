// Hover targets and their texts.
#include "map/window/StationHover.h"

#include "map/draw/MapLayout.h"
#include "paint/PlaneMath.h"
#include "verdict/Readout.h"
#include "verdict/Rules.h"
#include "verdict/WellNames.h"
#include "survey/os/ArgumentText.h"

namespace {

// Lists the places of a source in the view's own units, finds the one nearest the pointer and
// words its text. THover keeps the list while source and view stay the same; each move puts the
// places through the screen's Pixel at the current zoom, so zooming or panning needs no new list.
// A target holds indexes into its source's wells, so HoverText must be given the source the list
// was made from.
void ReportTargets(const TScan& Scan, TView View, std::vector<THoverTarget>& Targets) {
  const TStationPlace Place = KindOf(View).Stations;
  for (std::size_t w = 0; w < Scan.Wells.size(); ++w) {
    const std::vector<TScanStation>& Stations = Scan.Wells[w].Stations;
    for (std::size_t i = 0; i < Stations.size(); ++i) {
      const TScanStation& S = Stations[i];
      // A station that is neither circle nor trace point gets no target on the map: the branches
      // below ask for other places.
      if (Place == TStationPlace::OnMap && (S.Circle || S.WellPoint))
        Targets.push_back({THoverKind::Station, w, i, S.X, S.Y});
      else if (Place == TStationPlace::DistanceAtDepth)
        Targets.push_back({THoverKind::Station, w, i, S.RefDepth, S.Distance});
      else if (Place == TStationPlace::SfAtDepth && S.Sf)
        Targets.push_back({THoverKind::Station, w, i, S.RefDepth, *S.Sf});
    }
  }
}

void CirTargets(const TCirMap& Map, std::vector<THoverTarget>& Targets) {
  for (std::size_t w = 0; w < Map.Wells.size(); ++w) {
    const TMapWell& Well = Map.Wells[w];
    for (std::size_t i = 0; i < Well.Circles.size(); ++i)
      Targets.push_back({THoverKind::Circle, w, i, Well.Circles[i].X, Well.Circles[i].Y});
    for (std::size_t i = 0; i < Well.Points.size(); ++i)
      Targets.push_back({THoverKind::Point, w, i, Well.Points[i].X, Well.Points[i].Y});
  }
}

}  // namespace

std::vector<THoverTarget> HoverTargets(const TWindowSource& Source, TView View) {
  std::vector<THoverTarget> Targets;
  if (Source.Scan)
    ReportTargets(*Source.Scan, View, Targets);
  else if (KindOf(View).Stations == TStationPlace::OnMap)
    CirTargets(Source.Map, Targets);
  return Targets;
}

std::optional<std::size_t> NearestTarget(const std::vector<THoverTarget>& Targets,
                                         const std::function<std::optional<TPoint>(const THoverTarget&)>& Place,
                                         TPoint Pointer, double Reach) {
  std::optional<std::size_t> Nearest;
  // Starting at Reach makes the limit and the best distance so far one test.
  double Best = Reach;
  for (std::size_t i = 0; i < Targets.size(); ++i) {
    const std::optional<TPoint> At = Place(Targets[i]);
    if (!At)
      continue;
    const double Distance = Hypotenuse(At->X - Pointer.X, At->Y - Pointer.Y);
    // Equality lets a later target win a tie and one exactly at Reach be found: with Reach 6 and
    // distances 5, 3, 3 the third is returned.
    if (Distance <= Best) {
      Best = Distance;
      Nearest = i;
    }
  }
  return Nearest;
}

std::string HoverText(const TWindowSource& Source, const THoverTarget& Target) {
  if (Target.Kind == THoverKind::Station) {
    const TScanWell& Well = Source.Scan->Wells[Target.Well];
    // The verdict is there because a station target comes only from a source with a scan.
    const std::vector<TWellRules> Rules = RulesForWells(RulesOf(*VerdictOf(Source)), *Source.Scan);
    return StationReadout(Well, Well.Stations[Target.Item], Rules[Target.Well]);
  }
  const TMapWell& Well = Source.Map.Wells[Target.Well];
  const std::string Name = CodePageToUtf8(UniqueWellNames(Source.Map)[Target.Well].Short);
  if (Target.Kind == THoverKind::Circle)
    return Name + ": no-go circle, radius " +
           FormatHundredths(Well.Circles[Target.Item].Radius * ReportUnitsPerPlotUnit) + " report units";
  const TMapPoint& Point = Well.Points[Target.Item];
  // The match is exact, without tolerance: both coordinates must be equal, and the first such tic
  // gives the depth.
  for (const TMapTic& Tic : Well.Tics)
    if (Tic.X == Point.X && Tic.Y == Point.Y)
      return Name + ": trace point, tic at " + FormatHundredths(Tic.Depth);
  return Name + ": trace point";
}

bool THover::Update(const std::shared_ptr<const TWindowSource>& Source, TView View, const TViewOnScreen& Screen,
                    const TDrawingZoom& Zoom, TPoint Pointer, double Reach) {
  // Sources are compared by address; holding the old one in Source_ keeps its address from being
  // reused by a new one.
  if (Source != Source_ || View != View_) {
    Source_ = Source;
    View_ = View;
    Targets_ = HoverTargets(*Source, View);
  }
  const auto Place = [&](const THoverTarget& T) { return Screen.Pixel(Zoom, View, T.X, T.Y); };
  const std::optional<std::size_t> Found = NearestTarget(Targets_, Place, Pointer, Reach);
  if (!Found)
    return Clear();
  const bool Changed = Targets_[*Found] != Target_;
  Target_ = Targets_[*Found];
  // Worked out on each find, since a zoom moves the pixel of an unchanged target. Place has a
  // point here, as NearestTarget skips targets without one.
  At_ = *Place(*Target_);
  if (Changed)
    Text_ = HoverText(*Source, *Target_);
  return Changed;
}

// Tells of the loss once: a second call returns false. Targets_ stays, so the next Update of the
// same source and view can use it.
bool THover::Clear() {
  const bool Was = Target_.has_value();
  Target_.reset();
  Text_.clear();
  return Was;
}
