// The ladder plot, the SF plot and the closest-approach table, drawn through the painter.
#include "map/draw/VerdictCharts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "map/draw/BandMarks.h"
#include "map/draw/ChartAxis.h"
#include "map/draw/DepthCursor.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/MarkerLabels.h"
#include "map/draw/PanelBlocks.h"
#include "paint/DecimalText.h"
#include "paint/PlaneMath.h"
#include "verdict/ClosestTable.h"
#include "map/draw/TitleBlock.h"
#include "map/draw/WellStroke.h"
#include "paint/ZoomedArea.h"
#include "verdict/Readout.h"
#include "verdict/Ahead.h"
#include "verdict/Compare.h"
#include "verdict/Rules.h"

namespace {

// Sheet units: a sheet of the map's proportions, the chart on the left, the panel on the right.
constexpr TRect Sheet = ChartSheet;
constexpr TRect Frame = ChartFrame;
constexpr TRect Panel = ChartPanel;
constexpr double H = ChartTextHeight;
constexpr TRgb GridGrey{215, 215, 215};
constexpr TRgb LevelGrey{60, 60, 60};
constexpr double BandTint = 0.14;
// A closest approach's mark, half across.
constexpr double MarkHalf = 0.45 * H;
constexpr TRgb CursorBlack{20, 20, 20};
// The older report's curves, behind the new ones.
constexpr TRgb OldGrey{150, 150, 150};

// Halfway to white: the combined uncertainty's line beside the well's own.
TRgb Lighter(TRgb C) {
  return {static_cast<uint8_t>((C.R + 255) / 2), static_cast<uint8_t>((C.G + 255) / 2),
          static_cast<uint8_t>((C.B + 255) / 2)};
}

// An axis as a chart draws it: the values its side of the frame spans, its ticks every Step from
// First to Last, and whether a value beyond it is drawn at the frame's edge (the whole data's axis)
// or left outside the frame, unseen (a span zoomed to).
struct TChartAxis {
  double Low, High, Step, First, Last;
  bool Clamped;
};

// Whole's axis, or Span with round ticks within it.
TChartAxis AxisOf(const TAxis& Whole, const std::optional<TSpan>& Span) {
  if (!Span)
    return {Whole.Low, Whole.High, Whole.Step, Whole.Low, Whole.High, true};
  const double Step = RoundStep(Span->High - Span->Low);
  return {Span->Low, Span->High, Step, std::ceil(Span->Low / Step) * Step, std::floor(Span->High / Step) * Step,
          false};
}

struct TPlacedText {
  TPoint At;
  std::string Text;
  TTextStyle Style;
  TRole Role;
};

// One chart: its sheet, frame, panel and axes, and the labels kept apart by the map's placer.
class TChart {
public:
  TChart(const TCirMap& Map, const TVerdict& Verdict, const TTitleFacts& Facts, TPainter& Painter)
      : Map_(Map), Verdict_(Verdict), Facts_(Facts), Painter_(Painter) {}

  // The sheet, the frames, the title block, the wells' legend (with a row for the older report's
  // curves where the chart draws them) and, for the charts that colour by band, the bands' legend.
  // NextPage: the sheet is a page after the first of the same drawing.
  void Begin(const char* Title, bool WithBands, bool WithOld, bool NextPage = false) {
    const TRect& Whole = Verdict_.At ? Readout().Sheet : Sheet;
    if (NextPage)
      Painter_.NewPage(Whole);
    else
      Painter_.Begin(Whole);
    if (Verdict_.At)
      Placer_.Take(Readout().Panel);
    Painter_.BeginLayer({FrameLayer, Black});
    Rectangle(Panel);
    Placer_.Take(Panel);
    const TRules Rules = RulesOf(Verdict_);
    TTitleFacts Facts = Facts_;
    Facts.Rules = RulesText(Rules);
    if (Verdict_.Against)
      Facts.Against = Verdict_.Against->File;
    TTitleBlock TitleBlock(Title, Map_.Header, Facts, Verdict_.Scan->Unit);
    std::vector<TLegendRow> Rows;
    for (std::size_t i = 0; i < Verdict_.Scan->Wells.size(); ++i)
      Rows.push_back({Verdict_.Scan->Wells[i].Names.Short, "", WellStroke(i)});
    if (Verdict_.Against && WithOld)
      Rows.push_back({Verdict_.Against->File + ", the older report", "", {OldGrey, TDash::Dashed}});
    TWellsLegend Legend(std::move(Rows), ChartLegendLook, false);
    TBandsLegend Bands(Verdict_.Levels, 1.4, 1.0, DistanceRows(Rules));
    TPanelBlock* const Stack[] = {&TitleBlock, &Legend};
    TPanelBlock* const Foot[] = {&Bands};
    DrawPanel(Painter_, ColumnOf(Panel, H), Stack, WithBands ? std::span(Foot) : std::span<TPanelBlock* const>());
  }

