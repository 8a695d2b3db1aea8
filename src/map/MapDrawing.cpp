// What the map shows and where: sizes are fractions of the base text height, so that the map reads
// the same at every extent.
#include "map/MapDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "map/MapLayout.h"

namespace {

constexpr TRgb Black{0, 0, 0};
constexpr TRgb RingGrey{140, 140, 140};
constexpr TRgb SpokeGrey{200, 200, 200};
constexpr TRgb LabelGrey{90, 90, 90};
constexpr double CircleFillOpacity = 0.15;

std::string FormatNumber(double Value, int Decimals) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
  return Text;
}

// Decimals that a multiple of Step needs: none for steps of 1 and more.
int StepDecimals(double Step) { return std::max(0, -static_cast<int>(std::floor(std::log10(Step) + 1e-9))); }

// The height, at most Height, at which Text fits into Width: sans-serif characters advance about
// 0.78 of their capitals' height.
double FittingHeight(std::string_view Text, double Width, double Height) {
  return Text.empty() ? Height : std::min(Height, Width / (0.78 * static_cast<double>(Text.size())));
}

TPoint Along(TPoint From, TPoint Direction, double Distance) {
  return {From.X + Direction.X * Distance, From.Y + Direction.Y * Distance};
}

// Unit vector of (X, Y); Fallback when it has no length.
TPoint Unit(double X, double Y, TPoint Fallback) {
  const double Length = std::hypot(X, Y);
  return Length > 0 ? TPoint{X / Length, Y / Length} : Fallback;
}

// Bearings are clockwise from up.
TPoint BearingDirection(double Degrees) {
  const double Radians = Degrees * std::numbers::pi / 180;
  return {std::sin(Radians), std::cos(Radians)};
}

// Legend rows in text heights: a well's name, and a name with a note below it.
constexpr double LegendRowShare = 1.6;
constexpr double LegendNotedRowShare = 2.6;

// Why a well shows less on the map than the CIR file holds of it; empty when it shows everything.
std::string LegendNote(const TWellCoverage& Coverage) {
  std::string Note = Coverage.Shown ? "" : "no station inside the map";
  if (Coverage.Covering > 0) {
    if (!Note.empty())
      Note += "; ";
    Note += Coverage.Covering == 1 ? "1 circle covers the whole map"
                                   : std::to_string(Coverage.Covering) + " circles cover the whole map";
  }
  return Note;
}

class TMapDrawer {
public:
  TMapDrawer(const TCirMap& Map, TPainter& Painter)
      : Map_(Map), Painter_(Painter), Layout_(LayOutMap(Map)), H_(Layout_.TextHeight) {
    for (const auto& Well : Map_.Wells)
      Notes_.push_back(LegendNote(CoverageOf(Well, Layout_.MapFrame)));
  }

  void Draw() {
    Painter_.Begin(Layout_.Sheet);
    DrawFrames();
    DrawRingsAndSpokes();
    DrawLabels();
    for (std::size_t i = 0; i < Map_.Wells.size(); ++i)
      DrawWell(i);
    Painter_.End();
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
    Painter_.Polyline(Corners, true, Stroke, Role);
  }

  void DrawFrames() {
    Painter_.BeginLayer({FrameLayer, Black, std::nullopt});
    Rectangle(Layout_.MapFrame, {Black, 0.1 * H_}, TRole::Frame);
    Rectangle(Layout_.Panel, {Black, 0.1 * H_}, TRole::Frame);
  }

  void DrawRingsAndSpokes() {
    Painter_.BeginLayer({RingsLayer, RingGrey, std::nullopt});
    const double Outer = Layout_.OuterRadius;
    for (int Bearing = 0; Bearing < 360; Bearing += 30)
      Painter_.Line({0, 0}, Along({0, 0}, BearingDirection(Bearing), Outer), {SpokeGrey, 0.06 * H_}, TRole::Spoke);
    for (int Ring = 1; Ring <= Layout_.Rings.Count; ++Ring)
      Painter_.Circle({0, 0}, Outer * Ring / Layout_.Rings.Count, {RingGrey, 0.08 * H_}, std::nullopt, TRole::Ring);
  }

