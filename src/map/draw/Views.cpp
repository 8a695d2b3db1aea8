// One drawing routine for every view, and the pages of --view all.
#include "map/draw/Views.h"

#include "map/draw/Banner.h"
#include "map/draw/DepthCursor.h"
#include "map/draw/DrawnVerdict.h"
#include "map/draw/MapDrawing.h"
#include "map/draw/MapLayout.h"
#include "map/draw/VerdictCharts.h"

namespace {

// Passes every call on to Out, each page's notice laid over it before the page ends. With Sequence
// the second and later Begin become NewPage and End is kept back until Finish: each view draws as
// if it had the sheet to itself.
class TPages : public TPainter {
public:
  // Neither Out nor the text behind Notice is copied: both must outlive this object. In DrawViews
  // the notice belongs to the local Drawing, declared before Pages and so destroyed after it.
  TPages(TPainter& Out, std::string_view Notice, bool Sequence) : Out_(Out), Notice_(Notice), Sequence_(Sequence) {}

  // In a sequence the first Begin opens the output and each later one turns the page. Sheet_ is
  // replaced only after Note, because the notice has to be placed by the sheet of the page being
  // left, not by that of the page about to start.
  void Begin(const TRect& Sheet) override {
    if (Started_ && Sequence_) {
      Note();
      Out_.NewPage(Sheet);
    } else {
      Out_.Begin(Sheet);
    }
    Sheet_ = Sheet;
    Started_ = true;
  }
  void BeginLayer(const TLayer& Layer) override { Out_.BeginLayer(Layer); }
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override { Out_.Line(From, To, Stroke, Role); }
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override {
    Out_.Polyline(Points, Closed, Stroke, Role);
  }
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override {
    Out_.Circle(Centre, Radius, Stroke, Role);
  }
  void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override { Out_.Discs(Discs, Fill, Role); }
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override {
    Out_.Polygon(Points, Fill, Role);
  }
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override {
    Out_.Text(At, Text, Style, Role);
  }
  void SetClip(const std::optional<TRect>& Clip) override { Out_.SetClip(Clip); }
  // The output's own answer, also within a sequence, so that a long table can still spread over
  // several pages there.
  bool HasPages() const override { return Out_.HasPages(); }
  // For a view that turns pages itself, as the table may: the page it leaves gets its notice here,
  // since no Begin comes between.
  void NewPage(const TRect& Sheet) override {
    Note();
    Out_.NewPage(Sheet);
    Sheet_ = Sheet;
  }
  // A single view's End closes the output at once. In a sequence it does nothing, and whoever runs
  // the sequence must call Finish once after the last view.
  void End() override {
    if (!Sequence_)
      Finish();
  }
  void Finish() {
    Note();
    Out_.End();
  }

private:
  // The notice over the page drawn so far, across the top of its sheet.
  void Note() {
    if (Notice_.empty())
      return;
    // A clip that the view left set would cut off the notice, which lies outside the drawing area.
    Out_.SetClip(std::nullopt);
    DrawBanner(Out_, BannerBand(Sheet_), Notice_);
  }

