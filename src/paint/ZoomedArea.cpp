// The two sides of a zoomed area: Out's clip is switched only when the other side draws, so that a
// run of one side's shapes costs no clip of its own.
#include "paint/ZoomedArea.h"

#include <algorithm>
#include <vector>

namespace {

// The part of A inside B; a rectangle of no area at B's corner when they do not meet.
TRect Within(const TRect& A, const TRect& B) {
  // Right is held at or above the clamped Left, so the result is never inside out: 12 to 15
  // against 0 to 10 gives 10 to 10. B itself must be in order, as std::clamp requires.
  const double Left = std::clamp(A.Left, B.Left, B.Right), Right = std::clamp(A.Right, Left, B.Right);
  const double Bottom = std::clamp(A.Bottom, B.Bottom, B.Top), Top = std::clamp(A.Top, Bottom, B.Top);
  return {Left, Bottom, Right, Top};
}

}  // namespace

TZoomedArea::TZoomedArea(TPainter& Out, const TZoom& Zoom, const TRect& Area) : Out_(Out), Zoom_(Zoom), Rect_(Area) {}

std::optional<TRect> TZoomedArea::ClipOf(TSide Side) const {
  if (Side == TSide::Page)
    return PageClip_;
  // The area side always has a clip, so its shapes cannot spill over the rest of the page. Its own
  // clip is in area coordinates and must be zoomed before it is cut to Rect_, which is in page
  // coordinates.
  if (!AreaClip_)
    return Rect_;
  const TPoint A = Zoom_.Of({AreaClip_->Left, AreaClip_->Bottom}), B = Zoom_.Of({AreaClip_->Right, AreaClip_->Top});
  return Within({A.X, A.Y, B.X, B.Y}, Rect_);
}

TPainter& TZoomedArea::TSidePainter::Out() {
  // Current_ is the side whose clip Out_ now has; empty, it matches neither side and forces a
  // switch. Drawing methods must reach the painter through here, or they would draw under the
  // other side's clip.
  if (Owner_.Current_ != Side_) {
    Owner_.Out_.SetClip(Owner_.ClipOf(Side_));
    Owner_.Current_ = Side_;
  }
  return Owner_.Out_;
}

TPoint TZoomedArea::TSidePainter::At(TPoint P) const { return Side_ == TSide::Area ? Owner_.Zoom_.Of(P) : P; }

double TZoomedArea::TSidePainter::Length(double L) const { return Side_ == TSide::Area ? Owner_.Zoom_.Scale * L : L; }

void TZoomedArea::TSidePainter::Begin(const TRect& Sheet) {
  if (Side_ == TSide::Area)
    throw std::logic_error("a zoomed area is drawn on a page begun already");
  Owner_.Out_.Begin(Sheet);
}

// Goes past Out(), since starting a layer draws nothing and needs no clip switch. Both sides share
// one sequence of layers.
void TZoomedArea::TSidePainter::BeginLayer(const TLayer& Layer) { Owner_.Out_.BeginLayer(Layer); }

void TZoomedArea::TSidePainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) {
  // The dash is passed on as it is: patterns count in stroke widths, so they grow with the scaled
  // width.
  Out().Line(At(From), At(To), {Stroke.Colour, Length(Stroke.Width), Stroke.Dash}, Role);
}

void TZoomedArea::TSidePainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke,
                                         TRole Role) {
  std::vector<TPoint> Moved(Points.begin(), Points.end());
  for (TPoint& P : Moved)
    P = At(P);
  Out().Polyline(Moved, Closed, {Stroke.Colour, Length(Stroke.Width), Stroke.Dash}, Role);
}

void TZoomedArea::TSidePainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) {
  Out().Circle(At(Centre), Length(Radius), {Stroke.Colour, Length(Stroke.Width), Stroke.Dash}, Role);
}

void TZoomedArea::TSidePainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) {
  std::vector<TDisc> Moved(Discs.begin(), Discs.end());
  for (TDisc& D : Moved)
    D = {At(D.Centre), Length(D.Radius)};
  Out().Discs(Moved, Fill, Role);
}

void TZoomedArea::TSidePainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) {
  std::vector<TPoint> Moved(Points.begin(), Points.end());
  for (TPoint& P : Moved)
    P = At(P);
  Out().Polygon(Moved, Fill, Role);
}

void TZoomedArea::TSidePainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) {
  TTextStyle Sized = Style;
  Sized.Height = Length(Style.Height);
  // The parameter hides the method of the same name, hence this->.
  Out().Text(this->At(At), Text, Sized, Role);
}

void TZoomedArea::TSidePainter::SetClip(const std::optional<TRect>& Clip) {
  (Side_ == TSide::Page ? Owner_.PageClip_ : Owner_.AreaClip_) = Clip;
  // The clip is only stored here; forgetting the current side makes the next shape send it, even
  // from the same side. Clips replaced before anything is drawn never reach Out_.
  Owner_.Current_.reset();
}

bool TZoomedArea::TSidePainter::HasPages() const { return Owner_.Out_.HasPages(); }

void TZoomedArea::TSidePainter::NewPage(const TRect& Sheet) {
  if (Side_ == TSide::Area)
    throw std::logic_error("a zoomed area is drawn on a page begun already");
  Out().NewPage(Sheet);
  // A new page begins with no clip.
  Owner_.PageClip_.reset();
  // Current_ stays at Page, where Out() left it. That fits the new page, as the page side now has
  // no clip either, and the first area shape still switches to Rect_.
  Owner_.AreaClip_.reset();
}

void TZoomedArea::TSidePainter::End() {
  if (Side_ == TSide::Area)
    throw std::logic_error("a zoomed area is drawn on a page begun already");
  Out().End();
}
