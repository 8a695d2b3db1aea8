// Ring interval, extent and sheet frames of the map.
#include "map/draw/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "paint/CircleClip.h"
#include "paint/DecimalText.h"
#include "paint/PlaneMath.h"

namespace {

// Share of the map frame's side kept free around the extent, for the bearing letters and labels.
constexpr double FrameMargin = 0.1;
// As shares of the map frame's side, these make the whole sheet 1 + 0.6 + 2 x 0.02 = 1.64 sides
// wide and 1.04 sides high.
constexpr double PanelShare = 0.6;
constexpr double SheetMargin = 0.02;
constexpr double TextShare = 0.016;
constexpr double TraceLimit = 16;
// Report units: wells nearer than this to the reference well are drawn on rings this small, whose
// interval a double still holds.
constexpr double SmallestReach = 1e-6;

// Distances are taken from the origin, in plot units. The result is always above 0, which
// ChooseRings needs.
double FarthestCentre(const TCirMap& Map) {
  double Farthest = 0;
  for (const auto& Well : Map.Wells)
    for (const auto& Point : Well.Points)
      Farthest = std::max(Farthest, Hypotenuse(Point.X, Point.Y));
  // Points that all lie on the origin, as a reference well drawn alone may have, give 0 and count
  // as no points, so the circle centres decide next.
  if (Farthest > 0)
    return Farthest;
  for (const auto& Well : Map.Wells)
    for (const auto& Circle : Well.Circles)
      Farthest = std::max(Farthest, Hypotenuse(Circle.X, Circle.Y));
  return Farthest > 0 ? Farthest : TraceLimit;
}

// There is no empty state: Add only widens the box it was built with, so the starting values must
// already belong to the extent.
struct TBounds {
  double Left, Bottom, Right, Top;

  void Add(double X, double Y, double Reach = 0) {
    Left = std::min(Left, X - Reach);
    Right = std::max(Right, X + Reach);
    Bottom = std::min(Bottom, Y - Reach);
    Top = std::max(Top, Y + Reach);
  }
};

}  // namespace

// For 320, 320 / 5 = 64 gives Decade 1 and steps from 1 to 500. Step 50 needs 7 rings, 100 needs 4
// and 200 needs 2, so the result is {100, 4}.
TRings ChooseRings(double Farthest) {
  const int Decade = FloorDecimalExponent(Farthest / 5);
  TRings Best{0, 0};
  // Farthest / 5 lies between 10^Decade and 10^(Decade + 1), so one decade either side brackets
  // the ideal step. It also keeps Farthest / Step below about 500, well within an int.
  for (int Power = Decade - 1; Power <= Decade + 1; ++Power)
    for (const double Mantissa : {1.0, 2.0, 5.0}) {
      const double Step = Mantissa * PowerOfTen(Power);
      // A point lying on a ring, give or take the last bits, is inside it.
      const int Count = std::max(1, static_cast<int>(std::ceil(Farthest / Step * (1 - 1e-12))));
      const int Miss = std::abs(Count - 5);
      const int BestMiss = std::abs(Best.Count - 5);
      // A Count of 0 marks that nothing is chosen yet. A tie occurs at 130: step 20 needs 7 rings
      // and step 50 needs 3, both two away from five, and 50 wins.
      if (Best.Count == 0 || Miss < BestMiss || (Miss == BestMiss && Count < Best.Count))
        Best = {Step, Count};
    }
  return Best;
}

TMapLayout LayOutMap(const TCirMap& Map) {
  TMapLayout Layout{};
  Layout.Rings = ChooseRings(std::max(FarthestCentre(Map) * ReportUnitsPerPlotUnit, SmallestReach));
  Layout.OuterRadius = Layout.Rings.Step * Layout.Rings.Count / ReportUnitsPerPlotUnit;

  const double Outer = Layout.OuterRadius;
  // Starting from the outer ring's square keeps every ring inside the frame and Side above 0, even
  // for a map without wells.
  TBounds Bounds{-Outer, -Outer, Outer, Outer};
  for (const auto& Well : Map.Wells) {
    for (const auto& Point : Well.Points)
      Bounds.Add(Point.X, Point.Y);
    for (const auto& Tic : Well.Tics)
      Bounds.Add(Tic.X, Tic.Y);
    // One huge circle would otherwise set the scale and shrink the rings and traces to a speck.
    // Radii count by magnitude, so a negative one still widens the box.
    for (const auto& Circle : Well.Circles)
      if (std::abs(Circle.Radius) <= Outer)
        Bounds.Add(Circle.X, Circle.Y, std::abs(Circle.Radius));
  }

  // Dividing by 0.8 makes the margin a share of the finished side: an extent of 40 gives a side of
  // 50, with 5 free at each end.
  const double Side = std::max(Bounds.Right - Bounds.Left, Bounds.Top - Bounds.Bottom) / (1 - 2 * FrameMargin);
  const double CentreX = (Bounds.Left + Bounds.Right) / 2;
  const double CentreY = (Bounds.Bottom + Bounds.Top) / 2;
  // The frame is centred on the extent, so the origin sits off centre when the wells lie to one
  // side.
  Layout.MapFrame = {CentreX - Side / 2, CentreY - Side / 2, CentreX + Side / 2, CentreY + Side / 2};
  Layout.Panel = {Layout.MapFrame.Right, Layout.MapFrame.Bottom, Layout.MapFrame.Right + Side * PanelShare,
                  Layout.MapFrame.Top};
  const double Margin = Side * SheetMargin;
  Layout.Sheet = {Layout.MapFrame.Left - Margin, Layout.MapFrame.Bottom - Margin, Layout.Panel.Right + Margin,
                  Layout.Panel.Top + Margin};
  Layout.TextHeight = Side * TextShare;
  return Layout;
}

TWellCoverage CoverageOf(const TMapWell& Well, const TRect& Frame) {
  TWellCoverage Coverage{false, 0, 0};
  for (const auto& Point : Well.Points)
    Coverage.Shown = Coverage.Shown || Frame.Contains({Point.X, Point.Y});
  for (const auto& Tic : Well.Tics)
    Coverage.Shown = Coverage.Shown || Frame.Contains({Tic.X, Tic.Y});
  for (const auto& Circle : Well.Circles) {
    const TPoint Centre{Circle.X, Circle.Y};
    const double Radius = std::abs(Circle.Radius);
    // A disc is convex, so once all four corners are inside it the whole frame is, and no part of
    // the outline can show.
    const TPoint Corners[] = {{Frame.Left, Frame.Bottom}, {Frame.Right, Frame.Bottom}, {Frame.Right, Frame.Top},
                              {Frame.Left, Frame.Top}};
    if (std::all_of(std::begin(Corners), std::end(Corners), [&](TPoint Corner) {
          return Hypotenuse(Corner.X - Centre.X, Corner.Y - Centre.Y) < Radius;
        })) {
      ++Coverage.Covering;
      if (Circle.Radius >= BlankSeparationRadius)
        ++Coverage.WithoutErrorModel;
      continue;
    }
    const TClippedCircle Visible = ClipCircle(Centre, Radius, Frame);
    Coverage.Shown = Coverage.Shown || Visible.Whole || !Visible.Arcs.empty();
  }
  return Coverage;
}