  // The frame, grid lines at the round ticks, their values, and the axes' titles. What is drawn
  // after it up to End stays inside the frame.
  void Axes(const TChartAxis& X, const TChartAxis& Y, const std::string& XTitle, const std::string& YTitle) {
    X_ = X;
    Y_ = Y;
    Painter_.BeginLayer({"AXES", LabelGrey});
    Fixed({{(Frame.Left + Frame.Right) / 2, Frame.Bottom - 3.6 * H}, XTitle, {H, Black, THorizontal::Centre},
           Role::AxisLabel});
    // Shrunk where it would reach the panel.
    const double TitleRoom = Panel.Left - 1.2 * H - Frame.Left;
    Fixed({{Frame.Left, Frame.Top + 1.2 * H}, YTitle, {FittingHeight(YTitle, TitleRoom, H), Black}, Role::AxisLabel});
    // A tick's value that would meet another's is left out: the grid line still shows the step.
    const TTextStyle Tick{0.8 * H, LabelGrey, THorizontal::Centre, TVertical::Top};
    for (double V = X.First; V <= X.Last + X.Step / 2; V += X.Step) {
      const double Sx = At(V, Y.Low).X;
      Painter_.Line({Sx, Frame.Bottom}, {Sx, Frame.Top}, {GridGrey, 0.06}, Role::Axis);
      Fixed({{Sx, Frame.Bottom - 0.7 * H}, StepText(V, X.Step), Tick, Role::AxisLabel}, true);
    }
    const TTextStyle Side{0.8 * H, LabelGrey, THorizontal::Right, TVertical::Middle};
    for (double V = Y.First; V <= Y.Last + Y.Step / 2; V += Y.Step) {
      const double Sy = At(X.Low, V).Y;
      Painter_.Line({Frame.Left, Sy}, {Frame.Right, Sy}, {GridGrey, 0.06}, Role::Axis);
      Fixed({{Frame.Left - 0.7 * H, Sy}, StepText(V, Y.Step), Side, Role::AxisLabel}, true);
    }
    Rectangle(Frame);
    if (Zoomed())
      Painter_.SetClip(Frame);
  }

  // Whether a span was zoomed to: what lies beyond it is cut off at the frame.
  bool Zoomed() const { return !X_.Clamped || !Y_.Clamped; }

  // Where the value X, Y lies on the sheet: a value beyond a clamped axis at the frame's edge.
  TPoint At(double X, double Y) const {
    const double Sx = Frame.Left + (X - X_.Low) / (X_.High - X_.Low) * Frame.Width();
    const double Sy = Frame.Bottom + (Y - Y_.Low) / (Y_.High - Y_.Low) * Frame.Height();
    return {X_.Clamped ? std::clamp(std::isnan(Sx) ? Frame.Left : Sx, Frame.Left, Frame.Right) : Sx,
            Y_.Clamped ? std::clamp(std::isnan(Sy) ? Frame.Bottom : Sy, Frame.Bottom, Frame.Top) : Sy};
  }

  // Each run of Lines as one line, a run of one point as a dot; labels keep off them where they can.
  void Runs(const std::vector<std::vector<TPoint>>& Lines, const TStroke& Stroke, TRole Role) {
    for (const auto& Line : Lines) {
      if (Line.size() > 1)
        Painter_.Polyline(Line, false, Stroke, Role);
      else if (Line.size() == 1)
        Painter_.Circle(Line.front(), Stroke.Width, Stroke, Role);
      Placer_.TakeLine(Line);
    }
  }

  // Each well's closest approach by SF, its band's mark at Value (of the station); its label,
  // naming the well, round it.
  void Markers(double (*Value)(const TScanStation&)) {
    const std::vector<TScanWell>& Wells = Verdict_.Scan->Wells;
    const std::vector<TWellRules> Rules = RulesForWells(RulesOf(Verdict_), *Verdict_.Scan);
    std::vector<std::pair<TPoint, TBand>> Marks;
    for (std::size_t i = 0; i < Wells.size(); ++i) {
      const TScanWell& Well = Wells[i];
      const TClosest C = ClosestOf(Well);
      if (!C.Sf)
        continue;
      const TPoint P = At(C.Sf->Depth, Value(Well.Stations[C.Sf->Station]));
      if (!Frame.Contains(P))
        continue;
      const TJudged Judged = WellJudged(Rules[i], Well, C);
      const TBand Band = Judged.Band;
      Marks.push_back({P, Band});
      Placer_.Take({P.X - 1.5 * MarkHalf, P.Y - 1.5 * MarkHalf, P.X + 1.5 * MarkHalf, P.Y + 1.5 * MarkHalf});
      Pending_.push_back({C.Sf->Value, P, MarkHalf, Well.Names.Short, JudgedMarkerText(C, Judged, Verdict_.Levels),
                          {0.8 * H, BandColour(Band), THorizontal::Centre, TVertical::Middle, TFont::Bold, true},
                          Band == TBand::Stop});
    }
    Painter_.BeginLayer({"MARKERS", Black});
    for (const auto& [P, Band] : Marks)
      DrawBandMark(Painter_, Band, P, MarkHalf, true, Role::Marker);
  }

