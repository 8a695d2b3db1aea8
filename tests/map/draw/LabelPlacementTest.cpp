// Label placement: the placer's boxes, and on a crowded map every label clear of every other, every
// well named, and no label drawn before a shape.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "map/draw/DrawingNames.h"
#include "map/draw/LabelPlacer.h"
#include "map/draw/MapDrawing.h"

namespace {

TEST(LabelPlacer, TakesTheFirstCandidateThatMeetsNoEarlierBox) {
  TLabelPlacer Placer(1);
  Placer.Take({0, 0, 2, 1});
  const std::vector<TRect> Candidates = {{1, 0.5, 3, 1.5}, {-3, -3, -2.5, -2.5}, {2, 0, 4, 1}};
  EXPECT_EQ(Placer.TakeFirstFree(Candidates), 1u);
  // Touching edges do not overlap; the taken candidate now blocks its place.
  EXPECT_EQ(Placer.TakeFirstFree(Candidates), 2u);
  EXPECT_EQ(Placer.TakeFirstFree(Candidates), std::nullopt);
  // Boxes too large for the grid, or far out, are kept aside and still block.
  Placer.Take({-1e6, 10, 1e6, 11});
  EXPECT_FALSE(Placer.IsFree({5000, 10.5, 5001, 10.6}));
  Placer.Take({1e300, 1e300, 2e300, 2e300});
  EXPECT_FALSE(Placer.IsFree({1.5e300, 1.5e300, 1.6e300, 1.6e300}));
  EXPECT_TRUE(Placer.IsFree({100, 100, 101, 101}));
}

TEST(LabelPlacer, TextBoxFollowsTheAlignment) {
  const TTextStyle Left{1, {0, 0, 0}, THorizontal::Left, TVertical::Baseline};
  const TTextStyle Centred{1, {0, 0, 0}, THorizontal::Centre, TVertical::Middle};
  const TRect A = TextBox({10, 10}, "1500", Left);
  const TRect B = TextBox({10 + A.Width() / 2 - 0.15, 10.5}, "1500", Centred);
  EXPECT_NEAR(A.Left, B.Left, 1e-9);
  EXPECT_NEAR(A.Bottom, B.Bottom, 1e-9);
  EXPECT_LT(A.Bottom, 10);  // room for the descenders
  EXPECT_GT(A.Top, 11);     // and above the capitals
}

struct TDrawnText {
  TRect Box;
  std::string Text;
  TRole Role;
};

// Keeps the texts and the order in which shapes and texts came.
class TRecordingPainter : public TPainter {
public:
  std::vector<TDrawnText> Texts;
  std::vector<TRole> Order;

  void Begin(const TRect&) override {}
  void BeginLayer(const TLayer&) override {}
  void Line(TPoint, TPoint, const TStroke&, TRole Role) override { Order.push_back(Role); }
  void Polyline(std::span<const TPoint>, bool, const TStroke&, TRole Role) override { Order.push_back(Role); }
  void Circle(TPoint, double, const TStroke&, TRole Role) override { Order.push_back(Role); }
  void Discs(std::span<const TDisc>, const TFill&, TRole Role) override { Order.push_back(Role); }
  void Polygon(std::span<const TPoint>, const TFill&, TRole Role) override { Order.push_back(Role); }
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override {
    Texts.push_back({TextBox(At, Text, Style), std::string(Text), Role});
    Order.push_back(Role);
  }
  void SetClip(const std::optional<TRect>&) override {}
  void End() override {}
};

// Wells crossing near the centre, one every 180 / Count degrees, each a straight trace of a
// station per plot unit with a tic and a no-go circle at every station.
TCirMap CrossingWells(int Count) {
  TCirMap Map;
  for (int i = 0; i < Count; ++i) {
    TMapWell Well;
    char Name[16];
    std::snprintf(Name, sizeof Name, "WELL-%02d", i + 1);
    Well.Name = Name;
    const double Angle = i * std::numbers::pi / Count;
    const double Miss = 0.3 * (i % 3);
    for (int Step = -12; Step <= 12; ++Step) {
      const double X = Step * std::cos(Angle) - Miss * std::sin(Angle);
      const double Y = Step * std::sin(Angle) + Miss * std::cos(Angle);
      Well.Points.push_back({X, Y});
      Well.Circles.push_back({X, Y, 0.8});
      Well.Tics.push_back({X, Y, X + 0.08, Y + 0.08, 0, 1000.0 + 30 * (Step + 12)});
    }
    Map.Wells.push_back(Well);
  }
  return Map;
}

bool IsMapLabel(TRole Role) {
  return Role == Role::RingLabel || Role == Role::Bearing || Role == Role::TicLabel || Role == Role::WellName ||
         Role == Role::ScaleBar;
}

TEST(LabelPlacement, OnACrowdedMapNoTwoLabelsMeetAndEveryWellIsNamed) {
  for (const int Count : {1, 12, 28}) {
    SCOPED_TRACE(Count);
    TRecordingPainter Painter;
    DrawMap(CrossingWells(Count), Painter);
    std::vector<TDrawnText> Labels;
    int Names = 0;
    for (const auto& Text : Painter.Texts)
      if (IsMapLabel(Text.Role) && Text.Role != Role::ScaleBar) {
        Labels.push_back(Text);
        Names += Text.Role == Role::WellName;
      }
    EXPECT_EQ(Names, Count);
    int Depths = 0;
    for (const auto& Label : Labels)
      Depths += Label.Role == Role::TicLabel;
    EXPECT_GT(Depths, Count);  // thinned, not gone
    for (std::size_t i = 0; i < Labels.size(); ++i)
      for (std::size_t j = i + 1; j < Labels.size(); ++j)
        EXPECT_FALSE(Overlap(Labels[i].Box, Labels[j].Box)) << Labels[i].Text << " meets " << Labels[j].Text;
  }
}

TEST(LabelPlacement, EveryShapeIsDrawnBeforeTheFirstLabel) {
  TRecordingPainter Painter;
  DrawMap(CrossingWells(12), Painter);
  const auto FirstLabel = std::find_if(Painter.Order.begin(), Painter.Order.end(), IsMapLabel);
  for (auto Role = FirstLabel; Role != Painter.Order.end(); ++Role)
    EXPECT_TRUE(*Role != Role::NoGoArea && *Role != Role::NoGo && *Role != Role::Trace && *Role != Role::Tic && *Role != Role::Ring &&
                *Role != Role::Spoke);
}

}  // namespace
