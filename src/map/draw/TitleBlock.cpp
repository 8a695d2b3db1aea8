// The panel's title block and the bands' legend, shared by the map and the charts.
#include "map/draw/TitleBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "map/draw/DrawingNames.h"
#include "paint/DecimalText.h"

namespace {

void Text(TPainter& Painter, TPoint At, std::string_view Content, const TTextStyle& Style, TRole Role) {
  if (!Content.empty())
    Painter.Text(At, Content, Style, Role);
}

}  // namespace

double FittingHeight(std::string_view Text, double Width, double Height) {
  return Text.empty() ? Height : std::min(Height, Width / (0.78 * static_cast<double>(Text.size())));
}

double DrawTitleBlock(TPainter& Painter, const TRect& Panel, double H, std::string_view Title,
                      const TMapHeader& Header) {
  const double Pad = 1.2 * H;
  const double Left = Panel.Left + Pad;
  double Y = Panel.Top - Pad - 1.4 * H;
  Text(Painter, {Left, Y}, Title, {1.4 * H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold}, Role::Title);
  Y -= 2.4 * H;
  const std::string Depths = Header.From.empty() && Header.To.empty() ? std::string() : Header.From + " to " + Header.To;
  const std::pair<const char*, const std::string*> Rows[] = {
      {"Client", &Header.Client},     {"Field", &Header.Field},           {"Well", &Header.Well},
      {"Rig", &Header.Rig},           {"Map no.", &Header.MapNumber},     {"Plan no.", &Header.PlanNumber},
      {"Scale", &Header.Scale},       {"Depths", &Depths}};
  const double ValueLeft = Left + 6.5 * H;
  for (const auto& [Label, Value] : Rows) {
    Text(Painter, {Left, Y}, Label, {H, LabelGrey}, Role::Title);
    Text(Painter, {ValueLeft, Y}, *Value, {FittingHeight(*Value, Panel.Right - Pad - ValueLeft, H), Black},
         Role::Title);
    Y -= 1.7 * H;
  }
  return Y;
}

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

std::string LevelText(double Level) {
  const std::string Shortest = ShortestText(Level);
  const std::size_t Point = Shortest.find('.');
  const std::size_t Decimals = Point == std::string::npos ? 0 : Shortest.size() - Point - 1;
  return Decimals >= 2 ? Shortest : FormatHundredths(Level);
}

std::string MarkerText(double Sf, double Depth, const TSfLevels& Levels) {
  return "SF " + FormatSf(Sf, Levels) + " @ " + FixedText(Depth, 0);
}

double BandLegendHeight(const TSfLevels& Levels, double H) {
  return 1.6 * H + 1.4 * H * static_cast<double>(Levels.Values.size() + 2);
}

double DrawBandLegend(TPainter& Painter, double Left, double Right, double Y, double H, const TSfLevels& Levels) {
  const std::vector<double>& L = Levels.Values;
  std::vector<std::pair<TBand, std::string>> Rows{{TBand::Stop, "below " + LevelText(L.front()) + ": stop"}};
  if (L.size() == 3)
    Rows.push_back({TBand::DeepCaution, LevelText(L[0]) + " to " + LevelText(L[1]) + ": caution"});
  if (L.size() > 1)
    Rows.push_back({TBand::Caution, LevelText(L[L.size() - 2]) + " to " + LevelText(L.back()) + ": caution"});
  Rows.push_back({TBand::Clear, LevelText(L.back()) + " and above: clear"});
  Rows.push_back({TBand::NoErrorModel, "no SF: no error model"});
  Text(Painter, {Left, Y}, "Separation factor", {H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
       Role::Title);
  Y -= 1.6 * H;
  const double TextLeft = Left + 2 * H;
  for (const auto& [Band, Label] : Rows) {
    const TPoint Square[] = {{Left, Y}, {Left + 1.2 * H, Y}, {Left + 1.2 * H, Y + H}, {Left, Y + H}};
    Painter.Polygon(Square, {BandColour(Band), 1}, Role::Legend);
    Text(Painter, {TextLeft, Y}, Label, {FittingHeight(Label, Right - TextLeft, 0.9 * H), Black}, Role::Legend);
    Y -= 1.4 * H;
  }
  return Y;
}

std::vector<TPoint> SquareAt(TPoint C, double Half) {
  return {{C.X - Half, C.Y - Half}, {C.X + Half, C.Y - Half}, {C.X + Half, C.Y + Half}, {C.X - Half, C.Y + Half}};
}

std::vector<TPoint> DiamondAt(TPoint C, double Half) {
  return {{C.X, C.Y - Half}, {C.X + Half, C.Y}, {C.X, C.Y + Half}, {C.X - Half, C.Y}};
}
