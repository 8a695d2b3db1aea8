// The readout panel of the depth cursor.
#include "map/draw/DepthCursor.h"

#include <algorithm>
#include <vector>

#include "map/draw/BandMarks.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/Panel.h"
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

namespace {

// The readout's heading and its depth; it keeps its size.
class TReadoutHeading : public TPanelBlock {
public:
  explicit TReadoutHeading(std::string At) : At_(std::move(At)) {}
  TBlockHeight Height(const TPanelColumn& Column) const override { return {(1.4 + 2 + 1.2) * Column.H, 0}; }
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double) const override {
    const double H = Column.H;
    Y -= 1.4 * H;
    Painter.Text({Column.Left(), Y}, "Depth cursor",
                 {1.4 * H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold}, Role::Readout);
    Y -= 2 * H;
    Painter.Text({Column.Left(), Y}, At_, {FittingHeight(At_, Column.Right() - Column.Left(), H), Black},
                 Role::Readout);
    return Y - 1.2 * H;
  }

private:
  std::string At_;
};

// A row a well, the smallest SF first: the name and SF, then the figures below them.
class TReadoutRows : public TPanelBlock {
public:
  explicit TReadoutRows(const TVerdict& Verdict)
      : Verdict_(Verdict), Wells_(ScanAtDepth(*Verdict.Scan, *Verdict.At)), Listed_(Wells_.size()) {}
  TBlockHeight Height(const TPanelColumn& Column) const override {
    // Those left out take a row of their own.
    const std::size_t Rows = std::max<std::size_t>(1, Listed_ + (Listed_ < Wells_.size() ? 1 : 0));
    return {0, RowShare * Column.H * static_cast<double>(Rows)};
  }
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;
  // The wells with the largest SF are the ones left out.
  void Trim(const TPanelColumn& Column, double Height, double Shrink) override {
    while (Listed_ > 0 && Shrink * this->Height(Column).Shrinking > Height)
      --Listed_;
  }

private:
  static constexpr double RowShare = 2.8;
  const TVerdict& Verdict_;
  std::vector<TWellAtDepth> Wells_;
  std::size_t Listed_;
};

double TReadoutRows::Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const {
  const TScan& Scan = *Verdict_.Scan;
  const double Left = Column.Left(), Right = Column.Right();
  const double Size = RowShare * Column.H * Shrink / RowShare;
  const std::vector<std::size_t> Order = ReadingOrder(Wells_);
  for (std::size_t k = 0; k < Listed_; ++k) {
    const std::size_t i = Order[k];
    const TWellAtDepth& W = Wells_[i];
    Y -= 1.2 * Size;
    const TBand Band = BandOf(W.Sf, Verdict_.Levels);
    const TRgb Colour = BandColour(Band);
    const TWellStroke Stroke = WellStroke(i);
    // Long and thin enough to show a few rounds of the well's dashes.
    Painter.Line({Left, Y + 0.4 * Size}, {Left + 3 * Size, Y + 0.4 * Size}, {Stroke.Colour, 0.12 * Size, Stroke.Dash},
                 Role::Readout);
    const std::string Sf = W.Sf ? "SF " + FormatSf(*W.Sf, Verdict_.Levels) : W.Held == THeld::Nowhere ? "-" : "no SF";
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
  if (Listed_ < Wells_.size()) {
    const std::string More = "and " + std::to_string(Wells_.size() - Listed_) + " more wells";
    Y -= 1.2 * Size;
    Painter.Text({Left, Y}, More, {FittingHeight(More, Right - Left, Size), LabelGrey}, Role::Readout);
    Y -= 1.6 * Size;
  }
  return Y;
}

}  // namespace

void DrawReadoutPanel(TPainter& Painter, const TRect& Panel, double H, const TVerdict& Verdict) {
  Painter.BeginLayer({"READOUT", Black});
  const TPoint Corners[] = {{Panel.Left, Panel.Bottom}, {Panel.Right, Panel.Bottom}, {Panel.Right, Panel.Top},
                            {Panel.Left, Panel.Top}};
  Painter.Polyline(Corners, true, {Black, 0.07 * H}, Role::Frame);
  TReadoutHeading Heading("at " + CursorDepthText(*Verdict.Scan, *Verdict.At));
  TReadoutRows Rows(Verdict);
  TPanelBlock* const Blocks[] = {&Heading, &Rows};
  DrawPanel(Painter, ColumnOf(Panel, H), Blocks);
}