  TPainter& Out_;
  std::string_view Notice_;
  bool Sequence_;
  bool Started_ = false;
  TRect Sheet_{0, 0, 1, 1};
};

// With the depth cursor, the readout panel beside the view's own, at the view's TextHeight.
TRect SheetWithReadout(const TDrawing& Drawing, const TRect& Whole, const TRect& Panel, double TextHeight) {
  // Verdict is tested first because the map may be drawn without one. Only the sheet depends on
  // the readout: callers pass on the area and the panel unchanged.
  return Drawing.Verdict && Drawing.Verdict->At ? ReadoutBeside(Whole, Panel, ReadoutPanelHeights * TextHeight).Sheet
                                                : Whole;
}

TViewPlace ChartPlace(const TDrawing& Drawing, std::optional<TChartSpans> Spans) {
  return {SheetWithReadout(Drawing, ChartSheet, ChartPanel, ChartTextHeight), ChartFrame, ChartPanel, Spans};
}

// The rows' lambdas capture nothing, so they convert to plain function pointers and the array can
// be constexpr. Rows with NeedsReport true dereference Drawing.Verdict without a test: callers
// must have a verdict before they use Draw or Place.
constexpr std::array<TViewKind, ViewCount> Kinds{{
    {TView::Map, "map", "Map", "the travelling cylinder map; from a report with each well's closest approach marked",
     false, TStationPlace::OnMap,
     [](const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter) {
       DrawMap(Drawing.Map, Painter, Drawing.Verdict, Zoom.Area, Drawing.Facts);
     },
     [](const TDrawing& Drawing) {
       const TMapLayout Layout = LayOutMap(Drawing.Map);
       return TViewPlace{SheetWithReadout(Drawing, Layout.Sheet, Layout.Panel, Layout.TextHeight), Layout.MapFrame,
                         Layout.Panel, std::nullopt};
     }},
    {TView::Ladder, "ladder", "Ladder", "distance against reference depth", true, TStationPlace::DistanceAtDepth,
     [](const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter) {
       DrawLadder(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Range, Drawing.Facts);
     },
     [](const TDrawing& Drawing) { return ChartPlace(Drawing, LadderSpans(*Drawing.Verdict, Drawing.Zoom.Range)); }},
    {TView::Sf, "sf", "SF", "separation factor against reference depth, with the levels", true,
     TStationPlace::SfAtDepth,
     [](const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter) {
       DrawSfPlot(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Range, Drawing.Facts);
     },
     [](const TDrawing& Drawing) { return ChartPlace(Drawing, SfSpans(*Drawing.Verdict, Drawing.Zoom.Range)); }},
    {TView::Table, "table", "Table", "the closest approaches", true, TStationPlace::None,
     [](const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter) {
       DrawClosestTable(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Area, Drawing.Facts, Zoom.Page);
     },
     [](const TDrawing& Drawing) { return ChartPlace(Drawing, std::nullopt); }},
}};

// Each row where its view says.
constexpr bool InOrder() {
  // With the ladder and SF rows swapped, row 1 would hold Sf, whose value is 2, and the build
  // would stop. KindOf relies on this order when it indexes by the view's value.
  for (std::size_t At = 0; At < Kinds.size(); ++At)
    if (Kinds[At].View != static_cast<TView>(At))
      return false;
  return true;
}
static_assert(InOrder(), "ViewKinds' rows are in TView's order, one a view");

constexpr const char* AllName = "all";

}  // namespace

const std::array<TViewKind, ViewCount>& ViewKinds() { return Kinds; }

const TViewKind& KindOf(TView View) {
  // All's value equals ViewCount, one past the last row, so it must not reach the index below.
  if (View == TView::All)
    throw std::logic_error("all is every view, not one");
  return Kinds[static_cast<std::size_t>(View)];
}

// The match is exact, case included: "sf" is found, "SF" is not.
std::optional<TView> ViewOf(const std::string& Name) {
  for (const TViewKind& Kind : Kinds)
    if (Name == Kind.Name)
      return Kind.View;
  return Name == AllName ? std::optional(TView::All) : std::nullopt;
}

// All is tested before KindOf, which would throw for it; NeedsReport does the same.
std::string ViewName(TView View) { return View == TView::All ? AllName : KindOf(View).Name; }

bool NeedsReport(TView View) { return View == TView::All || KindOf(View).NeedsReport; }

std::string ViewNamesText() {
  std::string Text;
  for (const TViewKind& Kind : Kinds)
    Text += Kind.Name + std::string(", ");
  // Drops the last separator: "map, ladder, sf, table, " becomes "map, ladder, sf, table" before "
  // or all" is added.
  Text.resize(Text.size() - 2);
  return Text + " or " + AllName;
}

void DrawViews(const TDrawing& Given, TPainter& Painter) {
  const TDrawnVerdict Verdict(Given.Verdict);
  // Drawing keeps the pointer that Verdict.Get returns, so Verdict has to stay in scope until the
  // last view is drawn.
  const TDrawing Drawing{Given.Map, Given.View, Verdict.Get(), Given.Zoom, Given.Notice, Given.Facts};
  const bool All = Drawing.View == TView::All;
  // Checked before the first Begin, so that a refusal leaves Painter untouched.
  if (All && !Painter.HasPages())
    throw std::logic_error("--view all needs an output with pages");
  TPages Pages(Painter, Drawing.Notice, All);
  if (!All) {
    KindOf(Drawing.View).Draw(Drawing, Drawing.Zoom, Pages);
    return;
  }
  // The empty zoom makes every page show its whole view, whatever Drawing.Zoom holds.
  for (const TViewKind& Kind : Kinds)
    Kind.Draw(Drawing, {}, Pages);
  // This page has no row in Kinds, so it appears only in the sequence, after the table, and only
  // when the verdict has an older report to compare with.
  if (Drawing.Verdict && Drawing.Verdict->Against)
    DrawChangesTable(Drawing.Map, *Drawing.Verdict, Pages, Drawing.Facts);
  Pages.Finish();
}

// Throws std::logic_error for All, through KindOf.
TViewPlace PlaceOf(const TDrawing& Drawing) { return KindOf(Drawing.View).Place(Drawing); }
