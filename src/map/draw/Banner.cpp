// The notice: an amber band, a darker edge below it, black bold text.
#include "map/draw/Banner.h"

#include <algorithm>

#include "map/draw/DrawingNames.h"
#include "map/draw/TitleBlock.h"

namespace {

constexpr TRgb Amber{255, 214, 102};
constexpr TRgb Edge{205, 110, 0};
// A twenty-fifth of the sheet's height: a line of text with room round it.
constexpr double BandShare = 0.04;

}  // namespace

void DrawBanner(TPainter& Painter, const TRect& Band, std::string_view Text) {
  Painter.BeginLayer({"NOTICE", Black});
  const TPoint Area[] = {
      {Band.Left, Band.Bottom}, {Band.Right, Band.Bottom}, {Band.Right, Band.Top}, {Band.Left, Band.Top}};
  Painter.Polygon(Area, {Amber, 1}, Role::Notice);
  const double Height = Band.Height();
  Painter.Line({Band.Left, Band.Bottom}, {Band.Right, Band.Bottom}, {Edge, 0.08 * Height}, Role::Notice);
  const double Pad = 0.5 * Height;
  Painter.Text({Band.Left + Pad, (Band.Bottom + Band.Top) / 2}, Text,
               {FittingHeight(Text, std::max(Band.Width() - 2 * Pad, 0.0), 0.45 * Height), Black, THorizontal::Left,
                TVertical::Middle, TFont::Bold},
               Role::Notice);
}

TRect BannerBand(const TRect& Sheet) {
  return {Sheet.Left, Sheet.Top - BandShare * Sheet.Height(), Sheet.Right, Sheet.Top};
}