  void DrawLabels() {
    Painter_.BeginLayer({LabelsLayer, LabelGrey, std::nullopt});
    const double Outer = Layout_.OuterRadius;
    const int Decimals = StepDecimals(Layout_.Rings.Step);
    for (int Ring = 1; Ring <= Layout_.Rings.Count; ++Ring)
      Text({0.3 * H_, Outer * Ring / Layout_.Rings.Count + 0.3 * H_},
                    FormatNumber(Layout_.Rings.Step * Ring, Decimals),
           {0.8 * H_, LabelGrey, THorizontal::Left, TVertical::Baseline, TFont::Sans, true}, TRole::RingLabel);

    for (int Bearing = 0; Bearing < 360; Bearing += 30) {
      const bool Cardinal = Bearing % 90 == 0;
      const std::string Label = Cardinal ? std::string(1, "NESW"[Bearing / 90]) : std::to_string(Bearing);
      const TTextStyle Style{Cardinal ? 1.3 * H_ : 0.75 * H_, Cardinal ? Black : LabelGrey, THorizontal::Centre,
                             TVertical::Middle, Cardinal ? TFont::Bold : TFont::Sans};
      Text(Along({0, 0}, BearingDirection(Bearing), Outer + 1.8 * H_), Label, Style, TRole::Bearing);
    }
    DrawScaleBar();
    DrawTitleBlock();
  }

  // One ring interval, in the map frame's lower left corner, clear of the rings.
  void DrawScaleBar() {
    const TPoint Start{Layout_.MapFrame.Left + 1.5 * H_, Layout_.MapFrame.Bottom + 2.2 * H_};
    const double Length = Layout_.Rings.Step / ReportUnitsPerPlotUnit;
    const TStroke Bar{Black, 0.12 * H_};
    Painter_.Line(Start, {Start.X + Length, Start.Y}, Bar, TRole::ScaleBar);
    for (const double At : {0.0, 0.5, 1.0})
      Painter_.Line({Start.X + At * Length, Start.Y}, {Start.X + At * Length, Start.Y + 0.5 * H_}, Bar,
                    TRole::ScaleBar);
    const TTextStyle Label{0.7 * H_, Black, THorizontal::Centre};
    Text({Start.X, Start.Y + 0.8 * H_}, "0", Label, TRole::ScaleBar);
    Text({Start.X + Length, Start.Y + 0.8 * H_}, FormatNumber(Layout_.Rings.Step, StepDecimals(Layout_.Rings.Step)),
         Label, TRole::ScaleBar);
    Text({Start.X, Start.Y - 0.6 * H_}, "report units (1 plot unit = " + FormatNumber(ReportUnitsPerPlotUnit, 0) + ")",
         {0.6 * H_, LabelGrey, THorizontal::Left, TVertical::Top}, TRole::ScaleBar);
  }