  // The depth cursor, where it lies within the depths shown: a line across the frame at its depth,
  // labelled at the top, and a ring in each well's colour where the well's Value at that depth (none
  // where it has none) meets it.
  void Cursor(std::optional<double> (*Value)(const TWellAtDepth&)) {
    if (!Verdict_.At || !(*Verdict_.At >= X_.Low && *Verdict_.At <= X_.High))
      return;
    const double Z = *Verdict_.At;
    const TScan& Scan = *Verdict_.Scan;
    const double Sx = At(Z, Y_.Low).X;
    Painter_.BeginLayer({"CURSOR", CursorBlack});
    Painter_.Line({Sx, Frame.Bottom}, {Sx, Frame.Top}, {CursorBlack, 0.18}, Role::Cursor);
    for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
      if (const std::optional<double> V = Value(WellAtDepth(Scan.Wells[i], Z))) {
        const TPoint P = At(Z, *V);
        Painter_.Circle(P, 0.55 * H, {WellStroke(i).Colour, 0.2}, Role::Cursor);
        Placer_.Take({P.X - 0.55 * H, P.Y - 0.55 * H, P.X + 0.55 * H, P.Y + 0.55 * H});
      }
    // Beside the line, on the side with room for it.
    const bool Left = Sx > (Frame.Left + Frame.Right) / 2;
    Fixed({{Sx + (Left ? -0.4 : 0.4) * H, Frame.Top - 1.2 * H}, CursorDepthText(Scan, Z),
           {0.8 * H, CursorBlack, Left ? THorizontal::Right : THorizontal::Left, TVertical::Baseline, TFont::Bold, true},
           Role::CursorLabel});
  }

  // Where each well crosses a level ahead of the depth cursor (WellAhead, by its rules): a dot in the
  // well's colour on a white rim at the crossing's depth, at Value of the well there (the level
  // itself on the SF plot), within the depths shown.
  void AheadMarks(double (*Value)(const TScanWell& Well, double Depth, double Level)) {
    if (!Verdict_.At)
      return;
    const TScan& Scan = *Verdict_.Scan;
    const std::vector<TWellRules> Rules = RulesForWells(RulesOf(Verdict_), Scan);
    Painter_.BeginLayer({"AHEAD", CursorBlack});
    for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
      const std::vector<TAhead> Ahead = WellAhead(Scan.Wells[i], *Verdict_.At, Rules[i]);
      for (std::size_t k = 0; k < Ahead.size(); ++k) {
        if (Ahead[k].Kind != TAheadKind::At || !(Ahead[k].Depth >= X_.Low && Ahead[k].Depth <= X_.High))
          continue;
        const TPoint P = At(Ahead[k].Depth, Value(Scan.Wells[i], Ahead[k].Depth, Rules[i].Levels.Values[k]));
        const TDisc Rim[] = {{P, 0.42 * H}}, Dot[] = {{P, 0.3 * H}};
        Painter_.Discs(Rim, {{255, 255, 255}, 1}, Role::Ahead);
        Painter_.Discs(Dot, {WellStroke(i).Colour, 1}, Role::Ahead);
        Placer_.Take({P.X - 0.42 * H, P.Y - 0.42 * H, P.X + 0.42 * H, P.Y + 0.42 * H});
      }
    }
  }

  // The labels, over everything, and the readout panel of the depth cursor; then, with Last, the end
  // of the drawing.
  void End(bool Last = true) {
    if (Zoomed())
      Painter_.SetClip(std::nullopt);
    Painter_.BeginLayer({LabelsLayer, LabelGrey});
    for (const TPlacedText& Label : Fixed_)
      Painter_.Text(Label.At, Label.Text, Label.Style, Label.Role);
    const std::vector<std::optional<TPlacedLabel>> Placed = PlaceMarkerLabels(Placer_, Pending_, Frame);
    for (const std::optional<TPlacedLabel>& Label : Placed)
      if (Label)
        DrawPlacedLabel(Painter_, *Label, Role::MarkerLabel, Role::MarkerLeader);
    // Those left out counted below the axis's title, where nothing else goes.
    if (const std::string Note = LeftOutNote(LeftOut(Placed)); !Note.empty())
      Painter_.Text({Frame.Left, Frame.Bottom - 5.6 * H}, Note, {0.8 * H, LabelGrey}, Role::LeftOutNote);
    if (Verdict_.At)
      DrawReadoutPanel(Painter_, Readout().Panel, H, Verdict_);
    if (Last)
      Painter_.End();
  }

  // A text whose place is fixed; when OnlyIfFree, left out where it would meet an earlier one.
  void Fixed(const TPlacedText& Label, bool OnlyIfFree = false) {
    const TRect Box = TextBox(Label.At, Label.Text, Label.Style);
    if (Label.Text.empty() || (OnlyIfFree && !Placer_.IsFree(Box)))
      return;
    Placer_.Take(Box);
    Fixed_.push_back(Label);
  }

