// The scan's figures.
#include "verdict/Scan.h"

#include <utility>

#include "cir/CirWriter.h"
#include "cir/PlotWell.h"

namespace {

// Keeps the first station of the smallest value: a later tie does not replace it.
void KeepSmaller(std::optional<TAtDepth>& Smallest, double Value, double Depth, std::size_t Station) {
  if (!Smallest || Value < Smallest->Value)
    Smallest = TAtDepth{Value, Depth, Station};
}

}  // namespace

TScan ScanChain(const TCWell* Root, double PlotScale) {
  TScan Scan;
  Scan.PlotScale = PlotScale;
  for (const TCWell* Well = Root; Well != nullptr; Well = Well->NextWell) {
    if (Well->FirstStation == nullptr)
      continue;
    TScanWell& Scanned = Scan.Wells.emplace_back();
    Scanned.Name = Well->WellName;
    Scanned.Stations.reserve(static_cast<std::size_t>(Well->StationCount));
    for (const TCSurveyRpt* S = Well->FirstStation; S != nullptr; S = S->Next) {
      const TWellPoint At = StationPlace(*S, PlotScale);
      TScanStation& Station = Scanned.Stations.emplace_back(
          TScanStation{S->RefDepth, S->Bearing, S->Distance, {}, {}, At.X, At.Y,
                       GivesCircle(*S, PlotScale), GivesWellPoint(*S, PlotScale)});
      if (S->Separation == BlankSeparationMark)
        continue;
      Station.Separation = S->Separation;
      const double Combined = S->Distance - S->Separation;
      if (Combined > 0)
        Station.Sf = S->Distance / Combined;
      else
        ++Scan.Contradictions;
    }
  }
  std::vector<std::string> Names;
  for (const TScanWell& Well : Scan.Wells)
    Names.push_back(Well.Name);
  std::vector<TWellNames> Unique = UniqueWellNames(Names);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
    Scan.Wells[i].Names = std::move(Unique[i]);
  return Scan;
}

// The returned function holds a reference to Scan, which must outlive it. Each call replaces the
// scan kept before.
std::function<void(const TCWell*)> KeepScan(std::optional<TScan>& Scan) {
  return [&Scan](const TCWell* Root) { Scan = ScanChain(Root, CirPlotScale); };
}

std::string ShortName(const std::string& Name) {
  // The space is part of the search, so "A(1)" stays whole. A name that begins with " (" is kept
  // as it is, since the cut would leave nothing.
  const std::size_t Bracket = Name.find(" (");
  return Bracket == 0 || Bracket == std::string::npos ? Name : Name.substr(0, Bracket);
}

TClosest ClosestOf(const TScanWell& Well) {
  // Optional only so that KeepSmaller can tell the first station from the later ones; after the
  // loop it is read unchecked, which is why an empty well is not allowed.
  std::optional<TAtDepth> Distance;
  TClosest Closest{};
  for (std::size_t i = 0; i < Well.Stations.size(); ++i) {
    const TScanStation& S = Well.Stations[i];
    KeepSmaller(Distance, S.Distance, S.RefDepth, i);
    if (S.Separation)
      KeepSmaller(Closest.Separation, *S.Separation, S.RefDepth, i);
    if (S.Sf)
      KeepSmaller(Closest.Sf, *S.Sf, S.RefDepth, i);
    else
      ++Closest.WithoutSf;
  }
  Closest.Distance = *Distance;
  return Closest;
}

std::vector<TClosest> ClosestApproaches(const TScan& Scan) {
  std::vector<TClosest> Closest;
  Closest.reserve(Scan.Wells.size());
  for (const TScanWell& Well : Scan.Wells)
    Closest.push_back(ClosestOf(Well));
  return Closest;
}

std::optional<std::size_t> ClosestWell(const std::vector<TClosest>& Closest) {
  std::optional<std::size_t> Best;
  // The strict comparison keeps the earlier well on a tie. The index counts the wells without an
  // SF too, so it also fits the scan's wells.
  for (std::size_t i = 0; i < Closest.size(); ++i)
    if (Closest[i].Sf && (!Best || Closest[i].Sf->Value < Closest[*Best].Sf->Value))
      Best = i;
  return Best;
}