  // The panel: title, header fields, then the legend and the survey program, which shrink together
  // when they would run out of the panel.
  void DrawTitleBlock() {
    const TRect& Panel = Layout_.Panel;
    const double Pad = 1.2 * H_;
    const double Left = Panel.Left + Pad;
    double Y = Panel.Top - Pad - 1.4 * H_;
    Text({Left, Y}, "Travelling Cylinder Map", {1.4 * H_, Black, THorizontal::Left, TVertical::Baseline,
                                                         TFont::Bold}, TRole::Title);
    Y -= 2.4 * H_;

    const TMapHeader& Header = Map_.Header;
    const std::string Depths =
        Header.From.empty() && Header.To.empty() ? std::string() : Header.From + " to " + Header.To;
    const std::pair<const char*, const std::string*> Rows[] = {
        {"Client", &Header.Client},       {"Field", &Header.Field},         {"Well", &Header.Well},
        {"Rig", &Header.Rig},             {"Map no.", &Header.MapNumber},   {"Plan no.", &Header.PlanNumber},
        {"Scale", &Header.Scale},         {"Depths", &Depths}};
    const double ValueLeft = Left + 6.5 * H_;
    for (const auto& [Label, Value] : Rows) {
      Text({Left, Y}, Label, {H_, LabelGrey}, TRole::Title);
      Text({ValueLeft, Y}, *Value, {FittingHeight(*Value, Panel.Right - Pad - ValueLeft, H_), Black},
                    TRole::Title);
      Y -= 1.7 * H_;
    }

    std::size_t Widest = 0;
    for (const auto& Line : Map_.SurveyProgram)
      Widest = std::max(Widest, Line.size());
    const double Width = Panel.Width() - 2 * Pad;
    // Two headings, the legend's rows (a well with a note takes a second line) and the survey
    // program's rows, at full size.
    double LegendRows = 0;
    for (const auto& Note : Notes_)
      LegendRows += Note.empty() ? LegendRowShare : LegendNotedRowShare;
    const double Wanted = (5.2 + LegendRows + 1.3 * static_cast<double>(Map_.SurveyProgram.size())) * H_;
    const double Room = Y - (Panel.Bottom + Pad);
    const double Shrink = Wanted > Room ? Room / Wanted : 1;

    Y -= 0.6 * H_;
    Text({Left, Y}, "Wells", {H_, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold}, TRole::Title);
    Y -= 2 * H_ * Shrink;
    LegendLeft_ = Left;
    LegendRight_ = Panel.Right - Pad;
    LegendHeight_ = H_ * Shrink;
    for (const auto& Note : Notes_) {
      LegendRows_.push_back(Y);
      Y -= (Note.empty() ? LegendRowShare : LegendNotedRowShare) * LegendHeight_;
    }

    Y -= 0.6 * H_ * Shrink;
    Text({Left, Y}, "Survey program", {H_, Black, THorizontal::Left, TVertical::Baseline, TFont::Bold},
                  TRole::Title);
    Y -= 1.8 * H_ * Shrink;
    // A monospaced character advances about 0.82 of its capitals' height.
    const double Mono = std::min(0.9 * H_ * Shrink, Widest > 0 ? Width / (0.82 * static_cast<double>(Widest)) : H_);
    for (const auto& Line : Map_.SurveyProgram) {
      Text({Left, Y}, Line, {Mono, Black, THorizontal::Left, TVertical::Baseline, TFont::Mono}, TRole::Title);
      Y -= 1.45 * Mono;
    }
  }

  void DrawWell(std::size_t Index) {
    const TMapWell& Well = Map_.Wells[Index];
    const TRgb Colour = WellColour(Index);
    Painter_.BeginLayer({WellLayerName(Index, Well.Name), Colour, Well.Name});

    // A circle larger than the outer ring (a blank separation gives one) would only tint the whole
    // map: it keeps its outline alone.
    Painter_.SetClip(Layout_.MapFrame);
    for (const auto& Circle : Well.Circles) {
      const double Radius = std::abs(Circle.Radius);
      const std::optional<TFill> Fill =
          Radius <= Layout_.OuterRadius ? std::optional<TFill>(TFill{Colour, CircleFillOpacity}) : std::nullopt;
      Painter_.Circle({Circle.X, Circle.Y}, Radius, {Colour, 0.09 * H_, Circle.Radius < 0}, Fill, TRole::NoGo);
    }
    Painter_.SetClip(std::nullopt);

    std::vector<TPoint> Trace;
    Trace.reserve(Well.Points.size());
    for (const auto& Point : Well.Points)
      Trace.push_back({Point.X, Point.Y});
    if (!Trace.empty())
      Painter_.Polyline(Trace, false, {Colour, 0.16 * H_}, TRole::Trace);

    DrawTics(Well, Trace, Colour);
    DrawName(Well, Trace, Colour);

    const double Y = LegendRows_[Index];
    const double Mid = Y + 0.5 * LegendHeight_;
    Painter_.Line({LegendLeft_, Mid}, {LegendLeft_ + 2.4 * LegendHeight_, Mid}, {Colour, 0.25 * LegendHeight_},
                  TRole::Legend);
    const std::string Name = Well.Name.empty() ? "(no name)" : Well.Name;
    const double NameLeft = LegendLeft_ + 3.2 * LegendHeight_;
    Text({NameLeft, Y}, Name, {FittingHeight(Name, LegendRight_ - NameLeft, LegendHeight_), Colour},
                  TRole::Legend);
    const std::string& Note = Notes_[Index];
    Text({NameLeft, Y - 1.1 * LegendHeight_}, Note,
         {FittingHeight(Note, LegendRight_ - NameLeft, 0.75 * LegendHeight_), LabelGrey}, TRole::LegendNote);
  }

