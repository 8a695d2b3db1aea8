// The panel's title block and the bands' legend, shared by the map and the charts.
#include "map/draw/TitleBlock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Version.h"
#include "form/ControlTable.h"
#include "map/draw/BandMarks.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "paint/DecimalText.h"

namespace {

// In capital heights: the title's size and the room under it, a row's height,
// a value's second line, the room between the labels and the values.
constexpr double TitleShare = 1.4;
constexpr double BelowTitleShare = 2.4;
constexpr double RowShare = 1.7;
// Smaller than RowShare, so that a value's two lines read as one row.
constexpr double SecondLineShare = 1.35;
constexpr double LabelGapShare = 1.0;

// Without a painter, the title block is only measured.
void Text(TPainter* Painter, TPoint At, std::string_view Content, const TTextStyle& Style, TRole Role) {
  if (Painter && !Content.empty())
    Painter->Text(At, Content, Style, Role);
}

// Text on the lines that fit Width at Height: broken at the last blank that lets the first line
// fit, one after a comma first, at most into two; shrunk where even so a line is too wide.
struct TWrapped {
  // One or two lines, both drawn at the same Height.
  std::vector<std::string> Lines;
  double Height;
};

TWrapped Wrapped(std::string_view Text, double Width, double Height, int Room = 4) {
  const TTextStyle Style{Height, Black};
  if (TextWidth(Text, Style) <= Width || Room == 1)
    return {{std::string(Text)}, FittingHeight(Text, Width, Height)};
  // The longest first line that fits, ending at a comma where one can; the rest wrapped again, up to
  // Room lines, a long rules' line among them.
  for (const bool AfterComma : {true, false}) {
    for (std::size_t Blank = Text.rfind(' '); Blank != std::string_view::npos && Blank > 0;
         Blank = Text.rfind(' ', Blank - 1)) {
      const std::string_view First = Text.substr(0, Text.find_last_not_of(' ', Blank) + 1);
      if (First.empty() || (AfterComma && First.back() != ',') || TextWidth(First, Style) > Width)
        continue;
      TWrapped Rest = Wrapped(Text.substr(Text.find_first_not_of(' ', Blank)), Width, Height, Room - 1);
      Rest.Lines.insert(Rest.Lines.begin(), std::string(First));
      return Rest;
    }
  }
  return {{std::string(Text)}, FittingHeight(Text, Width, Height)};
}

}  // namespace

// Works on a copy, so the caller's header keeps its placeholders. The cleared fields then drop out
// of the title block, which skips empty values.
TMapHeader ShownHeader(const TMapHeader& Header, const THeaderGiven& Given) {
  TMapHeader Shown = Header;
  // The pointers lead into Shown, so clearing through them changes the copy that is returned.
  const std::tuple<std::string*, TControl, bool> Placeholders[] = {
      {&Shown.Client, TControl::EClient, Given.Client},
      {&Shown.Rig, TControl::ERig, Given.Rig},
      {&Shown.MapNumber, TControl::EMapNum, Given.MapNumber},
      {&Shown.PlanNumber, TControl::EPlanNum, Given.PlanNumber}};
  // Both conditions are needed: a value that was really given stays even when it happens to equal
  // the control's start text.
  for (const auto& [Field, Control, IsGiven] : Placeholders)
    if (!IsGiven && *Field == StartText(Control))
      Field->clear();
  return Shown;
}

// Relies on a text's width growing in proportion to its height: a text 80 wide at height 10 gets
// 10 x 50 / 80 = 6.25 for a width of 50. Font must be the one the text is drawn in, since widths
// differ between fonts.
double FittingHeight(std::string_view Text, double Width, double Height, TFont Font) {
  const double Wide = TextWidth(Text, {Height, Black, THorizontal::Left, TVertical::Baseline, Font});
  return Wide <= Width ? Height : Height * Width / Wide;
}