  void Rectangle(const TRect& R) {
    const TPoint Corners[] = {{R.Left, R.Bottom}, {R.Right, R.Bottom}, {R.Right, R.Top}, {R.Left, R.Top}};
    Painter_.Polyline(Corners, true, {Black, 0.1}, Role::Frame);
  }

  TPainter& Painter() { return Painter_; }

private:
  static TReadoutPlace Readout() { return ReadoutBeside(Sheet, Panel, ReadoutPanelHeights * H); }

  const TCirMap& Map_;
  const TVerdict& Verdict_;
  const TTitleFacts& Facts_;
  TPainter& Painter_;
  TChartAxis X_{0, 1, 1, 0, 1, true}, Y_{0, 1, 1, 0, 1, true};
  TLabelPlacer Placer_{4 * H};
  std::vector<TPlacedText> Fixed_;
  std::vector<TMarkerLabel> Pending_;
};

// An axis's title with the report's unit, or "report units" when it gave none.
std::string WithUnit(const std::string& Title, const TScan& Scan) {
  return Title + " (" + (Scan.Unit.empty() ? std::string("report units") : Scan.Unit) + ")";
}

// The scans a chart's axes span: the report's, and the older one's where it is compared.
std::vector<const TScan*> ScansOf(const TVerdict& Verdict) {
  std::vector<const TScan*> Scans{Verdict.Scan};
  if (Verdict.Against)
    Scans.push_back(Verdict.Against->Scan);
  return Scans;
}

// The reference depths every station spans; 0 to 1 without stations.
TAxis DepthAxis(const TVerdict& Verdict) {
  double Low = INFINITY, High = -INFINITY;
  for (const TScan* Scan : ScansOf(Verdict))
    for (const TScanWell& Well : Scan->Wells)
      for (const TScanStation& S : Well.Stations) {
        Low = std::min(Low, S.RefDepth);
        High = std::max(High, S.RefDepth);
      }
  return Low <= High ? RoundAxis(Low, High) : RoundAxis(0, 1);
}

// The points of each station that has a value, broken where one has none.
template <typename TValueOf>
std::vector<std::vector<TPoint>> RunsOf(const TChart& Chart, const TScanWell& Well, TValueOf ValueOf) {
  std::vector<std::vector<TPoint>> Lines(1);
  for (const TScanStation& S : Well.Stations) {
    if (const std::optional<double> V = ValueOf(S))
      Lines.back().push_back(Chart.At(S.RefDepth, *V));
    else if (!Lines.back().empty())
      Lines.emplace_back();
  }
  return Lines;
}

// The older report's curves of Value, where the verdict is compared against one: thin, dashed and
// grey, behind the new ones.
template <typename TValueOf>
void OldCurves(TChart& Chart, const TVerdict& Verdict, TValueOf ValueOf) {
  if (!Verdict.Against)
    return;
  Chart.Painter().BeginLayer({"AGAINST", OldGrey});
  for (const TScanWell& Well : Verdict.Against->Scan->Wells)
    Chart.Runs(RunsOf(Chart, Well, ValueOf), {OldGrey, 0.1, TDash::Dashed}, Role::OldCurve);
}

// The ladder's distances: from 0, or the lowest distance less separation below it, to the largest;
// High below Low without stations.
TSpan LadderData(const TVerdict& Verdict) {
  double Low = 0, High = -INFINITY;
  for (const TScan* Scan : ScansOf(Verdict))
    for (const TScanWell& Well : Scan->Wells)
      for (const TScanStation& S : Well.Stations) {
        High = std::max(High, S.Distance);
        Low = std::min({Low, S.Distance, S.Separation ? S.Distance - *S.Separation : 0.0});
      }
  return {Low, High};
}

TAxis LadderAxis(const TVerdict& Verdict) {
  const TSpan Data = LadderData(Verdict);
  return Data.High >= Data.Low ? RoundAxis(Data.Low, Data.High) : RoundAxis(0, 1);
}

// Where values of Data beyond the axis Y are drawn at its edges: "SF above 6 drawn at the top edge";
// empty where none is, or where Y is a span zoomed to, which cuts them off.
std::string EdgeNote(const std::string& What, const TChartAxis& Y, const TSpan& Data) {
  if (!Y.Clamped || !(Data.High >= Data.Low))
    return {};
  std::string Note;
  if (Data.High > Y.High)
    Note = What + " above " + StepText(Y.High, Y.Step) + " drawn at the top edge";
  if (Data.Low < Y.Low)
    Note += (Note.empty() ? What + " below " : "; below ") + StepText(Y.Low, Y.Step) + " drawn at the bottom edge";
  return Note;
}

// The largest SF of any station; 0 when none has one.
double LargestSf(const TVerdict& Verdict) {
  double Largest = 0;
  for (const TScan* Scan : ScansOf(Verdict))
    for (const TScanWell& Well : Scan->Wells)
      for (const TScanStation& S : Well.Stations)
        if (S.Sf)
          Largest = std::max(Largest, *S.Sf);
  return Largest;
}