  // A tic is a short mark across the trace on its right-hand side, with the depth beyond it; depth
  // labels closer than a few text heights to the last one are left out so that they stay legible.
  void DrawTics(const TMapWell& Well, const std::vector<TPoint>& Trace, TRgb Colour) {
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
      const TPoint End = Along(At, Across, 0.7 * H_);
      Painter_.Line(At, End, {Colour, 0.1 * H_}, TRole::Tic);
      if (LastLabel && std::hypot(At.X - LastLabel->X, At.Y - LastLabel->Y) < 2.5 * H_)
        continue;
      LastLabel = At;
      Text(Along(At, Across, 1.0 * H_), FormatNumber(Tic.Depth, 0),
                    {0.7 * H_, Colour, Across.X >= 0 ? THorizontal::Left : THorizontal::Right, TVertical::Middle,
                     TFont::Sans, true},
                    TRole::TicLabel);
    }
  }

  // The name goes past the end of the trace, in its direction; a well without a trace is named
  // beside its last circle. The legend carries the full name.
  void DrawName(const TMapWell& Well, const std::vector<TPoint>& Trace, TRgb Colour) {
    TPoint End;
    TPoint Direction{1, 0};
    if (!Trace.empty()) {
      End = Trace.back();
      if (Trace.size() > 1) {
        const TPoint& Before = Trace[Trace.size() - 2];
        Direction = Unit(End.X - Before.X, End.Y - Before.Y, Direction);
      }
    } else if (!Well.Circles.empty()) {
      End = {Well.Circles.back().X, Well.Circles.back().Y};
    } else {
      return;
    }
    Text(Along(End, Direction, 0.6 * H_), ShortName(Well.Name),
                  {0.9 * H_, Colour, Direction.X >= 0 ? THorizontal::Left : THorizontal::Right, TVertical::Middle,
                   TFont::Bold, true},
                  TRole::WellName);
  }

  const TCirMap& Map_;
  TPainter& Painter_;
  const TMapLayout Layout_;
  const double H_;
  std::vector<std::string> Notes_;  // per well, what the legend says of what the map cannot show
  std::vector<double> LegendRows_;  // per well, the baseline of its legend row
  double LegendLeft_ = 0, LegendRight_ = 0, LegendHeight_ = 0;
};

}  // namespace

std::string ShortName(const std::string& Name) {
  const std::size_t Bracket = Name.find(" (");
  return Bracket == 0 || Bracket == std::string::npos ? Name : Name.substr(0, Bracket);
}

std::string WellLayerName(std::size_t Index, const std::string& WellName) {
  std::string Name = "W" + std::to_string(Index + 1) + "_";
  for (const char Character : ShortName(WellName)) {
    if ((Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9'))
      Name += Character;
    else if (Character >= 'a' && Character <= 'z')
      Name += static_cast<char>(Character - 'a' + 'A');
    else if (Name.back() != '_')
      Name += '_';
  }
  Name.resize(std::min<std::size_t>(Name.size(), 31));
  while (Name.back() == '_')
    Name.pop_back();
  return Name;
}

void DrawMap(const TCirMap& Map, TPainter& Painter) { TMapDrawer(Map, Painter).Draw(); }
