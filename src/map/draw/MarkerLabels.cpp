// Candidate places round a marker, ring after ring, each on one line and on two.
#include "map/draw/MarkerLabels.h"

#include <algorithm>
#include <cmath>

#include "paint/PlaneMath.h"

namespace {

// In capital heights of the label: the first ring's gap beyond the marker's edge, the step from
// ring to ring, the distance between the baselines of two lines, the leader's width.
constexpr double FirstGapShare = 0.4;
constexpr double StepShare = 0.8;
constexpr double LineShare = 1.45;
constexpr double LeaderShare = 0.1;
// How far a label looks for a place off the lines and the labels before it settles for one off the
// labels alone, in its capital heights.
constexpr double NearShare = 20;
// How far from the marker's centre, in its reaches, a leader has left the marks round it.
constexpr double LeaderClearShare = 2.2;
// Directions round the marker, by turn from the X axis: the diagonals first, which leave the
// marker's own line (mostly running across) soonest.
constexpr std::array<double, 8> Turns{45, 135, -45, -135, 0, 180, 90, -90};

TRect Union(const TRect& A, const TRect& B) {
  return {std::min(A.Left, B.Left), std::min(A.Bottom, B.Bottom), std::max(A.Right, B.Right), std::max(A.Top, B.Top)};
}

// A label's lines laid out once, its box's middle at the origin.
struct TBlock {
  std::vector<std::pair<TPoint, std::string>> Lines;
  TRect Box;
};

// Lines centred one above the other.
TBlock Stacked(const std::vector<std::string>& Lines, const TTextStyle& Style) {
  const double Step = LineShare * Style.Height;
  const double Count = static_cast<double>(Lines.size());
  TBlock Block;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const TPoint At{0, ((Count - 1) / 2 - static_cast<double>(i)) * Step};
    const TRect Box = TextBox(At, Lines[i], Style);
    Block.Box = i == 0 ? Box : Union(Block.Box, Box);
    Block.Lines.push_back({At, Lines[i]});
  }
  const TPoint Middle{(Block.Box.Left + Block.Box.Right) / 2, (Block.Box.Bottom + Block.Box.Top) / 2};
  for (auto& [At, Text] : Block.Lines)
    At = {At.X - Middle.X, At.Y - Middle.Y};
  Block.Box = {Block.Box.Left - Middle.X, Block.Box.Bottom - Middle.Y, Block.Box.Right - Middle.X,
               Block.Box.Top - Middle.Y};
  return Block;
}

struct TCandidate {
  const TBlock* Block;
  TPoint Middle;
  double Gap;
  TRect Box() const {
    return {Block->Box.Left + Middle.X, Block->Box.Bottom + Middle.Y, Block->Box.Right + Middle.X,
            Block->Box.Top + Middle.Y};
  }
};

// Block with the corner (or the side) of its box that faces From Gap beyond From in Direction.
TCandidate Beside(TPoint From, TPoint Direction, double Gap, const TBlock& Block) {
  const auto Side = [](double Component, double Half) {
    return std::abs(Component) < 1e-9 ? 0 : Component > 0 ? Half : -Half;
  };
  return {&Block,
          {From.X + Direction.X * Gap + Side(Direction.X, Block.Box.Width() / 2),
           From.Y + Direction.Y * Gap + Side(Direction.Y, Block.Box.Height() / 2)},
          Gap};
}