// Every level with room above; data beyond four times the last level is drawn at the top.
TAxis SfAxis(const TVerdict& Verdict) {
  const double Last = Verdict.Levels.Values.back();
  return RoundAxis(0, std::max(1.5 * Last, std::min(LargestSf(Verdict), 4 * Last)));
}

TChartSpans SpansOf(const TChartAxis& X, const TChartAxis& Y) { return {{X.Low, X.High}, {Y.Low, Y.High}}; }

}  // namespace

TChartSpans LadderSpans(const TVerdict& Verdict, const TChartRange& Range) {
  return SpansOf(AxisOf(DepthAxis(Verdict), Range.Depth), AxisOf(LadderAxis(Verdict), Range.Value));
}

TChartSpans SfSpans(const TVerdict& Verdict, const TChartRange& Range) {
  return SpansOf(AxisOf(DepthAxis(Verdict), Range.Depth), AxisOf(SfAxis(Verdict), Range.Value));
}

void DrawLadder(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TChartRange& Range,
                const TTitleFacts& Facts) {
  const TScan& Scan = *Verdict.Scan;
  TChart Chart(Map, Verdict, Facts, Painter);
  Chart.Begin("Ladder Plot", true, true);
  const TChartAxis Y = AxisOf(LadderAxis(Verdict), Range.Value);
  Chart.Axes(AxisOf(DepthAxis(Verdict), Range.Depth), Y, WithUnit("Reference depth", Scan),
             WithUnit("Centre-to-centre distance", Scan) + "; lighter: distance - separation, where the regions would touch");
  // Below the frame, right: the value axis's title takes the top.
  Chart.Fixed({{Frame.Right, Frame.Bottom - 5.6 * H}, EdgeNote("Distance", Y, LadderData(Verdict)),
               {0.8 * H, LabelGrey, THorizontal::Right}, Role::AxisLabel});
  OldCurves(Chart, Verdict, [](const TScanStation& S) { return std::optional(S.Distance); });
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    const TScanWell& Well = Scan.Wells[i];
    const TWellStroke Stroke = WellStroke(i);
    Painter.BeginLayer(WellLayer(i, Well.Names.Full));
    Chart.Runs(RunsOf(Chart, Well, [](const TScanStation& S) {
                 return S.Separation ? std::optional(S.Distance - *S.Separation) : std::nullopt;
               }),
               {Lighter(Stroke.Colour), 0.12, Stroke.Dash}, Role::Combined);
    Chart.Runs(RunsOf(Chart, Well, [](const TScanStation& S) { return std::optional(S.Distance); }),
               {Stroke.Colour, 0.22, Stroke.Dash}, Role::Curve);
  }
  Chart.Cursor([](const TWellAtDepth& W) { return W.Held == THeld::Nowhere ? std::nullopt : std::optional(W.Distance); });
  Chart.AheadMarks([](const TScanWell& Well, double Depth, double) { return WellAtDepth(Well, Depth).Distance; });
  Chart.Markers([](const TScanStation& S) { return S.Distance; });
  Chart.End();
}

void DrawSfPlot(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TChartRange& Range,
                const TTitleFacts& Facts) {
  const TScan& Scan = *Verdict.Scan;
  const std::vector<double>& Levels = Verdict.Levels.Values;
  const TChartAxis Y = AxisOf(SfAxis(Verdict), Range.Value);
  TChart Chart(Map, Verdict, Facts, Painter);
  Chart.Begin("Separation Factor Plot", true, true);
  Chart.Axes(AxisOf(DepthAxis(Verdict), Range.Depth), Y, WithUnit("Reference depth", Scan),
             "Separation factor: distance / (distance - separation)");

  // The bands the axis spans, each from its lower edge up.
  Painter.BeginLayer({"BANDS", LabelGrey});
  std::vector<double> Edges{Y.Low};
  for (const double Level : Levels)
    if (Level > Y.Low && Level < Y.High)
      Edges.push_back(Level);
  Edges.push_back(Y.High);
  for (std::size_t i = 0; i + 1 < Edges.size(); ++i) {
    const TPoint A = Chart.At(0, Edges[i]), B = Chart.At(0, Edges[i + 1]);
    const TPoint Band[] = {{Frame.Left, A.Y}, {Frame.Right, A.Y}, {Frame.Right, B.Y}, {Frame.Left, B.Y}};
    Painter.Polygon(Band, {BandColour(BandOf(Edges[i], Verdict.Levels)), BandTint}, Role::Band);
  }
  for (const double Level : Levels) {
    if (Level < Y.Low || Level > Y.High)
      continue;
    const double Sy = Chart.At(0, Level).Y;
    Painter.Line({Frame.Left, Sy}, {Frame.Right, Sy}, {LevelGrey, 0.15, TDash::Dashed}, Role::Level);
    Chart.Fixed({{Frame.Right - 0.5 * H, Sy + 0.4 * H}, "SF " + LevelText(Level),
                 {0.8 * H, LevelGrey, THorizontal::Right, TVertical::Baseline, TFont::Bold, true}, Role::LevelLabel});
  }
  Chart.Fixed({{Frame.Right, Frame.Top + 1.2 * H}, EdgeNote("SF", Y, {0, LargestSf(Verdict)}),
               {0.8 * H, LabelGrey, THorizontal::Right}, Role::AxisLabel});

  OldCurves(Chart, Verdict, [](const TScanStation& S) { return std::optional<double>(S.Sf); });
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    const TWellStroke Stroke = WellStroke(i);
    Painter.BeginLayer(WellLayer(i, Scan.Wells[i].Names.Full));
    Chart.Runs(RunsOf(Chart, Scan.Wells[i], [](const TScanStation& S) { return S.Sf; }),
               {Stroke.Colour, 0.22, Stroke.Dash}, Role::Curve);
  }
  Chart.Cursor([](const TWellAtDepth& W) { return W.Sf; });
  Chart.AheadMarks([](const TScanWell&, double, double Level) { return Level; });
  Chart.Markers([](const TScanStation& S) { return S.Sf.value_or(0); });
  Chart.End();
}

