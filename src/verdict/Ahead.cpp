// Crossings of the warning levels and of the distance rules, drilling on from a depth.
#include "verdict/Ahead.h"

#include <algorithm>
#include <cmath>

#include "verdict/Readout.h"
#include "survey/os/ArgumentText.h"

namespace {

// A point of the walk: the well at Z, then its stations.
struct TWalkPoint {
  double Depth, Distance;
  std::optional<double> Separation, Sf;
};

TWalkPoint PointOf(const TScanStation& S) { return {S.RefDepth, S.Distance, S.Separation, S.Sf}; }

// The points from Z on, and whether the first of them is a start after nothing (a well that
// begins deeper than Z), to be taken as if it came after a gap.
struct TWalk {
  std::vector<TWalkPoint> Points;
  bool FromGap = false;
};

TWalk WalkFrom(const TScanWell& Well, const TWellAtDepth& At, double Z) {
  TWalk Walk;
  const std::vector<TScanStation>& S = Well.Stations;
  if (At.Held == THeld::Nowhere) {
    // Not held, every station lies on one side of Z: all deeper, or nothing is ahead.
    if (S.empty() || S.front().RefDepth < Z)
      return Walk;
    Walk.FromGap = true;
    for (const TScanStation& Station : S)
      Walk.Points.push_back(PointOf(Station));
    return Walk;
  }
  Walk.Points.push_back({Z, At.Distance, At.Separation, At.Sf});
  for (std::size_t i = At.Station + 1; i < S.size(); ++i)
    Walk.Points.push_back(PointOf(S[i]));
  return Walk;
}

double Lerp(double A, double B, double T) { return A + T * (B - A); }

// Where the SF first goes below L along the walk, at a depth at or below Z.
std::optional<double> SfCrossing(const TWalk& Walk, double L, double Z) {
  // The point before, where it has an SF: the segment from it is solved.
  const TWalkPoint* Before = nullptr;
  bool AfterGap = Walk.FromGap;
  for (const TWalkPoint& Q : Walk.Points) {
    if (!Q.Sf) {
      Before = nullptr;
      AfterGap = true;
      continue;
    }
    const TWalkPoint* P = Before;
    Before = &Q;
    if (P == nullptr) {
      // The point at Z, or the first with an SF after a gap: nothing to solve, it stands alone.
      if (AfterGap && *Q.Sf < L && Q.Depth >= Z)
        return Q.Depth;
      AfterGap = false;
      continue;
    }
    if (!(*P->Sf >= L && *Q.Sf < L))
      continue;
    double Depth = Q.Depth;
    if (P->Depth != Q.Depth) {
      // (L - 1) D - L S is at most 0 at P and above 0 at Q, linear between.
      const double Fp = (L - 1) * P->Distance - L * *P->Separation;
      const double Fq = (L - 1) * Q.Distance - L * *Q.Separation;
      Depth = Lerp(P->Depth, Q.Depth, std::clamp(Fp / (Fp - Fq), 0.0, 1.0));
    }
    if (Depth >= Z)
      return Depth;
  }
  return std::nullopt;
}

// The least T in [0, 1] where, from A to B, the depth is at least Lowest and within Rule's depths
// and D is under Rule's distance; none where there is no such T.
std::optional<double> FirstUnder(const TWalkPoint& A, const TWalkPoint& B, const TDistanceRule& Rule, double Lowest) {
  double Lo = 0, Hi = 1;
  // Keeps the T where From + T (To - From) >= Bound.
  const auto AtLeast = [&Lo, &Hi](double From, double To, double Bound) {
    if (From == To)
      Hi = From < Bound ? -1 : Hi;
    else if (To > From)
      Lo = std::max(Lo, (Bound - From) / (To - From));
    else
      Hi = std::min(Hi, (Bound - From) / (To - From));
  };
  AtLeast(A.Depth, B.Depth, Rule.From ? std::max(Lowest, *Rule.From) : Lowest);
  if (Rule.To)
    AtLeast(-A.Depth, -B.Depth, -*Rule.To);
  if (Lo > Hi)
    return std::nullopt;
  if (A.Distance == B.Distance)
    return A.Distance < Rule.Below ? std::optional(Lo) : std::nullopt;
  const double T0 = (Rule.Below - A.Distance) / (B.Distance - A.Distance);
  if (B.Distance < A.Distance)
    return Hi > T0 ? std::optional(std::max(Lo, T0)) : std::nullopt;
  return Lo < T0 ? std::optional(Lo) : std::nullopt;
}

// Where D first falls under a distance rule along the walk, at a depth at or below Z.
std::optional<double> DistanceCrossing(const TWalk& Walk, const std::vector<TDistanceRule>& Rules, double Z) {
  if (Rules.empty() || Walk.Points.empty())
    return std::nullopt;
  if (Walk.FromGap && UnderDistance(Rules, Walk.Points.front().Depth, Walk.Points.front().Distance))
    return Walk.Points.front().Depth;
  for (std::size_t i = 0; i + 1 < Walk.Points.size(); ++i) {
    const TWalkPoint &A = Walk.Points[i], &B = Walk.Points[i + 1];
    std::optional<double> First;
    for (const TDistanceRule& Rule : Rules)
      if (const std::optional<double> T = FirstUnder(A, B, Rule, Z))
        First = std::min(First.value_or(*T), *T);
    if (First)
      return Lerp(A.Depth, B.Depth, *First);
  }
  return std::nullopt;
}

std::optional<double> Shallower(std::optional<double> A, std::optional<double> B) {
  if (A && B)
    return std::min(*A, *B);
  return A ? A : B;
}

}  // namespace