namespace {

// The title block from the baseline Y down, drawn on Painter where there is one; gives the baseline
// of the next row.
double TitleRows(TPainter* Painter, const TPanelColumn& Column, double Y, std::string_view Title,
                 const TMapHeader& Header, const TTitleFacts& Facts, std::string_view Unit) {
  const double H = Column.H;
  const double Left = Column.Left();
  Y -= TitleShare * H;
  Text(Painter, {Left, Y}, Title, {TitleShare * H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
       Role::Title);
  Y -= BelowTitleShare * H;

  const TMapHeader Shown = ShownHeader(Header, Facts.Given);
  std::string Depths;
  if (!Shown.From.empty() || !Shown.To.empty())
    Depths = Shown.From + " to " + Shown.To + (Unit.empty() ? "" : " " + std::string(Unit));
  const std::string Program = std::string("Kestovar ") + KestovarVersion;
  const std::pair<std::string, std::string> Rows[] = {
      {"Client", Shown.Client},
      {"Field", Shown.Field},
      {"Well", Shown.Well},
      {"Rig", Shown.Rig},
      {"Map no.", Shown.MapNumber},
      {"Plan no.", Shown.PlanNumber},
      {"Scale", Shown.Scale},
      {"Depths", Depths},
      {Facts.FromReport ? "Report" : "CIR file", Facts.Source},
      {"Against", Facts.Against},
      {"Report date", Facts.ReportTime},
      {"Drawn", Facts.DrawnOn.empty() ? Program : Facts.DrawnOn + ", " + Program},
      {"Rules", Facts.Rules}};
  double LabelWidth = 0;
  for (const auto& [Label, Value] : Rows)
    if (!Value.empty())
      LabelWidth = std::max(LabelWidth, TextWidth(Label, {H, LabelGrey}));
  const double ValueLeft = Left + LabelWidth + LabelGapShare * H;
  for (const auto& [Label, Value] : Rows) {
    if (Value.empty())
      continue;
    const TWrapped Lines = Wrapped(Value, Column.Right() - ValueLeft, H);
    Text(Painter, {Left, Y}, Label, {H, LabelGrey}, Role::Title);
    for (std::size_t i = 0; i < Lines.Lines.size(); ++i) {
      if (i > 0)
        Y -= SecondLineShare * H;
      Text(Painter, {ValueLeft, Y}, Lines.Lines[i], {Lines.Height, Black}, Role::Title);
    }
    Y -= RowShare * H;
  }
  return Y;
}

}  // namespace

TTitleBlock::TTitleBlock(std::string_view Title, const TMapHeader& Header, const TTitleFacts& Facts,
                         std::string_view Unit)
    : Title_(Title), Header_(Header), Facts_(Facts), Unit_(Unit) {}

TBlockHeight TTitleBlock::Height(const TPanelColumn& Column) const {
  return {-TitleRows(nullptr, Column, 0, Title_, Header_, Facts_, Unit_), 0};
}

double TTitleBlock::Draw(TPainter& Painter, const TPanelColumn& Column, double Y, double) const {
  return TitleRows(&Painter, Column, Y, Title_, Header_, Facts_, Unit_);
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

std::string JudgedMarkerText(const TClosest& Closest, const TJudged& Judged, const TSfLevels& Levels) {
  return MarkerText(Closest.Sf->Value, Closest.Sf->Depth, Levels) + (Judged.ByDistance ? "; " + std::string(StopByDistance) : "");
}

double BandLegendHeight(const TSfLevels& Levels, double H, const std::vector<std::string>& Distances) {
  return 1.6 * H + 1.4 * H * static_cast<double>(Levels.Values.size() + 2 + Distances.size());
}

namespace {

// The band below level K as the legend names it: the name the rules give the level, else stop
// for the first and caution for the others.
std::string BandLabel(const TSfLevels& Levels, std::size_t K) {
  return K < Levels.Names.size() ? Levels.Names[K] : K == 0 ? "stop" : "caution";
}

}  // namespace

double DrawBandLegend(TPainter& Painter, double Left, double Right, double Y, double H, const TSfLevels& Levels,
                      const std::vector<std::string>& Distances) {
  const std::vector<double>& L = Levels.Values;
  std::vector<std::pair<TBand, std::string>> Rows{
      {TBand::Stop, "below " + LevelText(L.front()) + ": " + BandLabel(Levels, 0)}};
  for (const std::string& Distance : Distances)
    Rows.push_back({TBand::Stop, Distance + ": " + BandLabel(Levels, 0)});
  if (L.size() == 3)
    Rows.push_back({TBand::DeepCaution, LevelText(L[0]) + " to " + LevelText(L[1]) + ": " + BandLabel(Levels, 1)});
  if (L.size() > 1)
    Rows.push_back({TBand::Caution, LevelText(L[L.size() - 2]) + " to " + LevelText(L.back()) + ": " +
                                        BandLabel(Levels, L.size() - 1)});
  Rows.push_back({TBand::Clear, LevelText(L.back()) + " and above: clear"});
  Rows.push_back({TBand::NoErrorModel, "no SF: no error model"});
  Text(&Painter, {Left, Y}, "Separation factor", {H, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
       Role::Title);
  Y -= 1.6 * H;
  const double TextLeft = Left + 2 * H;
  for (const auto& [Band, Label] : Rows) {
    DrawBandMark(Painter, Band, {Left + 0.6 * H, Y + 0.45 * H}, 0.45 * H, false, Role::Legend);
    Text(&Painter, {TextLeft, Y}, Label, {FittingHeight(Label, Right - TextLeft, 0.9 * H), Black}, Role::Legend);
    Y -= 1.4 * H;
  }
  return Y;
}
