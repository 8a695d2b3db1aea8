// The readout of a station and of the wells at a depth.
#include "verdict/Readout.h"

#include <algorithm>
#include <cmath>

#include "survey/os/ArgumentText.h"
#include "verdict/Rules.h"

namespace {

// The turn from one bearing to another the shorter way, -180 (exclusive) to 180 degrees.
double ShorterTurn(double From, double To) {
  // Whole turns are taken off until the rest lies in range. From 350 to 10 the turn is -340, the
  // ceiling of -520 / 360 is -1, and -340 + 360 gives 20. Exactly opposite bearings give 180,
  // never -180.
  const double Turn = To - From;
  return Turn - 360 * std::ceil((Turn - 180) / 360);
}

// Corrects by a single turn, so the input may be at most one turn outside 0 to 360: 370 becomes 10
// and -10 becomes 350.
double WithinOneTurn(double Bearing) {
  if (Bearing < 0)
    Bearing += 360;
  // A bearing a hair below 0 comes back as 360 itself.
  if (Bearing >= 360)
    Bearing -= 360;
  return Bearing;
}

TWellAtDepth OnStation(const TScanStation& S, std::size_t Index) {
  return {THeld::OnStation, Index, S.Distance, S.Bearing, S.Separation, S.Sf};
}

// The two depths must differ, or T divides by zero; WellAtDepth ensures it by asking for Z
// strictly between them. T runs from 0 to 1 even where the depth falls from A to B.
TWellAtDepth BetweenStations(const TScanStation& A, const TScanStation& B, std::size_t Index, double Z) {
  const double T = (Z - A.RefDepth) / (B.RefDepth - A.RefDepth);
  TWellAtDepth At{THeld::Between, Index, std::lerp(A.Distance, B.Distance, T),
                  WithinOneTurn(A.Bearing + T * ShorterTurn(A.Bearing, B.Bearing)), std::nullopt, std::nullopt};
  if (A.Separation && B.Separation)
    At.Separation = std::lerp(*A.Separation, *B.Separation, T);
  // SF is worked out anew from the interpolated distance and separation, not interpolated itself.
  // With distances 100 and 60 and separations 50 and 40, halfway gives 80 / (80 - 45) = 2.29,
  // while the mean of the stations' 2 and 3 would be 2.5. An SF on both stations is taken to mean
  // a separation on both.
  if (A.Sf && B.Sf) {
    const double Combined = At.Distance - *At.Separation;
    if (Combined > 0)
      At.Sf = At.Distance / Combined;
  }
  return At;
}

}  // namespace

// The first match in chain order wins, so where a well passes Z more than once the later passes
// are not seen.
TWellAtDepth WellAtDepth(const TScanWell& Well, double Z) {
  const std::vector<TScanStation>& S = Well.Stations;
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (S[i].RefDepth == Z)
      return OnStation(S[i], i);
    // Both comparisons are strict: a depth equal to an end is left to the station test, and two
    // stations at one depth hold nothing between them.
    if (i + 1 < S.size() && std::min(S[i].RefDepth, S[i + 1].RefDepth) < Z &&
        Z < std::max(S[i].RefDepth, S[i + 1].RefDepth))
      return BetweenStations(S[i], S[i + 1], i, Z);
  }
  return {};
}

// Wells that do not hold Z get an entry too, which keeps the result's indices equal to those of
// Scan.Wells.
std::vector<TWellAtDepth> ScanAtDepth(const TScan& Scan, double Z) {
  std::vector<TWellAtDepth> Wells;
  Wells.reserve(Scan.Wells.size());
  for (const TScanWell& Well : Scan.Wells)
    Wells.push_back(WellAtDepth(Well, Z));
  return Wells;
}

std::vector<std::size_t> ReadingOrder(const std::vector<TWellAtDepth>& Wells) {
  std::vector<std::size_t> Order(Wells.size());
  for (std::size_t i = 0; i < Order.size(); ++i)
    Order[i] = i;
  // With an SF first, held without one next, nowhere last. The stable sort keeps report order on
  // ties and among the wells that are nowhere.
  const auto Rank = [](const TWellAtDepth& W) { return W.Held == THeld::Nowhere ? 2 : W.Sf ? 0 : 1; };
  std::stable_sort(Order.begin(), Order.end(), [&](std::size_t i, std::size_t j) {
    const TWellAtDepth &A = Wells[i], &B = Wells[j];
    if (Rank(A) != Rank(B))
      return Rank(A) < Rank(B);
    if (Rank(A) == 0)
      return *A.Sf < *B.Sf;
    return Rank(A) == 1 && A.Distance < B.Distance;
  });
  return Order;
}

TWellPoint PlaceAtDepth(const TScan& Scan, const TScanWell& Well, const TWellAtDepth& At) {
  // A station has its own X and Y; between stations the place has to be worked out from the
  // interpolated bearing and distance.
  if (At.Held == THeld::OnStation) {
    const TScanStation& S = Well.Stations[At.Station];
    return {S.X, S.Y};
  }
  return MapPlace(At.Bearing, At.Distance, Scan.PlotScale);
}

const char* DrawnAs(const TScanStation& Station) {
  if (Station.Circle)
    return Station.WellPoint ? "circle and trace point" : "circle";
  return Station.WellPoint ? "trace point" : "not drawn";
}

std::string StationReadout(const TScanWell& Well, const TScanStation& Station, const TWellRules& Rules) {
  std::string Text = CodePageToUtf8(Well.Names.Short) + " at " + FormatHundredths(Station.RefDepth) +
                     ": bearing " + FormatHundredths(Station.Bearing) + ", distance " + FormatHundredths(Station.Distance) +
                     ", separation " + (Station.Separation ? FormatHundredths(*Station.Separation) : "no error model");
  const TJudged Judged = Judge(Rules, Station.RefDepth, Station.Distance, Station.Sf);
  // A stop by distance takes the place of the band's name and is told even without an SF;
  // otherwise a station without an SF shows no band.
  const std::string Band = Judged.ByDistance ? std::string(StopByDistance) : BandName(Judged.Band);
  if (Station.Sf)
    Text += ", SF " + FormatSf(*Station.Sf, Rules.Levels) + " (" + Band + ")";
  else
    Text += Judged.ByDistance ? ", no SF (" + Band + ")" : ", no SF";
  return Text + "; " + DrawnAs(Station);
}
