// What the wheel and drags do to a view, without a window: the point under the pointer stays, a
// chart's depths or values zoom about the pointer's, a pointer off the drawing area changes nothing,
// a chart's pixels and values map both ways, and the last picture is moved where its points now lie.
#include <gtest/gtest.h>

#include <sstream>

#include "map/files/MapSource.h"
#include "map/window/ViewOnScreen.h"

namespace {

constexpr int Width = 900, Height = 600;

// A report that does not load makes value() throw, so a test stops here instead of running on an
// empty source.
TWindowSource Example() {
  std::ostringstream Messages;
  TLoadedMap Loaded = LoadMap(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt", Messages).value();
  return {std::move(Loaded.Map), std::move(Loaded.Scan), {}};
}

class ViewSteps : public testing::Test {
protected:
  // The screen is const in the tests and holds no zoom of its own: each call takes the zoom to
  // start from and gives back a new one, so one screen serves several independent steps.
  TViewOnScreen Screen(TView View) {
    const std::optional<TVerdict> Verdict = VerdictOf(Source);
    return {PlaceOf({Source.Map, View, Verdict ? &*Verdict : nullptr}), Width, Height};
  }
  // The middle of the view's drawing area.
  static TPoint Middle(const TViewOnScreen& On) {
    const TPixelRect A = On.Area();
    return {(A.Left + A.Right) / 2, (A.Top + A.Bottom) / 2};
  }
  TWindowSource Source = Example();
};

TEST_F(ViewSteps, AChartsWheelZoomsItsDepthsOrWithShiftItsValuesAboutThePointer) {
  for (const TView View : {TView::Ladder, TView::Sf}) {
    const TViewOnScreen On = Screen(View);
    // An empty range means the chart's whole spans. The result is dereferenced unchecked because
    // both views in this loop are charts; the map and the table give none.
    const TChartPixels Whole = *On.Chart({});
    // Off the middle on purpose: a wheel that zoomed about the centre of the area would pass if
    // the pointer were there.
    const TPoint At{Middle(On).X + 100, Middle(On).Y - 50};
    const double Depth = Whole.DepthAt(At.X), Value = Whole.ValueAt(At.Y);

    // One step without Shift narrows the depth span by 1.25 and sets only Range.Depth. The value
    // range stays unset, which still means the whole span, and the sheet's own zoom stays the
    // identity.
    const TDrawingZoom Deeper = On.Wheel({}, 1, At.X, At.Y, false);
    ASSERT_TRUE(Deeper.Range.Depth.has_value());
    EXPECT_FALSE(Deeper.Range.Value.has_value());
    EXPECT_TRUE(Deeper.Area.IsIdentity());
    const TChartPixels Zoomed = *On.Chart(Deeper.Range);
    EXPECT_NEAR(Zoomed.Spans.Depth.High - Zoomed.Spans.Depth.Low,
                (Whole.Spans.Depth.High - Whole.Spans.Depth.Low) / 1.25, 1e-9);
    EXPECT_NEAR(Zoomed.DepthAt(At.X), Depth, 1e-9);
    EXPECT_TRUE(Zoomed.Spans.Value == Whole.Spans.Value);

    // Starts from the unzoomed view again, not from Deeper. Two steps back widen the value span by
    // 1.25 * 1.25 = 1.5625, so the axis may reach beyond its whole span.
    const TDrawingZoom Higher = On.Wheel({}, -2, At.X, At.Y, true);
    ASSERT_TRUE(Higher.Range.Value.has_value());
    EXPECT_FALSE(Higher.Range.Depth.has_value());
    const TChartPixels Out = *On.Chart(Higher.Range);
    EXPECT_NEAR(Out.Spans.Value.High - Out.Spans.Value.Low,
                (Whole.Spans.Value.High - Whole.Spans.Value.Low) * 1.5625, 1e-9);
    EXPECT_NEAR(Out.ValueAt(At.Y), Value, 1e-9);
  }
}

TEST_F(ViewSteps, TheMapsAndTheTablesWheelKeepsTheSheetPointUnderThePointer) {
  for (const TView View : {TView::Map, TView::Table}) {
    const TViewOnScreen On = Screen(View);
    EXPECT_FALSE(On.Chart({}).has_value());
    // Worked out here, apart from the screen, so that the expected pixels do not come from the
    // code under test.
    const TSheetFit Fit = FitSheet(PlaceOf({Source.Map, View, nullptr}).Sheet, Width, Height);
    const TPoint At{Middle(On).X - 40, Middle(On).Y + 30};
    const TDrawingZoom Once = On.Wheel({}, 1, At.X, At.Y, false);
    // The pointer has moved 10 pixels since the first step, so the second must build on a shift
    // that is already there. Shift is held this time and must make no difference: these views have
    // no value axis to zoom.
    const TDrawingZoom Twice = On.Wheel(Once, 1, At.X + 10, At.Y, true);
    EXPECT_DOUBLE_EQ(Twice.Area.Scale, 1.5625);
    // The area's point under the pointer before each step is under it after.
    const TPoint Sheet = Fit.SheetPoint(At.X + 10, At.Y);
    // Before undoes Of: it gives the unzoomed sheet point that the first zoom had drawn under the
    // pointer. Drawn at the second zoom, that point must come out at the same pixel.
    const TPoint Under = Once.Area.Before(Sheet);
    const TPoint After = Fit.Pixel(Twice.Area.Of(Under));
    EXPECT_NEAR(After.X, At.X + 10, 1e-9);
    EXPECT_NEAR(After.Y, At.Y, 1e-9);
    EXPECT_FALSE(Twice.Range.Depth || Twice.Range.Value);
  }
}

TEST_F(ViewSteps, APointerOffTheDrawingAreaChangesNothing) {
  for (const TView View : {TView::Map, TView::Ladder, TView::Sf, TView::Table}) {
    const TViewOnScreen On = Screen(View);
    const TPixelRect A = On.Area();
    // The wheel below starts from a view already zoomed, so handing back an empty zoom would not
    // pass for changing nothing.
    const TDrawingZoom Zoomed = On.Wheel({}, 1, Middle(On).X, Middle(On).Y, false);
    for (const TPoint Off :
         {TPoint{A.Right + 5, Middle(On).Y}, TPoint{A.Left - 5, A.Top + 5}, TPoint{A.Left + 5, A.Bottom + 5}}) {
      EXPECT_FALSE(On.InArea(Off.X, Off.Y));
      EXPECT_TRUE(On.Wheel(Zoomed, 1, Off.X, Off.Y, false) == Zoomed) << std::string(KindOf(View).Tab);
    }
  }
}

TEST_F(ViewSteps, AChartsPixelsAndValuesMapBothWays) {
  // With both spans given, the values at the frame's edges are known exactly. Values grow upwards
  // while pixel rows grow downwards, so the low value belongs to the bottom edge.
  const TChartRange Range{TSpan{1500, 2500}, TSpan{1, 3}};
  const TChartPixels Pixels = *Screen(TView::Sf).Chart(Range);
  EXPECT_DOUBLE_EQ(Pixels.DepthAt(Pixels.Frame.Left), 1500);
  EXPECT_DOUBLE_EQ(Pixels.DepthAt(Pixels.Frame.Right), 2500);
  EXPECT_DOUBLE_EQ(Pixels.ValueAt(Pixels.Frame.Bottom), 1);
  EXPECT_DOUBLE_EQ(Pixels.ValueAt(Pixels.Frame.Top), 3);
  // Fractional pixels must survive the round trip, so neither direction may round to whole ones.
  EXPECT_NEAR(Pixels.XOf(Pixels.DepthAt(321.5)), 321.5, 1e-9);
  EXPECT_NEAR(Pixels.YOf(Pixels.ValueAt(234.25)), 234.25, 1e-9);
}

TEST_F(ViewSteps, ADragMovesTheDepthsAndOnlyZoomedValues) {
  const TViewOnScreen On = Screen(TView::Sf);
  const TChartPixels Whole = *On.Chart({});
  // The 20 pixels downwards are dropped: the values are not zoomed, so their range stays unset.
  const TDrawingZoom Dragged = On.Drag({}, 30, 20);
  ASSERT_TRUE(Dragged.Range.Depth.has_value());
  EXPECT_FALSE(Dragged.Range.Value.has_value());
  // The depth that was at x is at x + 30.
  EXPECT_NEAR(On.Chart(Dragged.Range)->XOf(Whole.DepthAt(400)), 430, 1e-9);

  // Zooming the values first is what lets the vertical drag below take effect: what was at row 200
  // moves to row 220. The depths, never zoomed and dragged by 0, keep their span.
  const TDrawingZoom Values = On.Wheel({}, 1, Middle(On).X, Middle(On).Y, true);
  const TChartPixels Before = *On.Chart(Values.Range);
  const TChartPixels After = *On.Chart(On.Drag(Values, 0, 20).Range);
  EXPECT_NEAR(After.YOf(Before.ValueAt(200)), 220, 1e-9);
  EXPECT_TRUE(After.Spans.Depth == Before.Spans.Depth);

  const TViewOnScreen Map = Screen(TView::Map);
  // The area starts at scale 2 with both shifts 1. A drag in pixels is divided by the fit's scale
  // alone, not by the zoom's 2, because the shift applies after scaling. The vertical part is
  // subtracted since sheet heights grow upwards.
  const TDrawingZoom Panned = Map.Drag({{2, 1, 1}, {}}, 30, 20);
  const TSheetFit Fit = FitSheet(PlaceOf({Source.Map}).Sheet, Width, Height);
  EXPECT_DOUBLE_EQ(Panned.Area.Scale, 2);
  EXPECT_NEAR(Panned.Area.ShiftX, 1 + 30 / Fit.Scale, 1e-12);
  EXPECT_NEAR(Panned.Area.ShiftY, 1 - 20 / Fit.Scale, 1e-12);
}

// A point of the drawing area drawn at one zoom lies, moved, where the other zoom draws it.
TEST_F(ViewSteps, TheLastPictureMovesWhereItsPointsNowLie) {
  const TViewOnScreen Sf = Screen(TView::Sf);
  const TDrawingZoom Drawn{{}, {TSpan{1000, 3000}, std::nullopt}};
  // The depth span goes from 2000 to 500, so the picture is stretched four times across: depth
  // 1600 lay 0.3 of the way along and now lies at 0.2. The values go from the whole span to a part
  // of it, so the two axes need separate scales.
  const TDrawingZoom Now{{}, {TSpan{1500, 2000}, TSpan{0.5, 2.5}}};
  const TChartPixels Before = *Sf.Chart(Drawn.Range), After = *Sf.Chart(Now.Range);
  const TPictureMove Move = Sf.Move(Drawn, Now);
  // Two points for each axis pin down both its offset and its scale; a single one could be met by
  // a wrong pair.
  for (const auto& [Depth, Value] : {std::pair{1600.0, 1.0}, {1999.0, 2.4}}) {
    EXPECT_NEAR(Move.X + Move.ScaleX * Before.XOf(Depth), After.XOf(Depth), 1e-9);
    EXPECT_NEAR(Move.Y + Move.ScaleY * Before.YOf(Value), After.YOf(Value), 1e-9);
  }

  const TViewOnScreen Map = Screen(TView::Map);
  const TSheetFit Fit = FitSheet(PlaceOf({Source.Map}).Sheet, Width, Height);
  const TZoom From{1.5, -3, 2}, To{4, 10, -7};
  // Move takes the zoom the picture was drawn at first and the wanted one second; swapped, the
  // scale would be 1.5 / 4 instead of 4 / 1.5.
  const TPictureMove Moved = Map.Move({From, {}}, {To, {}});
  EXPECT_DOUBLE_EQ(Moved.ScaleX, To.Scale / From.Scale);
  for (const TPoint Q : {TPoint{0, 0}, TPoint{12.5, -7.25}}) {
    const TPoint P = Fit.Pixel(From.Of(Q)), Q1 = Fit.Pixel(To.Of(Q));
    EXPECT_NEAR(Moved.X + Moved.ScaleX * P.X, Q1.X, 1e-9);
    EXPECT_NEAR(Moved.Y + Moved.ScaleY * P.Y, Q1.Y, 1e-9);
  }
}

}  // namespace