std::vector<TAhead> WellAhead(const TScanWell& Well, double Z, const TWellRules& Rules) {
  const TWellAtDepth At = WellAtDepth(Well, Z);
  const TWalk Walk = WalkFrom(Well, At, Z);
  const std::vector<double>& Levels = Rules.Levels.Values;
  std::vector<TAhead> Ahead;
  bool Already = At.Held != THeld::Nowhere && UnderDistance(Rules.Distances, Z, At.Distance);
  std::optional<double> Crossing = DistanceCrossing(Walk, Rules.Distances, Z);
  for (const double L : Levels) {
    Already = Already || (At.Sf && *At.Sf < L);
    Crossing = Shallower(Crossing, SfCrossing(Walk, L, Z));
    if (Already)
      Ahead.push_back({TAheadKind::Already, 0});
    else if (Crossing)
      Ahead.push_back({TAheadKind::At, *Crossing});
    else
      Ahead.push_back({});
  }
  return Ahead;
}

std::vector<std::vector<TAhead>> ScanAhead(const TScan& Scan, double Z, const std::vector<TWellRules>& Rules) {
  std::vector<std::vector<TAhead>> Ahead;
  Ahead.reserve(Scan.Wells.size());
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
    Ahead.push_back(WellAhead(Scan.Wells[i], Z, Rules[i]));
  return Ahead;
}

std::vector<TWellRules> SameRules(const TScan& Scan, const TWellRules& Rules) {
  return std::vector<TWellRules>(Scan.Wells.size(), Rules);
}

std::vector<std::string> AheadParts(const TScan& Scan, double Z, const TSfLevels& Levels,
                                    const std::vector<std::vector<TAhead>>& Ahead, bool Utf8Names) {
  const auto NameOf = [&](std::size_t i) {
    const std::string& Name = Scan.Wells[i].Names.Short;
    return Utf8Names ? CodePageToUtf8(Name) : Name;
  };
  std::vector<std::string> Parts;
  for (std::size_t k = Levels.Values.size(); k-- > 0;) {
    std::string Already;
    std::optional<std::size_t> Next;
    for (std::size_t i = 0; i < Ahead.size(); ++i) {
      if (k >= Ahead[i].size())
        continue;
      const TAhead& A = Ahead[i][k];
      if (A.Kind == TAheadKind::Already)
        Already += (Already.empty() ? "" : ", ") + NameOf(i);
      else if (A.Kind == TAheadKind::At && (!Next || A.Depth < Ahead[*Next][k].Depth))
        Next = i;
    }
    std::string Part = LevelName(Levels, k);
    if (!Already.empty())
      Part += " already (" + Already + "),";
    if (Next) {
      const double Depth = Ahead[*Next][k].Depth;
      Part += std::string(Already.empty() ? " at " : " next at ") + FormatHundredths(Depth) + " (" +
              NameOf(*Next) + ", " + FormatHundredths(Depth - Z) + " deeper)";
    } else {
      Part += Already.empty() ? " none in the report" : " next none in the report";
    }
    Parts.push_back(Part);
  }
  return Parts;
}

std::string AheadLine(const TScan& Scan, double Z, const TSfLevels& Levels,
                      const std::vector<std::vector<TAhead>>& Ahead) {
  std::string Line = "Ahead of " + FormatHundredths(Z) + ": ";
  const std::vector<std::string> Parts = AheadParts(Scan, Z, Levels, Ahead, true);
  for (std::size_t i = 0; i < Parts.size(); ++i)
    Line += (i ? "; " : "") + Parts[i];
  return Line;
}

std::string WellAheadText(const std::vector<TAhead>& Ahead, double Z, const TSfLevels& Levels, const std::string& Unit) {
  // Below a level at Z, the well is below every one above it too: those are not told.
  std::size_t Top = Ahead.size();
  for (std::size_t k = Ahead.size(); k-- > 0;)
    if (Ahead[k].Kind == TAheadKind::Already)
      Top = k + 1;
  std::string Text;
  for (std::size_t k = Top; k-- > 0;) {
    if (Ahead[k].Kind == TAheadKind::None)
      continue;
    Text += (Text.empty() ? "" : ", ") + LevelName(Levels, k);
    if (Ahead[k].Kind == TAheadKind::Already) {
      Text += " already";
      continue;
    }
    const double Far = Ahead[k].Depth - Z;
    Text += " in " + (Far < 0.5 ? std::string("under 1") : std::to_string(std::llround(Far))) +
            (Unit.empty() ? "" : " " + Unit);
  }
  return Text;
}

std::string AheadCell(const TAhead& Ahead) {
  switch (Ahead.Kind) {
  case TAheadKind::Already: return "already";
  case TAheadKind::At: return FormatHundredths(Ahead.Depth);
  case TAheadKind::None: break;
  }
  return "";
}