std::optional<TPlacedLabel> PlaceMarkerLabel(TLabelPlacer& Placer, const TMarkerLabel& Label, const TRect& Frame) {
  TTextStyle Style = Label.Style;
  Style.Horizontal = THorizontal::Centre;
  Style.Vertical = TVertical::Middle;
  const double H = Style.Height;
  const TBlock Forms[] = {Stacked({Label.Name + "  " + Label.Figures}, Style),
                          Stacked({Label.Name, Label.Figures}, Style)};
  const double First = Label.MarkerHalf + FirstGapShare * H;
  const double Farthest = Hypotenuse(Frame.Width(), Frame.Height());
  static const std::array<TDirection, Turns.size()> Directions = DirectionsOf(Turns);
  std::vector<TCandidate> Candidates;
  for (double Gap = First; Gap < Farthest; Gap += StepShare * H)
    for (const TDirection& D : Directions) {
      for (const TBlock& Form : Forms)
        if (const TCandidate Candidate = Beside(Label.Marker, {D.Cosine, D.Sine}, Gap, Form);
            Frame.Encloses(Candidate.Box()))
          Candidates.push_back(Candidate);
    }
  const TPoint M = Label.Marker;
  // From the marker's edge to the nearest point of the box; none for a box next to the marker.
  const auto LeaderOf = [&](const TCandidate& C) -> std::optional<std::pair<TPoint, TPoint>> {
    if (C.Gap <= First)
      return std::nullopt;
    const TRect Box = C.Box();
    const TPoint End{std::clamp(M.X, Box.Left, Box.Right), std::clamp(M.Y, Box.Bottom, Box.Top)};
    const double Length = Hypotenuse(End.X - M.X, End.Y - M.Y);
    return std::pair{TPoint{M.X + (End.X - M.X) * Label.MarkerHalf / Length,
                            M.Y + (End.Y - M.Y) * Label.MarkerHalf / Length},
                     End};
  };
  // The leader, beyond the marks round the marker, crosses no other label.
  const auto LeaderIsFree = [&](const std::optional<std::pair<TPoint, TPoint>>& Leader) {
    if (!Leader)
      return true;
    const auto [Start, End] = *Leader;
    const double Length = Hypotenuse(End.X - M.X, End.Y - M.Y);
    const double Beyond = LeaderClearShare * Label.MarkerHalf;
    return Length <= Beyond ||
           Placer.IsFree({M.X + (End.X - M.X) * Beyond / Length, M.Y + (End.Y - M.Y) * Beyond / Length}, End);
  };
  // Within reach of the marker: off the lines, else off the labels alone, with a leader that crosses
  // no other label; then off the labels whatever its leader crosses, within reach, or anywhere in the
  // frame for a stop approach.
  const double Near = NearShare * H;
  std::optional<std::size_t> Chosen;
  for (int Pass = 0; Pass < 3 && !Chosen; ++Pass)
    for (std::size_t i = 0; i < Candidates.size() && !Chosen; ++i) {
      const TRect Box = Candidates[i].Box();
      if ((Pass < 2 || !Label.Stop) && Candidates[i].Gap > Near)
        break;
      if ((Pass == 0 ? Placer.IsClear(Box) : Placer.IsFree(Box)) && (Pass == 2 || LeaderIsFree(LeaderOf(Candidates[i]))))
        Chosen = i;
    }
  if (!Chosen)
    return std::nullopt;
  const TCandidate& Placed = Candidates[*Chosen];
  TPlacedLabel Result{{}, Style, LeaderOf(Placed)};
  for (const auto& [At, Text] : Placed.Block->Lines)
    Result.Lines.push_back({{At.X + Placed.Middle.X, At.Y + Placed.Middle.Y}, Text});
  Placer.Take(Placed.Box());
  if (Result.Leader)
    Placer.TakeLeader(Result.Leader->first, Result.Leader->second);
  return Result;
}

}  // namespace

std::vector<std::optional<TPlacedLabel>> PlaceMarkerLabels(TLabelPlacer& Placer, const std::vector<TMarkerLabel>& Labels,
                                                           const TRect& Frame) {
  std::vector<std::size_t> Order(Labels.size());
  for (std::size_t i = 0; i < Order.size(); ++i)
    Order[i] = i;
  std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) {
    return Labels[A].Stop != Labels[B].Stop ? Labels[A].Stop : Labels[A].Sf < Labels[B].Sf;
  });
  std::vector<std::optional<TPlacedLabel>> Placed(Labels.size());
  for (const std::size_t i : Order)
    Placed[i] = PlaceMarkerLabel(Placer, Labels[i], Frame);
  return Placed;
}

std::size_t LeftOut(const std::vector<std::optional<TPlacedLabel>>& Placed) {
  return static_cast<std::size_t>(std::count(Placed.begin(), Placed.end(), std::nullopt));
}

std::string LeftOutNote(std::size_t Count) {
  if (Count == 0)
    return {};
  return std::to_string(Count) + (Count == 1 ? " closest approach" : " closest approaches") +
         " not labelled: see the table";
}

void DrawPlacedLabel(TPainter& Painter, const TPlacedLabel& Label, TRole Role, TRole LeaderRole) {
  if (Label.Leader)
    Painter.Line(Label.Leader->first, Label.Leader->second, {Label.Style.Colour, LeaderShare * Label.Style.Height},
                 LeaderRole);
  for (const auto& [At, Text] : Label.Lines)
    Painter.Text(At, Text, Label.Style, Role);
}
