// The calls kept, their points, discs and texts in lists of their own, then made again in order.
#include "paint/RecordedDrawing.h"

#include <algorithm>

namespace {

// Records drawing calls as data and makes them again on any painter. Each call appends one variant
// to Calls_, while points, discs, characters, layers and roles go into shared lists that the
// variants refer to by position. Positions stay right when a list grows and moves its memory,
// which pointers or spans would not. Replay turns them back into views and picks the painter's
// method through the overload set built here; a call type without its lambda does not compile.
// Nothing empties the lists, so further calls extend the same recording.
template <class... TCases>
struct TOverloaded : TCases... {
  using TCases::operator()...;
};
// Clang 14, which builds the fuzzers, deduces an aggregate's arguments only with a guide.
template <class... TCases>
TOverloaded(TCases...) -> TOverloaded<TCases...>;

}  // namespace

TRecordedDrawing::TSlice TRecordedDrawing::Keep(std::span<const TPoint> Points) {
  // The start is read before the insertion moves the end: with 5 points held, 3 more give {5, 3}
  // and the next slice starts at 8. No points give a Count of 0, which still replays as an empty
  // span.
  const TSlice Slice{Points_.size(), Points.size()};
  Points_.insert(Points_.end(), Points.begin(), Points.end());
  return Slice;
}

TRecordedDrawing::TSlice TRecordedDrawing::Keep(std::string_view Characters) {
  const TSlice Slice{Characters_.size(), Characters.size()};
  Characters_.append(Characters);
  return Slice;
}

// Roles A, A, B give 0, 0, 1: the first A is searched for and appended, the second meets the
// shortcut, and B is not found, so its index equals the list's size until it is appended there.
// The size check keeps the shortcut from reading an empty list.
std::size_t TRecordedDrawing::RoleOf(TRole Role) {
  // Calls of one role mostly come one after another: the last one is looked at first.
  if (LastRole_ < Roles_.size() && Roles_[LastRole_] == Role)
    return LastRole_;
  LastRole_ = static_cast<std::size_t>(std::find(Roles_.begin(), Roles_.end(), Role) - Roles_.begin());
  if (LastRole_ == Roles_.size())
    Roles_.emplace_back(Role);
  return LastRole_;
}

void TRecordedDrawing::Begin(const TRect& Sheet) { Calls_.emplace_back(TBegin{Sheet}); }

void TRecordedDrawing::BeginLayer(const TLayer& Layer) {
  Layers_.push_back(Layer);
  Calls_.emplace_back(TBeginLayer{Layers_.size() - 1});
}

void TRecordedDrawing::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) {
  Calls_.emplace_back(TLine{From, To, Stroke, RoleOf(Role)});
}

void TRecordedDrawing::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) {
  Calls_.emplace_back(TPolyline{Keep(Points), Closed, Stroke, RoleOf(Role)});
}

void TRecordedDrawing::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) {
  Calls_.emplace_back(TCircle{Centre, Radius, Stroke, RoleOf(Role)});
}

void TRecordedDrawing::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) {
  const TSlice Slice{Discs_.size(), Discs.size()};
  Discs_.insert(Discs_.end(), Discs.begin(), Discs.end());
  Calls_.emplace_back(TDiscs{Slice, Fill, RoleOf(Role)});
}

void TRecordedDrawing::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) {
  Calls_.emplace_back(TPolygon{Keep(Points), Fill, RoleOf(Role)});
}

void TRecordedDrawing::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) {
  Calls_.emplace_back(TText{At, Keep(Text), Style, RoleOf(Role)});
}

// An empty Clip is recorded too, since lifting a clip must happen at the same place among the
// shapes.
void TRecordedDrawing::SetClip(const std::optional<TRect>& Clip) { Calls_.emplace_back(TSetClip{Clip}); }

void TRecordedDrawing::End() { Calls_.emplace_back(TEnd{}); }

// Painter must be another object than this drawing: recording into itself would grow the lists
// while they are being read.
void TRecordedDrawing::Replay(TPainter& Painter) const {
  const auto PointsOf = [this](TSlice Slice) {
    return std::span<const TPoint>(Points_).subspan(Slice.First, Slice.Count);
  };
  for (const TCall& Call : Calls_)
    std::visit(TOverloaded{
                   [&](const TBegin& Drawn) { Painter.Begin(Drawn.Sheet); },
                   [&](const TBeginLayer& Drawn) { Painter.BeginLayer(Layers_[Drawn.Layer]); },
                   [&](const TLine& Drawn) { Painter.Line(Drawn.From, Drawn.To, Drawn.Stroke, Roles_[Drawn.Role]); },
                   [&](const TPolyline& Drawn) {
                     Painter.Polyline(PointsOf(Drawn.Points), Drawn.Closed, Drawn.Stroke, Roles_[Drawn.Role]);
                   },
                   [&](const TCircle& Drawn) {
                     Painter.Circle(Drawn.Centre, Drawn.Radius, Drawn.Stroke, Roles_[Drawn.Role]);
                   },
                   [&](const TDiscs& Drawn) {
                     Painter.Discs(std::span<const TDisc>(Discs_).subspan(Drawn.Discs.First, Drawn.Discs.Count),
                                   Drawn.Fill, Roles_[Drawn.Role]);
                   },
                   [&](const TPolygon& Drawn) {
                     Painter.Polygon(PointsOf(Drawn.Points), Drawn.Fill, Roles_[Drawn.Role]);
                   },
                   [&](const TText& Drawn) {
                     // Cut from a view, because substr on the string itself would copy each text.
                     Painter.Text(Drawn.At,
                                  std::string_view(Characters_).substr(Drawn.Characters.First, Drawn.Characters.Count),
                                  Drawn.Style, Roles_[Drawn.Role]);
                   },
                   [&](const TSetClip& Drawn) { Painter.SetClip(Drawn.Clip); },
                   [&](const TEnd&) { Painter.End(); },
               },
               Call);
}
