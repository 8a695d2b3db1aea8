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
#include "verdict/Ahead.h"
#include "verdict/Readout.h"
#include "verdict/Rules.h"

namespace {

// A well's second line: distance, separation and bearing at the depth, or why it has none.
std::string FiguresLine(const TWellAtDepth& At) {
  if (At.Held == THeld::Nowhere)
    return "no station at this depth";
  // A missing separation shows as "-". The degree sign is the single byte B0, as in Latin-1, not
  // UTF-8.
  return "D " + FormatHundredths(At.Distance) + "   S " +
         (At.Separation ? FormatHundredths(*At.Separation) : std::string("-")) + "   " +
         FormatHundredths(At.Bearing) + "\xB0";
}

}  // namespace

TReadoutPlace ReadoutBeside(const TRect& Sheet, const TRect& Panel, double Width) {
  // The sheet's right margin is used again on both sides of the readout: with the sheet ending at
  // 100, the panel at 95 and Width 30, the readout spans 100 to 130 and the widened sheet ends at
  // 135.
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

// A row a well, the smallest SF first: the name and SF, then the figures below them, then what lies
// ahead and, where a distance rule and not the SF puts the well in the stop band, that reason.
class TReadoutRows : public TPanelBlock {
public:
  TReadoutRows(const TVerdict& Verdict, const std::vector<std::vector<TAhead>>& Ahead,
               const std::vector<TWellRules>& Rules)
      : Verdict_(Verdict), Wells_(ScanAtDepth(*Verdict.Scan, *Verdict.At)), Listed_(Wells_.size()) {
    for (std::size_t i = 0; i < Wells_.size(); ++i) {
      const TWellAtDepth& W = Wells_[i];
      Judged_.push_back(W.Held == THeld::Nowhere ? TJudged{}
                                                 : Judge(Rules[i], *Verdict.At, W.Distance, W.Sf));
      std::string Text = WellAheadText(Ahead[i], *Verdict.At, Verdict.Levels, Verdict.Scan->Unit);
      if (Judged_[i].ByDistance)
        Text += (Text.empty() ? "" : "; ") + std::string(StopByDistance);
      Ahead_.push_back(std::move(Text));
    }
  }
  TBlockHeight Height(const TPanelColumn& Column) const override {
    // Those left out take a row of their own; a well with something ahead a line more.
    const std::vector<std::size_t> Order = ReadingOrder(Wells_);
    double Rows = Listed_ < Wells_.size() || Listed_ == 0 ? 1 : 0;
    for (std::size_t k = 0; k < Listed_; ++k)
      Rows += Ahead_[Order[k]].empty() ? 1 : 1 + AheadShare / RowShare;
    return {0, RowShare * Column.H * Rows};
  }
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const override;
  // The wells with the largest SF are the ones left out.
  void Trim(const TPanelColumn& Column, double Height, double Shrink) override {
    while (Listed_ > 0 && Shrink * this->Height(Column).Shrinking > Height)
      --Listed_;
  }

private:
  static constexpr double RowShare = 2.8;
  static constexpr double AheadShare = 1.0;
  const TVerdict& Verdict_;
  std::vector<TWellAtDepth> Wells_;
  std::size_t Listed_;
  // Each well's band at the depth, judged by its rules.
  std::vector<TJudged> Judged_;
  // What lies ahead of each well, and the band's reason, as its third line tells them.
  std::vector<std::string> Ahead_;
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
    const TBand Band = Judged_[i].Band;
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
    if (!Ahead_[i].empty()) {
      Y -= AheadShare * Size;
      Painter.Text({NameLeft, Y}, Ahead_[i], {FittingHeight(Ahead_[i], Right - NameLeft, 0.8 * Size), Black},
                   Role::Readout);
    }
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

// What lies ahead of the cursor over all wells: a line a level, from the last down, under its
// heading, one too wide for the column going on in a second line at its next crossing; it keeps its
// size.
class TReadoutAhead : public TPanelBlock {
public:
  TReadoutAhead(const std::vector<std::string>& Parts, double Width, double H) {
    const TTextStyle Style{0.8 * H, Black};
    for (const std::string& Part : Parts) {
      const std::size_t Next = Part.find(", next ");
      if (Next == std::string::npos || TextWidth(Part, Style) <= Width) {
        Parts_.push_back(Part);
        continue;
      }
      Parts_.push_back(Part.substr(0, Next + 1));
      Parts_.push_back("  " + Part.substr(Next + 2));
    }
  }
  TBlockHeight Height(const TPanelColumn& Column) const override {
    return {(1.4 + 1.2 * static_cast<double>(Parts_.size()) + 0.8) * Column.H, 0};
  }
  double Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double) const override {
    const double H = Column.H;
    Y -= 1.2 * H;
    Painter.Text({Column.Left(), Y}, "Ahead", {H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
                 Role::Readout);
    for (const std::string& Part : Parts_) {
      Y -= 1.2 * H;
      Painter.Text({Column.Left(), Y}, Part, {FittingHeight(Part, Column.Right() - Column.Left(), 0.8 * H), Black},
                   Role::Readout);
    }
    return Y - 1.0 * H;
  }

private:
  std::vector<std::string> Parts_;
};

}  // namespace

void DrawReadoutPanel(TPainter& Painter, const TRect& Panel, double H, const TVerdict& Verdict) {
  Painter.BeginLayer({"READOUT", Black});
  const TPoint Corners[] = {{Panel.Left, Panel.Bottom}, {Panel.Right, Panel.Bottom}, {Panel.Right, Panel.Top},
                            {Panel.Left, Panel.Top}};
  Painter.Polyline(Corners, true, {Black, 0.07 * H}, Role::Frame);
  TReadoutHeading Heading("at " + CursorDepthText(*Verdict.Scan, *Verdict.At));
  const TScan& Scan = *Verdict.Scan;
  const std::vector<TWellRules> Rules = RulesForWells(RulesOf(Verdict), Scan);
  const std::vector<std::vector<TAhead>> Ahead = ScanAhead(Scan, *Verdict.At, Rules);
  // The names in the files' code page, as the painters take them.
  const TPanelColumn Column = ColumnOf(Panel, H);
  TReadoutAhead Summary(AheadParts(Scan, *Verdict.At, Verdict.Levels, Ahead, false), Column.Right() - Column.Left(),
                        H);
  TReadoutRows Rows(Verdict, Ahead, Rules);
  TPanelBlock* const Blocks[] = {&Heading, &Summary, &Rows};
  DrawPanel(Painter, Column, Blocks);
}
