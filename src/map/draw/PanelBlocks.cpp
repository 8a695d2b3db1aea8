// The wells' legend, the bands' legend and the survey program as blocks of a panel.
#include "map/draw/PanelBlocks.h"

#include <algorithm>

#include "map/draw/DrawingNames.h"
#include "map/draw/TitleBlock.h"

namespace {

// In capital heights: the room above a block's heading; under the survey program's heading; a
// survey program line's capitals and its step, in its capitals.
constexpr double HeadingLeadShare = 0.6;
constexpr double BelowProgramHeadingShare = 1.8;
constexpr double ProgramShare = 0.9;
constexpr double ProgramStepShare = 1.45;
// A monospaced character advances about 0.82 of its capitals' height.
constexpr double MonoAdvanceShare = 0.82;
// The bands' legend's own step from row to row, in its capitals.
constexpr double BandRowShare = 1.4;

// Skips empty content, so callers can pass an optional text, such as a row's note, without testing
// it.
void Text(TPainter& Painter, TPoint At, std::string_view Content, const TTextStyle& Style, TRole Role) {
  if (!Content.empty())
    Painter.Text(At, Content, Style, Role);
}

// Set at the column's full H: headings keep their size while the rows under them shrink.
void Heading(TPainter& Painter, const TPanelColumn& Column, double Y, std::string_view Content) {
  Text(Painter, {Column.Left(), Y}, Content, {Column.H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
       Role::Title);
}

}  // namespace

// Listed_ counts the member Rows_, which is declared and so filled before it; the parameter has
// been moved from by then.
TWellsLegend::TWellsLegend(std::vector<TLegendRow> Rows, const TLegendLook& Look, bool RowsApart)
    : Rows_(std::move(Rows)), Listed_(Rows_.size()), Look_(Look), RowsApart_(RowsApart) {}

double TWellsLegend::Step(std::size_t Index) const { return Rows_[Index].Note.empty() ? Look_.Row : Look_.NotedRow; }

// Must add up to the same steps that Draw takes. The extra Look_.Row is the line that stands for
// the wells left out, or for a legend without wells. With MapLegendLook, three listed of ten wells
// without notes take 2 + 1.6 + 3 x 1.6 = 8.4.
double TWellsLegend::RowShares(std::size_t Count) const {
  double Shares = Look_.FirstRow + (Count < Rows_.size() || Rows_.empty() ? Look_.Row : 0);
  for (std::size_t i = 0; i < Count; ++i)
    Shares += Step(i);
  return Shares;
}

TBlockHeight TWellsLegend::Height(const TPanelColumn& Column) const {
  return {HeadingLeadShare * Column.H, RowShares(Listed_) * Column.H};
}

// Dropping the first well may save nothing, as the line for those left out takes its place: ten
// wells without notes take 2 + 10 x 1.6 = 18 with MapLegendLook, and nine with that line take 18
// too. The loop therefore goes on until the height fits or no well is listed; the heading and the
// line remain even then.
void TWellsLegend::Trim(const TPanelColumn& Column, double Height, double Shrink) {
  while (Listed_ > 0 && HeadingLeadShare * Column.H + Shrink * RowShares(Listed_) * Column.H > Height)
    --Listed_;
}

double TWellsLegend::Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const {
  const double H = Column.H;
  Y -= HeadingLeadShare * H;
  Heading(Painter, Column, Y, "Wells");
  // Kept with Baselines_ for DrawRow, which may be called after Draw has returned and must use the
  // same shrink.
  Unit_ = H * Shrink;
  Y -= Look_.FirstRow * H * Shrink;
  // Cleared so that a second Draw does not leave the rows of the first in front of its own.
  Baselines_.clear();
  for (std::size_t i = 0; i < Listed_; ++i) {
    // Baselines are recorded even when the rows are drawn apart, so the space they need is
    // reserved either way.
    Baselines_.push_back(Y);
    Y -= Step(i) * Unit_;
  }
  const std::string Left =
      Rows_.empty() ? NoWellpathNote
                    : Listed_ < Rows_.size() ? "and " + std::to_string(Rows_.size() - Listed_) + " more wells" : "";
  if (!Left.empty()) {
    Text(Painter, {Column.Left(), Y}, Left,
         {FittingHeight(Left, Column.Right() - Column.Left(), Look_.Empty * Unit_), LabelGrey}, Role::LegendNote);
    Y -= Look_.Row * Unit_;
  }
  if (!RowsApart_)
    for (std::size_t i = 0; i < Listed_; ++i)
      DrawRow(Painter, Column, i);
  return Y;
}

void TWellsLegend::DrawRow(TPainter& Painter, const TPanelColumn& Column, std::size_t Index) const {
  // Covers a well that Trim left out as well as a call before any Draw, when no baseline is
  // recorded.
  if (Index >= Baselines_.size())
    return;
  const TLegendRow& Row = Rows_[Index];
  const double Left = Column.Left(), Right = Column.Right();
  const double Y = Baselines_[Index];
  const double Mid = Y + Look_.StrokeMid * Unit_;
  Painter.Line({Left, Mid}, {Left + Look_.StrokeLength * Unit_, Mid},
               {Row.Stroke.Colour, Look_.StrokeWidth * Unit_, Row.Stroke.Dash}, Role::Legend);
  const std::string& Name = Row.Name;
  const double NameLeft = Left + Look_.NameLeft * Unit_;
  Text(Painter, {NameLeft, Y}, Name, {FittingHeight(Name, Right - NameLeft, Look_.Name * Unit_), Row.Stroke.Colour},
       Role::Legend);
  // The note hangs 1.1 units below the name, inside the taller step that Step gives a row with a
  // note in MapLegendLook. Its 0.75 capitals come to 0.6 of the panel's at LeastShrink, unless a
  // narrow panel makes them smaller.
  Text(Painter, {NameLeft, Y - 1.1 * Unit_}, Row.Note,
       {FittingHeight(Row.Note, Right - NameLeft, 0.75 * Unit_), LabelGrey}, Role::LegendNote);
}

// Levels is held by reference and must outlive the block; Distances is the block's own copy.
TBandsLegend::TBandsLegend(const TSfLevels& Levels, double Lead, double Tail, std::vector<std::string> Distances)
    : Levels_(Levels), Lead_(Lead), Tail_(Tail), Distances_(std::move(Distances)) {}

// BandLegendHeight includes a full row step after the last row, which Tail replaces. Two levels
// without distances take 1.6 + 4 x 1.4 = 7.2 H; a Lead of 1 and a Tail of 2 make that 1 + 7.2 +
// 0.6 = 8.8 H. All of it shrinks, as Draw passes on the shrunk H.
TBlockHeight TBandsLegend::Height(const TPanelColumn& Column) const {
  const double H = Column.H;
  return {0, Lead_ * H + BandLegendHeight(Levels_, H, Distances_) + (Tail_ - BandRowShare) * H};
}

double TBandsLegend::Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const {
  const double H = Column.H;
  Y -= Lead_ * H * Shrink;
  return DrawBandLegend(Painter, Column.Left(), Column.Right(), Y, H * Shrink, Levels_, Distances_) +
         (BandRowShare - Tail_) * H * Shrink;
}

// Keeps a reference to Lines, so the caller's vector must outlive the block.
TSurveyProgram::TSurveyProgram(const std::vector<std::string>& Lines) : Lines_(Lines) {}

// Reckons each line at its full step of 1.45 x 0.9 = 1.305 H. Where Draw sets smaller capitals to
// fit the width, the block ends higher than this height allows for.
TBlockHeight TSurveyProgram::Height(const TPanelColumn& Column) const {
  const double Lines = static_cast<double>(Lines_.size());
  return {0, (HeadingLeadShare + BelowProgramHeadingShare + Lines * ProgramStepShare * ProgramShare) * Column.H};
}

double TSurveyProgram::Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double Shrink) const {
  const double H = Column.H;
  std::size_t Widest = 0;
  for (const auto& Line : Lines_)
    Widest = std::max(Widest, Line.size());
  Y -= HeadingLeadShare * H * Shrink;
  Heading(Painter, Column, Y, "Survey program");
  Y -= BelowProgramHeadingShare * H * Shrink;
  // The smaller of the shrunk size and the size at which the longest line fits: 80 characters in a
  // width of 40 give 40 / (0.82 x 80), about 0.61. One size serves all lines, so their columns
  // stay aligned. Without any characters the division is avoided and the shrunk size is taken.
  const double Mono = std::min(ProgramShare * H * Shrink,
                               Widest > 0 ? Column.Width() / (MonoAdvanceShare * static_cast<double>(Widest)) : H);
  for (const auto& Line : Lines_) {
    Text(Painter, {Column.Left(), Y}, Line, {Mono, Black, THorizontal::Left, TVertical::Baseline, TFont::Mono},
         Role::Title);
    Y -= ProgramStepShare * Mono;
  }
  return Y;
}
