// One drawing routine for every view, and the pages of --view all.
#include "map/draw/Views.h"

#include "map/draw/Banner.h"
#include "map/draw/DepthCursor.h"
#include "map/draw/MapDrawing.h"
#include "map/draw/MapLayout.h"
#include "map/draw/VerdictCharts.h"

namespace {

constexpr std::pair<const char*, TView> ViewNames[] = {
    {"map", TView::Map}, {"ladder", TView::Ladder}, {"sf", TView::Sf}, {"table", TView::Table}, {"all", TView::All}};

// Passes every call on to Out, each page's notice laid over it before the page ends. With Sequence
// the second and later Begin become NewPage and End is kept back until Finish: each view draws as
// if it had the sheet to itself.
class TPages : public TPainter {
public:
  TPages(TPainter& Out, std::string_view Notice, bool Sequence) : Out_(Out), Notice_(Notice), Sequence_(Sequence) {}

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
  bool HasPages() const override { return Out_.HasPages(); }
  void NewPage(const TRect& Sheet) override {
    Note();
    Out_.NewPage(Sheet);
    Sheet_ = Sheet;
  }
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
    Out_.SetClip(std::nullopt);
    DrawBanner(Out_, BannerBand(Sheet_), Notice_);
  }

  TPainter& Out_;
  std::string_view Notice_;
  bool Sequence_;
  bool Started_ = false;
  TRect Sheet_{0, 0, 1, 1};
};

void DrawOne(TView View, const TDrawing& Drawing, const TDrawingZoom& Zoom, TPainter& Painter) {
  switch (View) {
  case TView::Ladder: DrawLadder(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Range, Drawing.Facts); return;
  case TView::Sf: DrawSfPlot(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Range, Drawing.Facts); return;
  case TView::Table: DrawClosestTable(Drawing.Map, *Drawing.Verdict, Painter, Zoom.Area, Drawing.Facts); return;
  case TView::Map:
  case TView::All: break;
  }
  DrawMap(Drawing.Map, Painter, Drawing.Verdict, Zoom.Area, Drawing.Facts);
}

}  // namespace

std::optional<TView> ViewOf(const std::string& Name) {
  for (const auto& [Text, View] : ViewNames)
    if (Name == Text)
      return View;
  return std::nullopt;
}

std::string ViewName(TView View) {
  for (const auto& [Text, Named] : ViewNames)
    if (View == Named)
      return Text;
  return {};
}

void DrawViews(const TDrawing& Drawing, TPainter& Painter) {
  const bool All = Drawing.View == TView::All;
  if (All && !Painter.HasPages())
    throw std::logic_error("--view all needs an output with pages");
  TPages Pages(Painter, Drawing.Notice, All);
  if (!All) {
    DrawOne(Drawing.View, Drawing, Drawing.Zoom, Pages);
    return;
  }
  for (const TView View : {TView::Map, TView::Ladder, TView::Sf, TView::Table})
    DrawOne(View, Drawing, {}, Pages);
  if (Drawing.Verdict && Drawing.Verdict->Against)
    DrawChangesTable(Drawing.Map, *Drawing.Verdict, Pages, Drawing.Facts);
  Pages.Finish();
}

TViewPlace PlaceOf(const TDrawing& Drawing) {
  // With the depth cursor, the readout panel beside the view's own.
  const auto Sheet = [&Drawing](const TRect& Whole, const TRect& Panel, double H) {
    return Drawing.Verdict && Drawing.Verdict->At ? ReadoutBeside(Whole, Panel, ReadoutPanelHeights * H).Sheet : Whole;
  };
  const TRect Chart = Sheet(ChartSheet, ChartPanel, ChartTextHeight);
  switch (Drawing.View) {
  case TView::Ladder: return {Chart, ChartFrame, ChartPanel, LadderSpans(*Drawing.Verdict, Drawing.Zoom.Range)};
  case TView::Sf: return {Chart, ChartFrame, ChartPanel, SfSpans(*Drawing.Verdict, Drawing.Zoom.Range)};
  case TView::Table: return {Chart, ChartFrame, ChartPanel, std::nullopt};
  case TView::Map:
  case TView::All: break;
  }
  const TMapLayout Layout = LayOutMap(Drawing.Map);
  return {Sheet(Layout.Sheet, Layout.Panel, Layout.TextHeight), Layout.MapFrame, Layout.Panel, std::nullopt};
}