// The table's columns: the well, its smallest SF, the SF's depth, the band, the smallest distance
// and its depth, the smallest separation and its depth, the stations without SF.
enum class TColumnKind { Text, Number, Band };
constexpr TColumnKind ColumnKinds[] = {TColumnKind::Text,   TColumnKind::Number, TColumnKind::Number,
                                       TColumnKind::Band,   TColumnKind::Number, TColumnKind::Number,
                                       TColumnKind::Number, TColumnKind::Number, TColumnKind::Number};
constexpr std::size_t ColumnCount = std::size(ColumnKinds);
// In the table's capital heights: a row, the band's mark and the room after it, the room over the
// headings' rule.
constexpr double TableRowShare = 1.8;
constexpr double TableMarkShare = 1.0;
constexpr double TableMarkGapShare = 0.5;
constexpr double RuleShare = 0.6;
// The legible floor of the table's capitals, in the charts' text heights.
constexpr double TableLeastShare = 0.6;

struct TTableCell {
  std::string Text;
  TTextStyle Style;
};

// The closest approach's line as wide as Width at capitals Size, or shrunk so far as no smaller than
// Least: beyond, the wells that tie with the closest that do not fit are counted rather than named.
std::string FittedLine(const std::string& Line, double Width, double Size, double Least) {
  const TTextStyle Style{Size, Black};
  if (FittingHeight(Line, Width, Size) >= std::min(Size, Least))
    return Line;
  std::vector<std::string> Clauses;
  for (std::size_t From = 0, To = 0; From != std::string::npos; From = To == std::string::npos ? To : To + 2) {
    To = Line.find("; ", From);
    Clauses.push_back(Line.substr(From, To == std::string::npos ? To : To - From));
  }
  std::string Fitted = Clauses.front();
  for (std::size_t i = 1; i < Clauses.size(); ++i) {
    const std::string Longer = Fitted + "; " + Clauses[i];
    const std::string More = "; " + std::to_string(Clauses.size() - i - 1) + " more at the same SF: see the rows";
    if (TextWidth(Longer + (i + 1 < Clauses.size() ? More : ""), Style) > Width) {
      Fitted += "; " + std::to_string(Clauses.size() - i) + " more at the same SF: see the rows";
      break;
    }
    Fitted = Longer;
  }
  return Fitted;
}

namespace {

// The closest-approach table laid out: its rows (the headings first), their bands, the columns'
// widths and gap at capitals 1 high, the capitals' height and the rows' pitch, and how many rows a
// page holds.
struct TClosestLayout {
  std::vector<std::vector<TTableCell>> Rows;
  std::vector<TBand> Bands;
  std::vector<double> Widths;
  double Gap = 0, Total = 0, Size = 0, Row = 0;
  std::size_t Wells = 0, PerPage = 0;
  // Every row fits the frame at a legible size.
  bool Whole = true;

