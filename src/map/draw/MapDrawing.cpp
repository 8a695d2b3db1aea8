// What the map shows and where: sizes are fractions of the base text height, so that the map reads
// the same at every extent.
#include "map/draw/MapDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "map/draw/BandMarks.h"
#include "map/draw/DepthCursor.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/MapLayout.h"
#include "map/draw/MarkerLabels.h"
#include "map/draw/PanelBlocks.h"
#include "paint/DecimalText.h"
#include "paint/PlaneMath.h"
#include "map/draw/TitleBlock.h"
#include "map/draw/WellStroke.h"
#include "paint/ZoomedArea.h"
#include "verdict/Compare.h"
#include "verdict/Rules.h"
#include "verdict/Readout.h"
#include "verdict/WellNames.h"

namespace {

constexpr TRgb RingGrey{140, 140, 140};
constexpr TRgb SpokeGrey{200, 200, 200};
constexpr double CircleFillOpacity = 0.15;

TPoint Along(TPoint From, TPoint Direction, double Distance) {
  return {From.X + Direction.X * Distance, From.Y + Direction.Y * Distance};
}

// Unit vector of (X, Y); Fallback when it has no length.
TPoint Unit(double X, double Y, TPoint Fallback) {
  const double Length = Hypotenuse(X, Y);
  return Length > 0 ? TPoint{X / Length, Y / Length} : Fallback;
}

// Bearings are clockwise from up.
TPoint BearingDirection(double Degrees) {
  const TDirection Direction = DegreesDirection(Degrees);
  return {Direction.Sine, Direction.Cosine};
}

// "1 circle", "60 circles".
std::string Circles(int Count) { return std::to_string(Count) + (Count == 1 ? " circle" : " circles"); }

// Why a well shows less on the map than the CIR file holds of it; empty when it shows everything.
std::string LegendNote(const TWellCoverage& Coverage) {
  std::string Note = Coverage.Shown ? "" : "no station inside the map";
  const int Others = Coverage.Covering - Coverage.WithoutErrorModel;
  if (Coverage.Covering > 0) {
    if (!Note.empty())
      Note += "; ";
    if (Coverage.WithoutErrorModel == 0)
      Note += Circles(Others);
    else
      Note += Circles(Coverage.WithoutErrorModel) + " without error model" +
              (Others > 0 ? " and " + std::to_string(Others) + (Others == 1 ? " other" : " others") : "");
    Note += Coverage.Covering == 1 ? " covers the whole map" : " cover the whole map";
  }
  return Note;
}

// What the map frame shows of each well.
std::vector<TWellCoverage> CoveragesOf(const TCirMap& Map, const TRect& Frame) {
  std::vector<TWellCoverage> Coverages;
  for (const TMapWell& Well : Map.Wells)
    Coverages.push_back(CoverageOf(Well, Frame));
  return Coverages;
}

// Each well's legend row: its full name, and what the map frame cannot show of it.
std::vector<TLegendRow> LegendRows(const std::vector<TWellNames>& Names, const std::vector<TWellCoverage>& Coverages) {
  std::vector<TLegendRow> Rows;
  for (std::size_t i = 0; i < Names.size(); ++i)
    Rows.push_back({Names[i].Full, LegendNote(Coverages[i]), WellStroke(i)});
  return Rows;
}

// A text and where it goes.
struct TLabel {
  TPoint At;
  std::string Text;
  TTextStyle Style;
  TRole Role;
};

// A well's place at the cursor's depth on the map, and its name once placed.
struct TCursorName {
  TPoint At;
  std::string Text;
  TRgb Colour;
  std::optional<TLabel> Placed;
};

// Where a well's name is wished for: past End, in Direction.
struct TNameAnchor {
  TPoint End, Direction;
  std::string Text;
};

// Where a depth label is wished for: beyond the tic at At, across the trace.
struct TDepthAnchor {
  TPoint At, Across;
  std::string Text;
};

struct TWellLabels {
  std::optional<TNameAnchor> Name;
  std::vector<TDepthAnchor> Depths;
  std::optional<TLabel> Placed;        // the name where it found room
  std::optional<TPoint> Leader;        // where the leader from the name's anchor meets its box
  std::vector<TLabel> PlacedDepths;
};

// The radius of a well's ring at the cursor's depth, in text heights.
constexpr double CursorRing = 0.9;
// Candidates of a well name's first round lie next to its anchor; later rounds need a leader. A
// name prefers a place off the traces within its first rounds.
constexpr std::size_t FirstRound = 12;
constexpr std::size_t NameClearRounds = 4;
// How many rounds a well's name outside the stop band looks within.
constexpr std::size_t NameNearRounds = 8;
// The marks' sizes, in text heights: a station's in a warning band, and a closest approach's.
constexpr double StationMarkShare = 0.25;
constexpr double ClosestMarkShare = 0.55;

// Direction turned counter-clockwise by Turn.
TPoint Turned(TPoint Direction, const TDirection& Turn) {
  return {Direction.X * Turn.Cosine - Direction.Y * Turn.Sine, Direction.X * Turn.Sine + Direction.Y * Turn.Cosine};
}

// The turns the labels try, each round, worked out once: a well's name round the end of its trace,
// the trace's own direction first; a well's name round its cursor ring, the diagonals first; a
// depth label beyond its tic, then across the trace, then a little turned.
constexpr std::array<double, 12> NameTurns{0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
constexpr std::array<double, 8> CursorTurns{45, 135, -45, -135, 0, 180, 90, -90};
constexpr std::array<double, 4> DepthTurns{0, 180, 40, -40};
constexpr std::array<double, 4> DepthGaps{0.9, 0.3, 0.9, 0.9};
// A ring's label looks from the north spoke round both ways, every 10 degrees.
constexpr std::array<double, 38> RingLabelBearings = [] {
  std::array<double, 38> Bearings{};
  for (int Turn = 0; Turn <= 180; Turn += 10) {
    Bearings[static_cast<std::size_t>(Turn / 5)] = Turn;
    Bearings[static_cast<std::size_t>(Turn / 5 + 1)] = -Turn;
  }
  return Bearings;
}();

// The scale bar's length in report units for a map zoomed by Zoom: the ring interval when it is not,
// else the round length (1, 2 or 5 times a power of ten) that is drawn nearest the ring interval's
// length, by their ratio.
double ScaleBarStep(double RingStep, double Zoom) {
  if (Zoom == 1)
    return RingStep;
  const double Wanted = RingStep / Zoom;
  const double Power = PowerOfTen(FloorDecimalExponent(Wanted));
  double Nearest = Power;
  for (const double Multiple : {2.0, 5.0, 10.0})
    if (Multiple * Power / Wanted < Wanted / Nearest)
      Nearest = Multiple * Power;
  return Nearest;
}

// The map's frame and the panel, as they lie among the zoomed map's shapes: what a zoomed map shows
// in its frame is what a map of that frame's size would show, its texts and lines of that size too.
TMapLayout Unzoomed(const TMapLayout& Sheet, const TZoom& Zoom) {
  const auto Before = [&Zoom](const TRect& R) {
    const TPoint A = Zoom.Before({R.Left, R.Bottom}), B = Zoom.Before({R.Right, R.Top});
    return TRect{A.X, A.Y, B.X, B.Y};
  };
  TMapLayout Layout = Sheet;
  Layout.MapFrame = Before(Sheet.MapFrame);
  Layout.Panel = Before(Sheet.Panel);
  Layout.TextHeight = Sheet.TextHeight / Zoom.Scale;
  return Layout;
}

class TMapDrawer {
public:
  TMapDrawer(const TCirMap& Map, TPainter& Painter, const TVerdict* Verdict, const TZoom& Zoom,
             const TTitleFacts& Facts)
      : Map_(Map), Sheet_(LayOutMap(Map)), Zoomed_(Painter, Zoom, Sheet_.MapFrame), Page_(Zoomed_.Page()),
        Painter_(Zoom.IsIdentity() ? Zoomed_.Page() : Zoomed_.Area()), Facts_(Facts),
        Layout_(Unzoomed(Sheet_, Zoom)), H_(Layout_.TextHeight),
        // The CIR file's wells are the scan's wells that hold stations, in the same order.
        Verdict_(Verdict && Verdict->Scan->Wells.size() == Map.Wells.size() ? Verdict : nullptr),
        Names_(UniqueWellNames(Map)),
        ScaleBarStep_(ScaleBarStep(Layout_.Rings.Step, Zoom.Scale)),
        Column_(ColumnOf(Sheet_.Panel, Sheet_.TextHeight)),
        Coverages_(CoveragesOf(Map, Sheet_.MapFrame)), Legend_(LegendRows(Names_, Coverages_), MapLegendLook, true) {}

  void Draw() {
    const bool Cursor = Verdict_ && Verdict_->At;
    const TReadoutPlace Readout = ReadoutBeside(Sheet_.Sheet, Sheet_.Panel, ReadoutPanelHeights * Sheet_.TextHeight);
    Page_.Begin(Cursor ? Readout.Sheet : Sheet_.Sheet);
    DrawFrames();
    DrawRingsAndSpokes();
    for (std::size_t i = 0; i < Map_.Wells.size(); ++i)
      DrawWellShapes(i);
    if (Cursor)
      DrawCursorRings();
    PlaceLabels();
    DrawLabels();
    for (std::size_t i = 0; i < Map_.Wells.size(); ++i)
      DrawWellLabels(i);
    if (Cursor)
      DrawReadoutPanel(Page_, Readout.Panel, Sheet_.TextHeight, *Verdict_);
    Page_.End();
  }

private:
  // Empty texts (a blank header box, an empty survey-program line) draw nothing.
  void Text(TPoint At, std::string_view Content, const TTextStyle& Style, TRole Role) {
    if (!Content.empty())
      Painter_.Text(At, Content, Style, Role);
  }

  void Rectangle(const TRect& Rect, const TStroke& Stroke, TRole Role) {
    const TPoint Corners[] = {{Rect.Left, Rect.Bottom}, {Rect.Right, Rect.Bottom}, {Rect.Right, Rect.Top},
                              {Rect.Left, Rect.Top}};
    Page_.Polyline(Corners, true, Stroke, Role);
  }

  void DrawFrames() {
    Page_.BeginLayer({FrameLayer, Black});
    Rectangle(Sheet_.MapFrame, {Black, 0.1 * Sheet_.TextHeight}, Role::Frame);
    Rectangle(Sheet_.Panel, {Black, 0.1 * Sheet_.TextHeight}, Role::Frame);
  }

  void DrawRingsAndSpokes() {
    Painter_.BeginLayer({RingsLayer, RingGrey});
    const double Outer = Layout_.OuterRadius;
    for (int Bearing = 0; Bearing < 360; Bearing += 30)
      Painter_.Line({0, 0}, Along({0, 0}, BearingDirection(Bearing), Outer), {SpokeGrey, 0.06 * H_}, Role::Spoke);
    for (int Ring = 1; Ring <= Layout_.Rings.Count; ++Ring)
      Painter_.Circle({0, 0}, Outer * Ring / Layout_.Rings.Count, {RingGrey, 0.08 * H_}, Role::Ring);
  }

  // The bearings round the outer ring: the four cardinal letters and every 30 degrees between.
  std::vector<TLabel> BearingLabels() const {
    std::vector<TLabel> Labels;
    for (int Bearing = 0; Bearing < 360; Bearing += 30) {
      const bool Cardinal = Bearing % 90 == 0;
      const std::string Label = Cardinal ? std::string(1, "NESW"[Bearing / 90]) : std::to_string(Bearing);
      const TTextStyle Style{Cardinal ? 1.3 * H_ : 0.75 * H_, Cardinal ? Black : LabelGrey, THorizontal::Centre,
                             TVertical::Middle, Cardinal ? TFont::Bold : TFont::Sans};
      Labels.push_back({Along({0, 0}, BearingDirection(Bearing), Layout_.OuterRadius + 1.8 * H_), Label, Style,
                        Role::Bearing});
    }
    return Labels;
  }

  void DrawLabels() {
    Painter_.BeginLayer({LabelsLayer, LabelGrey});
    for (const auto& Label : RingLabels_)
      Draw(Label);
    for (const std::optional<TPlacedLabel>& Label : PlacedMarkerLabels_)
      if (Label)
        DrawPlacedLabel(Painter_, *Label, Role::MarkerLabel, Role::MarkerLeader);
    for (const TCursorName& Name : CursorNames_)
      if (Name.Placed)
        Draw(*Name.Placed);
    for (const auto& Label : BearingLabels())
      Draw(Label);
    DrawScaleBar();
    DrawLeftOutNote();
    DrawPanel();
  }

  TPoint ScaleBarStart() const { return {Layout_.MapFrame.Left + 1.5 * H_, Layout_.MapFrame.Bottom + 2.2 * H_}; }

  // The corner the scale bar and its texts take, which labels keep clear of.
  TRect ScaleBarArea() const {
    const TPoint Start = ScaleBarStart();
    const double Length = ScaleBarStep_ / ReportUnitsPerPlotUnit;
    return {Layout_.MapFrame.Left, Layout_.MapFrame.Bottom, std::max(Start.X + Length + H_, Start.X + 22 * 0.6 * H_),
            Start.Y + 2 * H_};
  }

  // One ring interval, in the map frame's lower left corner, clear of the rings.
  void DrawScaleBar() {
    const TPoint Start = ScaleBarStart();
    const double Length = ScaleBarStep_ / ReportUnitsPerPlotUnit;
    const TStroke Bar{Black, 0.12 * H_};
    Painter_.Line(Start, {Start.X + Length, Start.Y}, Bar, Role::ScaleBar);
    for (const double At : {0.0, 0.5, 1.0})
      Painter_.Line({Start.X + At * Length, Start.Y}, {Start.X + At * Length, Start.Y + 0.5 * H_}, Bar,
                    Role::ScaleBar);
    const TTextStyle Label{0.7 * H_, Black, THorizontal::Centre};
    Text({Start.X, Start.Y + 0.8 * H_}, "0", Label, Role::ScaleBar);
    Text({Start.X + Length, Start.Y + 0.8 * H_}, StepText(ScaleBarStep_, ScaleBarStep_),
         Label, Role::ScaleBar);
    const std::string PerPlotUnit = FixedText(ReportUnitsPerPlotUnit, 0);
    Text({Start.X, Start.Y - 0.6 * H_},
         LengthUnit().empty() ? "report units (1 plot unit = " + PerPlotUnit + ")"
                              : LengthUnit() + " (1 plot unit = " + PerPlotUnit + " " + LengthUnit() + ")",
         {0.6 * H_, LabelGrey, THorizontal::Left, TVertical::Top}, Role::ScaleBar);
  }

  // What the labels left out, counted below the map frame, where no label goes.
  void DrawLeftOutNote() {
    std::string Note = LeftOutNote(LeftOut(PlacedMarkerLabels_));
    if (NamesLeftOut_ > 0)
      Note += (Note.empty() ? "" : "; ") + std::to_string(NamesLeftOut_) +
              (NamesLeftOut_ == 1 ? " well" : " wells") + " not named on the map: see the legend";
    const double H = Sheet_.TextHeight;
    if (!Note.empty())
      Page_.Text({Sheet_.MapFrame.Left, Sheet_.MapFrame.Bottom - H}, Note,
                 {FittingHeight(Note, Sheet_.MapFrame.Width(), 0.7 * H), LabelGrey}, Role::LeftOutNote);
  }

  // The report's unit of length, when it names one.
  std::string LengthUnit() const { return Verdict_ ? Verdict_->Scan->Unit : std::string(); }

  // The panel: the title block, the wells' legend (its rows wait for each well's layer), the bands'
  // legend and the survey program, laid out as the charts' panels are.
  void DrawPanel() {
    const std::optional<TRules> Rules = Verdict_ ? std::optional(RulesOf(*Verdict_)) : std::nullopt;
    TTitleFacts Facts = Facts_;
    if (Rules)
      Facts.Rules = RulesText(*Rules);
    if (Verdict_ && Verdict_->Against)
      Facts.Against = Verdict_->Against->File;
    TTitleBlock Title("Travelling Cylinder Map", Map_.Header, Facts, LengthUnit());
    TSurveyProgram Program(Map_.SurveyProgram);
    std::vector<TPanelBlock*> Blocks{&Title, &Legend_};
    std::optional<TBandsLegend> Bands =
        Verdict_ ? std::optional<TBandsLegend>(std::in_place, Verdict_->Levels, 0.6, 1.4, DistanceRows(*Rules))
                 : std::nullopt;
    if (Bands)
      Blocks.push_back(&*Bands);
    Blocks.push_back(&Program);
    ::DrawPanel(Page_, Column_, Blocks);
  }

  // A well's shapes: its no-go circles, its trace and its tic marks. Its labels wait for PlaceLabels.
  void DrawWellShapes(std::size_t Index) {
    const TMapWell& Well = Map_.Wells[Index];
    const TWellStroke Stroke = WellStroke(Index);
    const TRgb Colour = Stroke.Colour;
    Painter_.BeginLayer(WellLayer(Index, Names_[Index].Full));

    // The no-go area first, tinted once however many circles overlap, then every circle's outline.
    // A circle larger than the outer ring (a blank separation gives one) would only tint the whole
    // map: it keeps its outline alone.
    Painter_.SetClip(Layout_.MapFrame);
    std::vector<TDisc> Area;
    for (const auto& Circle : Well.Circles)
      if (std::abs(Circle.Radius) <= Layout_.OuterRadius)
        Area.push_back({{Circle.X, Circle.Y}, std::abs(Circle.Radius)});
    Painter_.Discs(Area, {Colour, CircleFillOpacity}, Role::NoGoArea);
    for (const auto& Circle : Well.Circles)
      Painter_.Circle({Circle.X, Circle.Y}, std::abs(Circle.Radius),
                      {Colour, 0.09 * H_, Circle.Radius < 0 ? TDash::Dashed : TDash::Solid}, Role::NoGo);
    Painter_.SetClip(std::nullopt);

    std::vector<TPoint> Trace;
    Trace.reserve(Well.Points.size());
    for (const auto& Point : Well.Points)
      Trace.push_back({Point.X, Point.Y});
    if (!Trace.empty())
      Painter_.Polyline(Trace, false, {Colour, 0.16 * H_, Stroke.Dash}, Role::Trace);

    TWellLabels& Labels = WellLabels_[Index];
    DrawTics(Well, Trace, Colour, Labels);
    // A well the legend lists with no station inside the map has no place on it to be named at.
    if (Coverages_[Index].Shown)
      AnchorName(Well, Names_[Index].Short, Trace, Labels);
    if (Verdict_)
      DrawVerdictMarks(Index);
  }

  // The well's stations in the stop and caution bands, small, in their bands' marks; its closest
  // approach by SF, larger and edged, its label placed with the others. Stations outside the map
  // frame are not marked.
  void DrawVerdictMarks(std::size_t Index) {
    const TScanWell& Well = Verdict_->Scan->Wells[Index];
    const TWellRules Rules = RulesForWells(RulesOf(*Verdict_), *Verdict_->Scan)[Index];
    for (const TScanStation& Station : Well.Stations) {
      const TBand Band = Judge(Rules, Station.RefDepth, Station.Distance, Station.Sf).Band;
      if ((Band == TBand::Stop || Band == TBand::DeepCaution || Band == TBand::Caution) &&
          Layout_.MapFrame.Contains({Station.X, Station.Y})) {
        DrawBandMark(Painter_, Band, {Station.X, Station.Y}, StationMarkShare * H_, false, Role::Marker);
        MarkBoxes_.push_back(Around({Station.X, Station.Y}, StationMarkShare * H_));
      }
    }
    const TClosest Closest = ClosestOf(Well);
    if (!Closest.Sf)
      return;
    const TScanStation& At = Well.Stations[Closest.Sf->Station];
    if (!Layout_.MapFrame.Contains({At.X, At.Y}))
      return;
    const TJudged Judged = WellJudged(Rules, Well, Closest);
    const TBand Band = Judged.Band;
    DrawBandMark(Painter_, Band, {At.X, At.Y}, ClosestMarkShare * H_, true, Role::Marker);
    MarkBoxes_.push_back(Around({At.X, At.Y}, ClosestMarkShare * H_));
    MarkerLabels_.push_back({Closest.Sf->Value, {At.X, At.Y}, ClosestMarkShare * H_, Names_[Index].Short,
                             JudgedMarkerText(Closest, Judged, Verdict_->Levels),
                             {0.8 * H_, BandColour(Band), THorizontal::Centre, TVertical::Middle, TFont::Bold, true},
                             Band == TBand::Stop});
  }

  // The square a mark of Half round C takes, with its rim.
  static TRect Around(TPoint C, double Half) {
    const double Reach = 1.5 * Half;
    return {C.X - Reach, C.Y - Reach, C.X + Reach, C.Y + Reach};
  }

  // Each well's place at the cursor's depth, inside the map frame: a ring in the well's colour over a
  // white one that keeps it apart from what lies below. Its name waits for PlaceLabels.
  void DrawCursorRings() {
    const TScan& Scan = *Verdict_->Scan;
    Painter_.BeginLayer({"CURSOR", Black});
    for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
      const TWellAtDepth At = WellAtDepth(Scan.Wells[i], *Verdict_->At);
      if (At.Held == THeld::Nowhere)
        continue;
      const TWellPoint Place = PlaceAtDepth(Scan, Scan.Wells[i], At);
      const TPoint P{Place.X, Place.Y};
      if (!Layout_.MapFrame.Contains(P))
        continue;
      const TRgb Colour = WellStroke(i).Colour;
      Painter_.Circle(P, CursorRing * H_, {{255, 255, 255}, 0.45 * H_}, Role::Cursor);
      Painter_.Circle(P, CursorRing * H_, {Colour, 0.25 * H_}, Role::Cursor);
      CursorNames_.push_back({P, Names_[i].Short, Colour, std::nullopt});
    }
  }

  // A tic is a short mark across the trace on its right-hand side; its depth label is wished for
  // beyond it. Depth labels closer than a few text heights to the last one are left out so that
  // they stay legible.
  void DrawTics(const TMapWell& Well, const std::vector<TPoint>& Trace, TRgb Colour, TWellLabels& Labels) {
    std::size_t OnTrace = 0;
    std::optional<TPoint> LastLabel;
    for (const auto& Tic : Well.Tics) {
      const TPoint At{Tic.X, Tic.Y};
      while (OnTrace < Trace.size() && (Trace[OnTrace].X != At.X || Trace[OnTrace].Y != At.Y))
        ++OnTrace;
      // Off the trace (a file written by hand), the tic's own offset gives the side.
      TPoint Across = Unit(Tic.X2 - Tic.X, Tic.Y2 - Tic.Y, {std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2});
      if (OnTrace < Trace.size()) {
        const TPoint& Before = Trace[OnTrace == 0 ? 0 : OnTrace - 1];
        const TPoint& After = Trace[std::min(OnTrace + 1, Trace.size() - 1)];
        Across = Unit(After.Y - Before.Y, Before.X - After.X, Across);
      } else {
        OnTrace = 0;
      }
      Painter_.Line(At, Along(At, Across, 0.7 * H_), {Colour, 0.1 * H_}, Role::Tic);
      if (LastLabel && Hypotenuse(At.X - LastLabel->X, At.Y - LastLabel->Y) < 2.5 * H_)
        continue;
      LastLabel = At;
      Labels.Depths.push_back({At, Across, FixedText(Tic.Depth, 0)});
    }
  }

  // The name goes past the end of the trace, in its direction; a well without a trace is named
  // beside its last circle inside the map, and one without either is named in the legend alone,
  // which carries the full name anyway.
  void AnchorName(const TMapWell& Well, const std::string& Name, const std::vector<TPoint>& Trace,
                  TWellLabels& Labels) {
    TPoint Direction{1, 0};
    if (!Trace.empty()) {
      const TPoint End = Trace.back();
      if (Trace.size() > 1) {
        const TPoint& Before = Trace[Trace.size() - 2];
        Direction = Unit(End.X - Before.X, End.Y - Before.Y, Direction);
      }
      Labels.Name = {End, Direction, Name};
      return;
    }
    for (auto Circle = Well.Circles.rbegin(); Circle != Well.Circles.rend(); ++Circle)
      if (Layout_.MapFrame.Contains({Circle->X, Circle->Y})) {
        Labels.Name = {{Circle->X, Circle->Y}, Direction, Name};
        return;
      }
  }

  // Every label finds its place here, after every shape is drawn, off the wells' traces where it
  // can: first the texts whose place is fixed and the marks, then the ring labels, the closest
  // approaches' labels and the well names (each finds one), and last the depth labels (those that
  // find none are left out).
  void PlaceLabels() {
    Placer_.Take(Layout_.Panel);
    Placer_.Take(ScaleBarArea());
    for (const auto& Bearing : BearingLabels())
      Placer_.Take(TextBox(Bearing.At, Bearing.Text, Bearing.Style));
    for (const TRect& Box : MarkBoxes_)
      Placer_.Take(Box);
    for (const auto& Well : Map_.Wells) {
      std::vector<TPoint> Trace;
      for (const auto& Point : Well.Points)
        Trace.push_back({Point.X, Point.Y});
      Placer_.TakeLine(Trace);
    }
    PlaceRingLabels();
    const double Ring = CursorRing * H_ + 0.25 * H_;
    for (const TCursorName& Name : CursorNames_)
      Placer_.Take({Name.At.X - Ring, Name.At.Y - Ring, Name.At.X + Ring, Name.At.Y + Ring});
    // The stop band's labels first, the closest approaches' and then the wells' names; then the
    // others', each by priority.
    PlacedMarkerLabels_.resize(MarkerLabels_.size());
    for (const bool Stop : {true, false}) {
      std::vector<TMarkerLabel> Labels;
      std::vector<std::size_t> Of;
      for (std::size_t i = 0; i < MarkerLabels_.size(); ++i)
        if (MarkerLabels_[i].Stop == Stop) {
          Labels.push_back(MarkerLabels_[i]);
          Of.push_back(i);
        }
      std::vector<std::optional<TPlacedLabel>> Placed = PlaceMarkerLabels(Placer_, Labels, Layout_.MapFrame);
      for (std::size_t k = 0; k < Placed.size(); ++k)
        PlacedMarkerLabels_[Of[k]] = std::move(Placed[k]);
      for (const std::size_t i : NamingOrder())
        if (InStop(i) == Stop)
          PlaceName(i);
    }
    PlaceCursorNames(Ring);
    for (std::size_t i = 0; i < Map_.Wells.size(); ++i)
      PlaceDepths(i);
  }

  // Each well's name beside its cursor ring, from Ring beyond its centre outwards, nearest first;
  // one that finds no room is left out rather than laid over another.
  void PlaceCursorNames(double Ring) {
    static const std::array<TDirection, CursorTurns.size()> Directions = DirectionsOf(CursorTurns);
    for (TCursorName& Name : CursorNames_) {
      const TTextStyle Style{0.8 * H_, Name.Colour, THorizontal::Centre, TVertical::Middle, TFont::Bold, true};
      std::vector<TLabel> Candidates;
      for (double Gap = Ring + 0.2 * H_; Gap < Ring + 5.4 * H_; Gap += 0.8 * H_)
        for (const TDirection& Turn : Directions)
          Candidates.push_back(Beside(Name.At, Turned({1, 0}, Turn), Gap, Name.Text, Style, Role::CursorLabel));
      if (const auto Chosen = TakeFirstFree(Candidates))
        Name.Placed = Candidates[*Chosen];
    }
  }

  // A label's candidate places are kept to those inside the map frame: one outside stands in as the
  // panel, which is always taken. A place off the traces is preferred among the first ClearAmong.
  std::optional<std::size_t> TakeFirstFree(const std::vector<TLabel>& Candidates, std::size_t ClearAmong = SIZE_MAX) {
    std::vector<TRect> Boxes;
    Boxes.reserve(Candidates.size());
    for (const auto& Candidate : Candidates) {
      const TRect Box = TextBox(Candidate.At, Candidate.Text, Candidate.Style);
      Boxes.push_back(Layout_.MapFrame.Encloses(Box) ? Box : Layout_.Panel);
    }
    return Placer_.TakeFirstFree(Boxes, ClearAmong);
  }

  // Each ring's value beside the north spoke, or where the ring is free further round.
  void PlaceRingLabels() {
    static const std::array<TDirection, RingLabelBearings.size()> Bearings = DirectionsOf(RingLabelBearings);
    const double Outer = Layout_.OuterRadius;
    const TTextStyle Style{0.8 * H_, LabelGrey, THorizontal::Left, TVertical::Baseline, TFont::Sans, true};
    for (int Ring = 1; Ring <= Layout_.Rings.Count; ++Ring) {
      const double Radius = Outer * Ring / Layout_.Rings.Count;
      const std::string Text = StepText(Layout_.Rings.Step * Ring, Layout_.Rings.Step);
      std::vector<TLabel> Candidates;
      for (const TDirection& Bearing : Bearings) {
        const TPoint On = Along({0, 0}, {Bearing.Sine, Bearing.Cosine}, Radius);
        Candidates.push_back({{On.X + 0.3 * H_, On.Y + 0.3 * H_}, Text, Style, Role::RingLabel});
      }
      if (const auto Chosen = TakeFirstFree(Candidates))
        RingLabels_.push_back(Candidates[*Chosen]);
    }
  }

  // The wells by the priority of their names: the band of their closest approach (stop first), its
  // SF, the report's order.
  std::vector<std::size_t> NamingOrder() const {
    std::vector<std::size_t> Order(Map_.Wells.size());
    for (std::size_t i = 0; i < Order.size(); ++i)
      Order[i] = i;
    if (!Verdict_)
      return Order;
    std::vector<double> Sf;
    for (const TScanWell& Well : Verdict_->Scan->Wells) {
      const TClosest Closest = ClosestOf(Well);
      Sf.push_back(Closest.Sf ? Closest.Sf->Value : INFINITY);
    }
    std::stable_sort(Order.begin(), Order.end(), [&Sf](std::size_t A, std::size_t B) { return Sf[A] < Sf[B]; });
    return Order;
  }

  // Whether well Index's closest approach lies in the stop band.
  bool InStop(std::size_t Index) const {
    if (!Verdict_)
      return false;
    const TClosest Closest = ClosestOf(Verdict_->Scan->Wells[Index]);
    return Closest.Sf && BandOf(Closest.Sf->Value, Verdict_->Levels) == TBand::Stop;
  }

  // Around the end of the trace, nearest first and the trace's own direction first of each round;
  // a name that has to move away from the end gets a leader line back to it. A well in the stop
  // band looks for room over the whole frame, the others within a few rounds; one that finds none is
  // left out, and counted, rather than laid over another label (the legend names every well).
  void PlaceName(std::size_t Index) {
    TWellLabels& Labels = WellLabels_[Index];
    if (!Labels.Name)
      return;
    const TNameAnchor& Anchor = *Labels.Name;
    const TTextStyle Style{0.9 * H_, WellStroke(Index).Colour, THorizontal::Centre, TVertical::Middle, TFont::Bold, true};
    const bool Stop = InStop(Index);
    const double Reach = Stop ? Hypotenuse(Layout_.MapFrame.Width(), Layout_.MapFrame.Height())
                              : (0.6 + 0.9 * static_cast<double>(NameNearRounds)) * H_;
    std::vector<TLabel> Candidates;
    static const std::array<TDirection, NameTurns.size()> Directions = DirectionsOf(NameTurns);
    for (double Gap = 0.6 * H_; Gap < Reach; Gap += 0.9 * H_)
      for (const TDirection& Turn : Directions)
        Candidates.push_back(Beside(Anchor.End, Turned(Anchor.Direction, Turn), Gap, Anchor.Text, Style,
                                    Role::WellName));
    const std::optional<std::size_t> Chosen = TakeFirstFree(Candidates, NameClearRounds * FirstRound);
    if (!Chosen) {
      ++NamesLeftOut_;
      return;
    }
    Labels.Placed = Candidates[*Chosen];
    if (*Chosen >= FirstRound) {
      const TRect Box = TextBox(Labels.Placed->At, Labels.Placed->Text, Style);
      Labels.Leader = {std::clamp(Anchor.End.X, Box.Left, Box.Right), std::clamp(Anchor.End.Y, Box.Bottom, Box.Top)};
    }
  }

  // Beyond the tic, else on the other side of the trace, else a little turned; else none.
  void PlaceDepths(std::size_t Index) {
    TWellLabels& Labels = WellLabels_[Index];
    const TTextStyle Style{0.7 * H_, WellStroke(Index).Colour, THorizontal::Centre, TVertical::Middle, TFont::Sans, true};
    static const std::array<TDirection, DepthTurns.size()> Directions = DirectionsOf(DepthTurns);
    for (const auto& Depth : Labels.Depths) {
      std::vector<TLabel> Candidates;
      for (std::size_t i = 0; i < Directions.size(); ++i)
        Candidates.push_back(Beside(Depth.At, Turned(Depth.Across, Directions[i]), DepthGaps[i] * H_, Depth.Text,
                                    Style, Role::TicLabel));
      if (const auto Chosen = TakeFirstFree(Candidates))
        Labels.PlacedDepths.push_back(Candidates[*Chosen]);
    }
  }

  // The label of Text whose box lies Gap beyond From in Direction, centred on that line.
  static TLabel Beside(TPoint From, TPoint Direction, double Gap, const std::string& Text, const TTextStyle& Style,
                       TRole Role) {
    const TRect Box = TextBox({0, 0}, Text, Style);
    const double Reach = std::abs(Direction.X) * Box.Width() / 2 + std::abs(Direction.Y) * Box.Height() / 2;
    // The box's middle lies a little above the anchor of a text set halfway up its capitals.
    const TPoint Middle = Along(From, Direction, Gap + Reach);
    return {{Middle.X, Middle.Y - (Box.Top + Box.Bottom) / 2}, Text, Style, Role};
  }

  // A well's labels, in its own layer once more, over every shape; then its legend row.
  void DrawWellLabels(std::size_t Index) {
    const TRgb Colour = WellStroke(Index).Colour;
    const TWellLabels& Labels = WellLabels_[Index];
    Painter_.BeginLayer(WellLayer(Index, Names_[Index].Full));
    if (Labels.Leader)
      Painter_.Line(Labels.Name->End, *Labels.Leader, {Colour, 0.08 * H_}, Role::Leader);
    for (const auto& Depth : Labels.PlacedDepths)
      Draw(Depth);
    if (Labels.Placed)
      Draw(*Labels.Placed);

    Legend_.DrawRow(Page_, Column_, Index);
  }

  void Draw(const TLabel& Label) { Text(Label.At, Label.Text, Label.Style, Label.Role); }

  const TCirMap& Map_;
  // The map as laid out on its sheet, the frame and the panel drawn on Page_; the map's shapes and
  // labels drawn on Painter_, as laid out in Layout_ (the zoom undone), H_ their text height.
  const TMapLayout Sheet_;
  TZoomedArea Zoomed_;
  TPainter& Page_;
  TPainter& Painter_;
  const TTitleFacts& Facts_;
  const TMapLayout Layout_;
  const double H_;
  const TVerdict* Verdict_;
  const std::vector<TWellNames> Names_;  // per well, as its labels and its legend row name it
  // The scale bar's length, report units.
  const double ScaleBarStep_;
  std::vector<TMarkerLabel> MarkerLabels_;  // per well with an SF, its closest approach
  std::vector<std::optional<TPlacedLabel>> PlacedMarkerLabels_;  // nothing for one left out
  std::size_t NamesLeftOut_ = 0;
  std::vector<TRect> MarkBoxes_;  // what the marks of the closest approaches and the stations take
  std::vector<TCursorName> CursorNames_;  // per well shown at the cursor's depth, its name by its ring
  std::vector<TWellLabels> WellLabels_ = std::vector<TWellLabels>(Map_.Wells.size());
  std::vector<TLabel> RingLabels_;
  TLabelPlacer Placer_{4 * H_};
  const TPanelColumn Column_;
  const std::vector<TWellCoverage> Coverages_;  // per well, what the map frame shows of it
  TWellsLegend Legend_;
};

}  // namespace

void DrawMap(const TCirMap& Map, TPainter& Painter, const TVerdict* Verdict, const TZoom& Zoom,
             const TTitleFacts& Facts) {
  TMapDrawer(Map, Painter, Verdict, Zoom, Facts).Draw();
}
