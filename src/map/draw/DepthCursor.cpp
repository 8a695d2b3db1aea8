// The readout panel of the depth cursor.
#include "map/draw/DepthCursor.h"

#include <algorithm>
#include <vector>

#include "map/draw/BandMarks.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/TitleBlock.h"
#include "map/draw/WellStroke.h"
#include "verdict/Readout.h"

namespace {

// A well's second line: distance, separation and bearing at the depth, or why it has none.
std::string FiguresLine(const TWellAtDepth& At) {
  if (At.Held == THeld::Nowhere)
    return "no station at this depth";
  return "D " + FormatHundredths(At.Distance) + "   S " +
         (At.Separation ? FormatHundredths(*At.Separation) : std::string("-")) + "   " +
         FormatHundredths(At.Bearing) + "\xB0";
}

}  // namespace

TReadoutPlace ReadoutBeside(const TRect& Sheet, const TRect& Panel, double Width) {
  const double Gap = Sheet.Right - Panel.Right;
  const TRect Readout{Panel.Right + Gap, Panel.Bottom, Panel.Right + Gap + Width, Panel.Top};
  return {{Sheet.Left, Sheet.Bottom, Readout.Right + Gap, Sheet.Top}, Readout};
}

std::string CursorDepthText(const TScan& Scan, double Z) {
  return FormatHundredths(Z) + (Scan.Unit.empty() ? "" : " " + Scan.Unit);
}

void DrawReadoutPanel(TPainter& Painter, const TRect& Panel, double H, const TVerdict& Verdict) {
  const TScan& Scan = *Verdict.Scan;
  Painter.BeginLayer({"READOUT", Black});
  const TPoint Corners[] = {{Panel.Left, Panel.Bottom}, {Panel.Right, Panel.Bottom}, {Panel.Right, Panel.Top},
                            {Panel.Left, Panel.Top}};
  Painter.Polyline(Corners, true, {Black, 0.07 * H}, Role::Frame);
  const double Pad = 1.2 * H;
  const double Left = Panel.Left + Pad, Right = Panel.Right - Pad;
  double Y = Panel.Top - Pad - 1.4 * H;
  Painter.Text({Left, Y}, "Depth cursor", {1.4 * H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
               Role::Readout);
  Y -= 2 * H;
  const std::string At = "at " + CursorDepthText(Scan, *Verdict.At);
  Painter.Text({Left, Y}, At, {FittingHeight(At, Right - Left, H), Black}, Role::Readout);
  Y -= 1.2 * H;

  const std::vector<TWellAtDepth> Wells = ScanAtDepth(Scan, *Verdict.At);
  const double Room = Y - (Panel.Bottom + Pad);
  // A row: the name and SF, then the figures below them.
  const double Row = std::min(2.8 * H, Room / std::max<double>(1, static_cast<double>(Wells.size())));
  const double Size = Row / 2.8;
  for (const std::size_t i : ReadingOrder(Wells)) {
    const TWellAtDepth& W = Wells[i];
    Y -= 1.2 * Size;
    const TBand Band = BandOf(W.Sf, Verdict.Levels);
    const TRgb Colour = BandColour(Band);
    const TWellStroke Stroke = WellStroke(i);
    // Long and thin enough to show a few rounds of the well's dashes.
    Painter.Line({Left, Y + 0.4 * Size}, {Left + 3 * Size, Y + 0.4 * Size}, {Stroke.Colour, 0.12 * Size, Stroke.Dash},
                 Role::Readout);
    const std::string Sf = W.Sf ? "SF " + FormatSf(*W.Sf, Verdict.Levels) : W.Held == THeld::Nowhere ? "-" : "no SF";
    const TTextStyle SfStyle{Size, Colour, THorizontal::Right, TVertical::Baseline, TFont::Bold};
    double SfWidth = TextBox({Right, Y}, Sf, SfStyle).Width();
    Painter.Text({Right, Y}, Sf, SfStyle, Role::Readout);
    // The band's mark before its SF, so that a grey copy still tells the band.
    if (W.Sf) {
      DrawBandMark(Painter, Band, {Right - SfWidth - 0.6 * Size, Y + 0.35 * Size}, 0.35 * Size, false, Role::Readout);
      SfWidth += 1.2 * Size;
    }
    const std::string Name = Scan.Wells[i].Names.Short;
    const double NameLeft = Left + 3.6 * Size;
    Painter.Text({NameLeft, Y}, Name,
                 {FittingHeight(Name, Right - SfWidth - Size - NameLeft, Size), Colour, THorizontal::Left,
                  TVertical::Baseline, TFont::Bold},
                 Role::Readout);
    Y -= 1.3 * Size;
    const std::string Figures = FiguresLine(W);
    Painter.Text({NameLeft, Y}, Figures, {FittingHeight(Figures, Right - NameLeft, 0.8 * Size), LabelGrey},
                 Role::Readout);
    Y -= 0.3 * Size;
  }
}
