// Strokes, rings and discs as outlines.
#include "paint/StrokeOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "survey/SineCosine.h"

namespace {

// How far, in pixels, a side may stray from its circle. Each circle keeps its area, so a finer cut
// changes a picture by little (a twentieth instead of a fifth: 0.14/255 on average over the big
// map) and costs much: its edges are most of a picture's work.
constexpr double Tolerance = 0.2;
constexpr double Pi = 3.14159265358979323846;
constexpr int FewestSides = 8, MostSides = 8192;

// A unit circle of Sides sides, turning the way the segments' rectangles turn, its radius widened
// so that its area is the circle's.
std::vector<TPoint> MakeUnitCircle(int Sides) {
  std::vector<TPoint> Points(static_cast<std::size_t>(Sides));
  long double Sine = 0, Cosine = 1;
  SineCosine(2 * Pi / Sides, Sine, Cosine);
  // A polygon of n sides inscribed in a unit circle has area n sin(2 pi / n) / 2.
  const double Widen = std::sqrt(2 * Pi / (Sides * static_cast<double>(Sine)));
  for (int i = 0; i < Sides; ++i) {
    long double S = 0, C = 1;
    SineCosine(-2 * Pi * i / Sides, S, C);
    Points[static_cast<std::size_t>(i)] = {static_cast<double>(C) * Widen, static_cast<double>(S) * Widen};
  }
  return Points;
}

// Circles of 8, 16, ... sides, made once.
const std::vector<TPoint>& UnitCircle(double Radius) {
  static const std::array<std::vector<TPoint>, 11> Circles = [] {
    std::array<std::vector<TPoint>, 11> Made;
    for (std::size_t i = 0; i < Made.size(); ++i)
      Made[i] = MakeUnitCircle(FewestSides << i);
    return Made;
  }();
  // A side spanning angle a strays r a^2 / 8 from the circle.
  const double Needed = 2 * Pi / std::sqrt(8 * Tolerance / std::max(Radius, Tolerance));
  std::size_t i = 0;
  while (i + 1 < Circles.size() && (FewestSides << i) < Needed)
    ++i;
  static_assert((FewestSides << 10) == MostSides);
  return Circles[i];
}

void AddCircle(TScanConverter& Converter, TPoint Centre, double Radius, bool Reversed) {
  const double Reach = CircleReach * Radius;
  if (!Converter.Reaches(Centre.Y - Reach, Centre.Y + Reach))
    return;
  const std::vector<TPoint>& Unit = UnitCircle(Radius);
  const std::size_t N = Unit.size();
  const auto At = [&](std::size_t i) {
    const TPoint U = Unit[Reversed ? N - 1 - i : i];
    return TPoint{Centre.X + U.X * Radius, Centre.Y + U.Y * Radius};
  };
  TPoint Last = At(N - 1);
  for (std::size_t i = 0; i < N; ++i) {
    const TPoint Next = At(i);
    Converter.Edge(Last, Next);
    Last = Next;
  }
}

void AddSegment(TScanConverter& Converter, TPoint A, TPoint B, double HalfWidth) {
  const double DX = B.X - A.X, DY = B.Y - A.Y;
  const double Length = std::sqrt(DX * DX + DY * DY);
  if (Length == 0 || !Converter.Reaches(std::min(A.Y, B.Y) - HalfWidth, std::max(A.Y, B.Y) + HalfWidth))
    return;
  const double NX = -DY / Length * HalfWidth, NY = DX / Length * HalfWidth;
  const TPoint Corners[] = {{A.X + NX, A.Y + NY}, {B.X + NX, B.Y + NY}, {B.X - NX, B.Y - NY}, {A.X - NX, A.Y - NY}};
  Converter.Outline(Corners);
}

void AddSolid(TScanConverter& Converter, std::span<const TPoint> Points, double HalfWidth) {
  for (std::size_t i = 0; i < Points.size(); ++i) {
    AddDisc(Converter, Points[i], HalfWidth);
    if (i + 1 < Points.size())
      AddSegment(Converter, Points[i], Points[i + 1], HalfWidth);
  }
}

}  // namespace

void AddDisc(TScanConverter& Converter, TPoint Centre, double Radius) {
  if (Radius > 0)
    AddCircle(Converter, Centre, Radius, false);
}

void AddRing(TScanConverter& Converter, TPoint Centre, double Radius, double HalfWidth) {
  AddDisc(Converter, Centre, Radius + HalfWidth);
  if (Radius - HalfWidth > 0)
    AddCircle(Converter, Centre, Radius - HalfWidth, true);
}

std::vector<TPoint> CirclePoints(TPoint Centre, double Radius) {
  std::vector<TPoint> Points;
  for (const TPoint& U : UnitCircle(Radius))
    Points.push_back({Centre.X + U.X * Radius, Centre.Y + U.Y * Radius});
  return Points;
}

void AddStroke(TScanConverter& Converter, std::span<const TPoint> Points, bool Closed, double Width,
               std::span<const double> Pattern) {
  if (Points.empty() || !(Width > 0))
    return;
  std::vector<TPoint> Path(Points.begin(), Points.end());
  if (Closed)
    Path.push_back(Points.front());
  const double HalfWidth = Width / 2;
  if (Pattern.empty()) {
    AddSolid(Converter, Path, HalfWidth);
    return;
  }
  // Walked along its length: each dash is a solid piece of its own, with its own round caps.
  std::size_t Step = 0;
  double Left = Pattern[0] * Width;
  std::vector<TPoint> Dash{Path.front()};
  for (std::size_t i = 0; i + 1 < Path.size(); ++i) {
    TPoint From = Path[i];
    const TPoint To = Path[i + 1];
    double DX = To.X - From.X, DY = To.Y - From.Y;
    double Length = std::sqrt(DX * DX + DY * DY);
    while (Length >= Left) {
      const double T = Left / Length;
      From = {From.X + DX * T, From.Y + DY * T};
      DX = To.X - From.X;
      DY = To.Y - From.Y;
      Length -= Left;
      if (Step % 2 == 0) {
        Dash.push_back(From);
        AddSolid(Converter, Dash, HalfWidth);
      }
      Dash.assign(1, From);
      Step = (Step + 1) % Pattern.size();
      Left = Pattern[Step] * Width;
    }
    Left -= Length;
    if (Step % 2 == 0)
      Dash.push_back(To);
    else
      Dash.assign(1, To);
  }
  if (Step % 2 == 0 && Dash.size() > 1)
    AddSolid(Converter, Dash, HalfWidth);
}
