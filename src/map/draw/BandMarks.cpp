// The bands' colours and marks.
#include "map/draw/BandMarks.h"

#include "map/draw/DrawingNames.h"
#include "paint/PlaneMath.h"

namespace {

constexpr TRgb White{255, 255, 255};
// Sides of a circle's mark: round at every size a mark is drawn.
constexpr int CircleSides = 24;
// The rim round an edged mark, as a share of its size.
constexpr double RimShare = 0.3;

// Points at Radius from C, the first at Degrees counter-clockwise from the X axis, Count in a turn.
std::vector<TPoint> Round(TPoint C, double Radius, double Degrees, int Count) {
  std::vector<TPoint> Points;
  for (int i = 0; i < Count; ++i) {
    const TDirection D = DegreesDirection(Degrees + 360.0 * i / Count);
    Points.push_back({C.X + Radius * D.Cosine, C.Y + Radius * D.Sine});
  }
  return Points;
}

}  // namespace

TRgb BandColour(TBand Band) {
  switch (Band) {
  case TBand::Stop: return {210, 30, 30};
  case TBand::DeepCaution: return {205, 110, 0};
  case TBand::Caution: return {240, 175, 0};
  case TBand::Clear: return {40, 150, 60};
  case TBand::NoErrorModel: break;
  }
  return {150, 150, 150};
}

std::vector<TPoint> BandMark(TBand Band, TPoint C, double Half) {
  switch (Band) {
  case TBand::Stop: return Round(C, 1.3 * Half, -90, 4);
  case TBand::DeepCaution: return Round({C.X, C.Y + 0.2 * Half}, 1.45 * Half, -90, 3);
  case TBand::Caution: return Round({C.X, C.Y - 0.2 * Half}, 1.45 * Half, 90, 3);
  case TBand::Clear: return Round(C, Half, 0, CircleSides);
  case TBand::NoErrorModel: break;
  }
  return Round(C, 1.2 * Half, 45, 4);
}

void DrawBandMark(TPainter& Painter, TBand Band, TPoint C, double Half, bool Edged, TRole Role) {
  if (Edged)
    Painter.Polygon(BandMark(Band, C, (1 + RimShare) * Half), {White, 1}, Role::MarkerEdge);
  Painter.Polygon(BandMark(Band, C, Half), {BandColour(Band), 1}, Role);
}