  std::size_t Pages() const { return (Wells + PerPage - 1) / PerPage; }
  // The rows page P holds, from 1.
  TTablePage Page(std::size_t P) const {
    const std::size_t First = P * PerPage + 1;
    return {First, std::min(Wells, First + PerPage - 1), Wells, P, Pages()};
  }
};

constexpr const char* MissingCell = "-";

// Of a report with wells.
TClosestLayout LayOutClosestTable(const TVerdict& Verdict, const std::vector<TClosest>& Closest) {
  const TScan& Scan = *Verdict.Scan;
  TClosestLayout Layout;
  const std::string At = WithUnit("at", Scan);
  const std::vector<std::string> Headings = {
      "Well", "SF", At, "Band", WithUnit("Distance", Scan), At, WithUnit("Separation", Scan), At, "No SF"};
  // Every cell at capitals 1 high, measured so; scaled as one to fit the frame.
  std::vector<std::vector<TTableCell>>& Rows = Layout.Rows;
  Rows.resize(1);
  for (const std::string& Heading : Headings)
    Rows[0].push_back({Heading, {1, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold}});
  const std::vector<TWellRules> WellRules = RulesForWells(RulesOf(Verdict), Scan);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    const TClosest& C = Closest[i];
    Layout.Bands.push_back(WellJudged(WellRules[i], Scan.Wells[i], C).Band);
    const TRgb BandInk = BandColour(Layout.Bands.back());
    std::vector<TTableCell>& Row = Rows.emplace_back();
    for (const std::string& Text : ClosestRow(Scan.Wells[i], C, WellRules[i], MissingCell))
      Row.push_back({Text, {1, Black}});
    Row[0].Style = {1, WellStroke(i).Colour, THorizontal::Left, TVertical::Baseline, TFont::Bold};
    Row[1].Style = {1, BandInk, THorizontal::Left, TVertical::Baseline, TFont::Bold};
    Row[3].Style.Colour = BandInk;
  }
  Layout.Widths.assign(ColumnCount, 0);
  for (std::size_t r = 0; r < Rows.size(); ++r)
    for (std::size_t c = 0; c < ColumnCount; ++c)
      Layout.Widths[c] = std::max(Layout.Widths[c], TextWidth(Rows[r][c].Text, Rows[r][c].Style) +
                                                        (r > 0 && ColumnKinds[c] == TColumnKind::Band
                                                             ? TableMarkShare + TableMarkGapShare
                                                             : 0));
  const TTextStyle Unit{1, Black};
  // Two digits' room between columns.
  Layout.Gap = TextWidth("00", Unit);
  Layout.Total = Layout.Gap * static_cast<double>(ColumnCount - 1);
  for (const double Width : Layout.Widths)
    Layout.Total += Width;
  // Every row in the frame where they fit at a legible size; else at that size, as many as fit a
  // page.
  const double Lines = static_cast<double>(Rows.size()) + 2;
  const double Fitting = std::min(1.2 * H, Frame.Width() / Layout.Total);
  const double AllRows = Frame.Height() / (TableRowShare * Lines);
  Layout.Size = std::min(Fitting, std::max(AllRows, TableLeastShare * H));
  Layout.Row = TableRowShare * Layout.Size;
  Layout.Wells = Rows.size() - 1;
  Layout.Whole = Layout.Size <= AllRows;
  // The summary line, the room below it, the headings and the line of the rows held.
  Layout.PerPage = Layout.Whole ? Layout.Wells
                                : static_cast<std::size_t>(std::max(1.0, std::floor(Frame.Height() / Layout.Row) - 4));
  return Layout;
}

}  // namespace

TTablePage ClosestTablePage(const TVerdict& Verdict, std::size_t Page) {
  const TScan& Scan = *Verdict.Scan;
  if (Scan.Wells.empty())
    return {};
  const TClosestLayout Layout = LayOutClosestTable(Verdict, ClosestApproaches(Scan));
  return Layout.Page(std::min(Page, Layout.Pages() - 1));
}

std::string TableRowsHeld(const TTablePage& Page) {
  return "Wells " + std::to_string(Page.First) + " to " + std::to_string(Page.Last) + " of " +
         std::to_string(Page.Wells) + " (page " + std::to_string(Page.Page + 1) + " of " + std::to_string(Page.Pages) +
         ")";
}

