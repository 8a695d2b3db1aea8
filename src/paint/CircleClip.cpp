// Cutting a circle's outline at the edges of a rectangle.
#include "paint/CircleClip.h"

#include <algorithm>
#include <cmath>

#include "paint/PlaneMath.h"

namespace {

TPoint OnCircle(TPoint Centre, double Radius, double Angle) {
  const TDirection Direction = DegreesDirection(Angle);
  return {Centre.X + Radius * Direction.Cosine, Centre.Y + Radius * Direction.Sine};
}

double AngleOf(TPoint Centre, double X, double Y) {
  const double Angle = AngleDegrees(Y - Centre.Y, X - Centre.X);
  return Angle < 0 ? Angle + 360 : Angle;
}

}  // namespace

TClippedCircle ClipCircle(TPoint Centre, double Radius, const TRect& Clip) {
  if (Centre.X - Radius >= Clip.Left && Centre.X + Radius <= Clip.Right && Centre.Y - Radius >= Clip.Bottom &&
      Centre.Y + Radius <= Clip.Top)
    return {true, {}};

  std::vector<double> Crossings;
  // Where the circle meets the line at Offset across from its centre, between Low and High along it.
  const auto Cross = [&](double Offset, double Low, double High, bool Vertical) {
    if (std::abs(Offset) >= Radius)
      return;
    const double Along = std::sqrt(Radius * Radius - Offset * Offset);
    for (const double Side : {-Along, Along}) {
      const double At = (Vertical ? Centre.Y : Centre.X) + Side;
      if (At < Low || At > High)
        continue;
      Crossings.push_back(Vertical ? AngleOf(Centre, Centre.X + Offset, At) : AngleOf(Centre, At, Centre.Y + Offset));
    }
  };
  for (const double X : {Clip.Left, Clip.Right})
    Cross(X - Centre.X, Clip.Bottom, Clip.Top, true);
  for (const double Y : {Clip.Bottom, Clip.Top})
    Cross(Y - Centre.Y, Clip.Left, Clip.Right, false);
  std::sort(Crossings.begin(), Crossings.end());

  TClippedCircle Result{false, {}};
  // Between two neighbouring crossings the outline is either wholly inside or wholly outside.
  for (std::size_t i = 0; i < Crossings.size(); ++i) {
    const double Start = Crossings[i];
    const double End = i + 1 < Crossings.size() ? Crossings[i + 1] : Crossings[0] + 360;
    if (End - Start < 1e-9)
      continue;
    if (Clip.Contains(OnCircle(Centre, Radius, (Start + End) / 2)))
      Result.Arcs.push_back({Start, End});
  }
  return Result;
}