void DrawClosestTable(const TCirMap& Map, const TVerdict& Verdict, TPainter& Page, const TZoom& Zoom,
                      const TTitleFacts& Facts, std::size_t Shown) {
  const TScan& Scan = *Verdict.Scan;
  TZoomedArea Zoomed(Page, Zoom, Frame);
  // The cells, in the frame; not zoomed, every call passes straight on to Page.
  TPainter& Painter = Zoom.IsIdentity() ? Zoomed.Page() : Zoomed.Area();
  if (Scan.Wells.empty()) {
    TChart Chart(Map, Verdict, Facts, Zoomed.Page());
    Chart.Begin("Closest Approaches", true, false);
    Painter.BeginLayer({"TABLE", Black});
    Painter.Text({Frame.Left, Frame.Top - H}, NoWellpathNote, {H, LabelGrey}, Role::Table);
    Chart.End();
    return;
  }
  const std::vector<TClosest> Closest = ClosestApproaches(Scan);
  const TClosestLayout Layout = LayOutClosestTable(Verdict, Closest);
  const std::vector<std::vector<TTableCell>>& Rows = Layout.Rows;
  const std::vector<double>& Widths = Layout.Widths;
  const double Size = Layout.Size, Row = Layout.Row, Gap = Layout.Gap, Total = Layout.Total;
  // Every page where the output has pages; else the one shown, each page saying which rows it
  // holds.
  const bool Every = Page.HasPages() && Zoom.IsIdentity();
  const std::size_t From = Every ? 0 : std::min(Shown, Layout.Pages() - 1);
  const std::size_t To = Every ? Layout.Pages() : From + 1;
  const std::string Line = FittedLine(ClosestLine(Scan, Closest, Verdict.Levels), Frame.Width(), Size, TableLeastShare * H);

  for (std::size_t p = From; p < To; ++p) {
    TChart Chart(Map, Verdict, Facts, Zoomed.Page());
    Chart.Begin("Closest Approaches", true, false, p > From);
    Painter.BeginLayer({"TABLE", Black});
    double Y = Frame.Top - Size;
    Painter.Text({Frame.Left, Y}, Line, {FittingHeight(Line, Frame.Width(), Size), Black}, Role::Table);
    Y -= 2 * Row;
    const TTablePage Held = Layout.Page(p);
    for (std::size_t r = 0; r <= Held.Last; r = r == 0 ? Held.First : r + 1) {
      double Left = Frame.Left;
      for (std::size_t c = 0; c < ColumnCount; ++c) {
        TTableCell Cell = Rows[r][c];
        Cell.Style.Height = Size;
        TPoint Anchor{Left, Y};
        if (ColumnKinds[c] == TColumnKind::Number) {
          // Right-aligned: the decimal points line up, and a missing figure stands under the units.
          Cell.Style.Horizontal = THorizontal::Right;
          Anchor.X =
              Left + Widths[c] * Size - (r > 0 && Cell.Text == MissingCell ? TextWidth(".00", Cell.Style) : 0);
        } else if (ColumnKinds[c] == TColumnKind::Band && r > 0) {
          DrawBandMark(Painter, Layout.Bands[r - 1], {Left + TableMarkShare * Size / 2, Y + 0.5 * Size},
                       0.45 * TableMarkShare * Size, false, Role::Marker);
          Anchor.X += (TableMarkShare + TableMarkGapShare) * Size;
        }
        Painter.Text(Anchor, Cell.Text, Cell.Style, Role::Table);
        Left += (Widths[c] + Gap) * Size;
      }
      if (r == 0)
        Painter.Line({Frame.Left, Y - RuleShare * Size}, {Frame.Left + Total * Size, Y - RuleShare * Size},
                     {Black, 0.08}, Role::Table);
      Y -= Row;
    }
    if (!Layout.Whole) {
      // The first page alone, as a picture file holds it, points to the PDF; a window's later pages
      // say which they are.
      const std::string Says =
          Every || p > 0 ? TableRowsHeld(Held)
                         : "Wells " + std::to_string(Held.First) + " to " + std::to_string(Held.Last) + " of " +
                               std::to_string(Held.Wells) + "; the table's PDF lists them all";
      Painter.Text({Frame.Left, Frame.Bottom - 1.5 * H}, Says, {0.9 * H, LabelGrey}, Role::Table);
    }
    Chart.End(p + 1 == To);
  }
}

void DrawChangesTable(const TCirMap& Map, const TVerdict& Verdict, TPainter& Painter, const TTitleFacts& Facts) {
  TChart Chart(Map, Verdict, Facts, Painter);
  Chart.Begin("What Changed", true, false);
  Painter.BeginLayer({"TABLE", Black});
  const std::vector<TTableRow> Rows = ChangesRows(Verdict, *Verdict.Against);
  // Well, the SFs and their depths, the change, the bands: figures on the right.
  const std::vector<bool> Right{false, true, true, true, true, true, false, false};
  const TTextStyle Unit{1, Black};
  std::vector<double> Widths(Right.size(), 0);
  for (const TTableRow& Row : Rows)
    for (std::size_t c = 0; c < Row.size(); ++c)
      Widths[c] = std::max(Widths[c], TextWidth(Row[c], {1, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold}));
  const double Gap = TextWidth("00", Unit);
  double Total = Gap * static_cast<double>(Right.size() - 1);
  for (const double Width : Widths)
    Total += Width;
  const double Size = std::min({1.2 * H, Frame.Width() / Total,
                                Frame.Height() / (TableRowShare * (static_cast<double>(Rows.size()) + 2))});
  const double Row = TableRowShare * Size;
  double Y = Frame.Top - Size;
  const std::string Line = AgainstLine(Verdict, *Verdict.Against);
  Painter.Text({Frame.Left, Y}, Line, {FittingHeight(Line, Frame.Width(), Size), Black}, Role::Table);
  Y -= 2 * Row;
  const TScan& New = *Verdict.Scan;
  for (std::size_t r = 0; r < Rows.size(); ++r) {
    double Left = Frame.Left;
    for (std::size_t c = 0; c < Rows[r].size(); ++c) {
      TTextStyle Style{Size, Black, Right[c] ? THorizontal::Right : THorizontal::Left};
      if (r == 0)
        Style.Font = TFont::Bold;
      // A well of the new report in its colour; one gone in grey.
      if (r > 0 && c == 0) {
        Style.Font = TFont::Bold;
        Style.Colour = r - 1 < New.Wells.size() ? WellStroke(r - 1).Colour : LabelGrey;
      }
      Painter.Text({Right[c] ? Left + Widths[c] * Size : Left, Y}, Rows[r][c], Style, Role::Table);
      Left += (Widths[c] + Gap) * Size;
    }
    if (r == 0)
      Painter.Line({Frame.Left, Y - RuleShare * Size}, {Frame.Left + Total * Size, Y - RuleShare * Size},
                   {Black, 0.08}, Role::Table);
    Y -= Row;
  }
  Chart.End();
}
