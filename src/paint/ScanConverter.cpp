// The scan converter: edges cut to the box, walked row by row and cell by cell into the sums, then
// the sums swept row by row.
#include "paint/ScanConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Covered(double Winding) { return std::min(1.0, std::abs(Winding)); }

// Every coordinate that reaches the cells lies in the box, at or right of column 0 and at or below
// row 0, where cutting off the fraction is the floor: a conversion, not a call.
int Floor(double NonNegative) { return static_cast<int>(NonNegative); }

}  // namespace

TScanConverter::TScanConverter(int Width, int Height, TRowBand Rows)
    : Width_(std::max(Width, 0)), Height_(std::max(Height, 0)),
      Box_{0, 0, static_cast<double>(Width_), static_cast<double>(Height_)}, BoxLeft_(0), BoxRight_(Width_),
      BandTop_(std::clamp(Rows.First, 0, Height_)), BandEnd_(std::clamp(Rows.End, BandTop_, Height_)),
      Sums_(static_cast<std::size_t>(Width_ + 2) * static_cast<std::size_t>(BandEnd_ - BandTop_), 0.0),
      Rows_(static_cast<std::size_t>(BandEnd_ - BandTop_), TColumns{std::numeric_limits<int>::max(), -1}) {
  Top_ = Left_ = std::numeric_limits<int>::max();
  Bottom_ = Right_ = -1;
}

void TScanConverter::Confine(std::optional<TPixelRect> Box) {
  const double Width = Width_, Height = Height_;
  Box_ = Box.value_or(TPixelRect{0, 0, Width, Height});
  // A rectangle that is no number anywhere leaves nothing to draw.
  const auto Within = [](double Value, double Low, double High) {
    return std::isnan(Value) ? Low : std::clamp(Value, Low, High);
  };
  Box_.Left = Within(Box_.Left, 0, Width);
  Box_.Right = Within(Box_.Right, Box_.Left, Width);
  Box_.Top = Within(Box_.Top, 0, Height);
  Box_.Bottom = Within(Box_.Bottom, Box_.Top, Height);
  BoxLeft_ = Floor(Box_.Left);
  BoxRight_ = Floor(std::ceil(Box_.Right));
}

void TScanConverter::Clear() { Sweep(); }

void TScanConverter::Outline(std::span<const TPoint> Points) {
  for (std::size_t i = 0; i < Points.size(); ++i)
    Edge(Points[i], Points[(i + 1) % Points.size()]);
}

void TScanConverter::Edge(TPoint From, TPoint To) {
  const double Left = Box_.Left, Top = Box_.Top, Right = Box_.Right, Bottom = Box_.Bottom;
  // Most edges of a map lie wholly inside (no comparison holds for a coordinate that is not a
  // number, so those take the careful way).
  if (From.Y >= Top && From.Y <= Bottom && To.Y >= Top && To.Y <= Bottom && From.X >= Left && From.X <= Right &&
      To.X >= Left && To.X <= Right) {
    if (From.Y != To.Y)
      InBox(From, To);
    return;
  }
  Clipped(From, To);
}

void TScanConverter::Clipped(TPoint From, TPoint To) {
  if (From.Y == To.Y || !std::isfinite(From.X) || !std::isfinite(From.Y) || !std::isfinite(To.X) ||
      !std::isfinite(To.Y))
    return;
  const double Left = Box_.Left, Top = Box_.Top, Right = Box_.Right, Bottom = Box_.Bottom;
  if (std::max(From.Y, To.Y) <= Top || std::min(From.Y, To.Y) >= Bottom)
    return;
  // Only the rows of the box.
  const auto At = [&](double T) { return TPoint{From.X + (To.X - From.X) * T, From.Y + (To.Y - From.Y) * T}; };
  double TFrom = 0, TTo = 1;
  for (const double Y : {Top, Bottom}) {
    const double T = (Y - From.Y) / (To.Y - From.Y);
    const bool Entering = (From.Y < To.Y) == (Y == Top);
    if (Entering)
      TFrom = std::max(TFrom, T);
    else
      TTo = std::min(TTo, T);
  }
  if (TFrom >= TTo)
    return;
  TPoint Start = TFrom > 0 ? At(TFrom) : From, End = TTo < 1 ? At(TTo) : To;
  Start.Y = std::clamp(Start.Y, Top, Bottom);
  End.Y = std::clamp(End.Y, Top, Bottom);
  // Split where the edge crosses the box's left and right sides: a piece beyond either counts as if
  // it ran down that side, so that what an outline encloses beyond the box starts or ends there.
  double Splits[4] = {0, 1, 1, 1};
  int Count = 1;
  for (const double X : {Left, Right})
    if ((Start.X - X) * (End.X - X) < 0)
      Splits[Count++] = (X - Start.X) / (End.X - Start.X);
  if (Count == 3 && Splits[1] > Splits[2])
    std::swap(Splits[1], Splits[2]);
  Splits[Count] = 1;
  for (int i = 0; i < Count; ++i) {
    const double A = Splits[i], B = Splits[i + 1];
    TPoint P = {Start.X + (End.X - Start.X) * A, Start.Y + (End.Y - Start.Y) * A};
    TPoint Q = B == 1 ? End : TPoint{Start.X + (End.X - Start.X) * B, Start.Y + (End.Y - Start.Y) * B};
    const double Middle = (P.X + Q.X) / 2;
    if (Middle <= Left)
      P.X = Q.X = Left;
    else if (Middle >= Right)
      P.X = Q.X = Right;
    P.X = std::clamp(P.X, Left, Right);
    Q.X = std::clamp(Q.X, Left, Right);
    if (P.Y != Q.Y)
      InBox(P, Q);
  }
}

// An edge within the box, walked from its top down, in the rows of the band; an edge going up
// covers negatively. A row's piece comes out the same whichever band it is walked in.
void TScanConverter::InBox(TPoint From, TPoint To) {
  const bool Down = To.Y > From.Y;
  const TPoint Upper = Down ? From : To, Lower = Down ? To : From;
  const int Top = Floor(Upper.Y);
  const int First = std::max(Top, BandTop_);
  const int Last = std::min(Floor(std::ceil(Lower.Y)), BandEnd_) - 1;
  if (First > Last)
    return;
  const double Sign = Down ? 1 : -1;
  const double XPerY = (Lower.X - Upper.X) / (Lower.Y - Upper.Y);
  // An edge all but upright counts as upright: its steepness would overflow for a width of nothing.
  const double Across = Lower.X - Upper.X;
  const double YPerX = std::abs(Across) > 1e-12 ? std::abs((Lower.Y - Upper.Y) / Across) : 0;

  Top_ = std::min(Top_, First);
  Bottom_ = std::max(Bottom_, Last);
  const int Left = std::max(Floor(std::min(Upper.X, Lower.X)), BoxLeft_);
  const int Right = std::min(Floor(std::max(Upper.X, Lower.X)) + 1, BoxRight_);
  Left_ = std::min(Left_, Left);
  Right_ = std::max(Right_, Right);

  const std::size_t Stride = static_cast<std::size_t>(Width_) + 2;
  double* RowSums = Sums_.data() + static_cast<std::size_t>(First - BandTop_) * Stride;
  TColumns* Columns = Rows_.data() + (First - BandTop_);
  double YTop = Upper.Y, XTop = Upper.X;
  if (First > Top) {
    YTop = First;
    XTop = Upper.X + (YTop - Upper.Y) * XPerY;
  }
  for (int Row = First; Row <= Last; ++Row, RowSums += Stride, ++Columns) {
    Columns->Left = std::min(Columns->Left, Left);
    Columns->Right = std::max(Columns->Right, Right);
    const double YBottom = std::min(Lower.Y, Row + 1.0);
    const double XBottom = YBottom == Lower.Y ? Lower.X : Upper.X + (YBottom - Upper.Y) * XPerY;
    InRow(RowSums, XTop, XBottom, Sign * (YBottom - YTop), YPerX);
    YTop = YBottom;
    XTop = XBottom;
  }
}

// A piece of edge within one row, Height high (signed), walked across the columns it crosses;
// YPerX is its steepness.
void TScanConverter::InRow(double* RowSums, double XTop, double XBottom, double Height, double YPerX) {
  const double XFrom = std::min(XTop, XBottom), XTo = std::max(XTop, XBottom);
  int Column = std::max(Floor(XFrom), BoxLeft_);
  const double CoverPerX = Height < 0 ? -YPerX : YPerX;
  if (XTo <= Column + 2.0) {
    // Most pieces of a map's outlines lie within two columns. Those are split once, crossing or
    // not (a piece within one column has nothing beyond the split), and each sum is added to once:
    // no branch for the processor to guess and no sum waiting for the one before.
    if (Column >= BoxRight_)
      return;
    const double Boundary = Column + 1.0;
    const double Split = std::min(XTo, Boundary);
    const double Beyond = (XTo - Split) * CoverPerX, Within = Height - Beyond;
    const double WithinLeft = Within * std::clamp((XFrom + Split) / 2 - Column, 0.0, 1.0);
    const double BeyondLeft = Beyond * ((Split + XTo) / 2 - Boundary);
    RowSums[Column] += Within - WithinLeft;
    RowSums[Column + 1] += WithinLeft + Beyond - BeyondLeft;
    RowSums[Column + 2] += BeyondLeft;
    return;
  }
  const int ColumnTo = Floor(XTo);
  double X = XFrom, Used = 0;
  for (; Column != ColumnTo; ++Column) {
    const double Boundary = Column + 1.0;
    const double Cover = (Boundary - X) * CoverPerX;
    Cell(RowSums, (X + Boundary) / 2, Cover);
    Used += Cover;
    X = Boundary;
  }
  Cell(RowSums, (X + XTo) / 2, Height - Used);
}

// A cell's own pixel gets its cover less the share of it left of the edge; every pixel right of it,
// its whole cover (through the running sum of the sweep).
void TScanConverter::Cell(double* RowSums, double Middle, double Cover) {
  const int Column = std::max(Floor(Middle), BoxLeft_);
  if (Column >= BoxRight_)
    return;
  const double Left = Cover * std::clamp(Middle - Column, 0.0, 1.0);
  RowSums[Column] += Cover - Left;
  RowSums[Column + 1] += Left;
}

std::vector<TCoverageSpan> TScanConverter::Sweep() {
  std::vector<TCoverageSpan> Spans;
  for (int Row = Top_; Row <= Bottom_; ++Row) {
    double* Sum = Sums_.data() + static_cast<std::size_t>(Row - BandTop_) * static_cast<std::size_t>(Width_ + 2);
    // Only the columns of the edges that crossed the row: beyond them its sums are nothing, and
    // the winding holds.
    TColumns& Columns = Rows_[static_cast<std::size_t>(Row - BandTop_)];
    const int Left = Columns.Left, Right = Columns.Right;
    Columns = {std::numeric_limits<int>::max(), -1};
    double Winding = 0;
    for (int Column = Left; Column <= Right; ++Column) {
      Winding += Sum[Column];
      const double Here = Covered(Winding);
      if (Here <= 1e-9 || Column >= BoxRight_)
        continue;
      // Past the last cell the winding holds to the box's end.
      const int End = Column == Right ? BoxRight_ : Column + 1;
      if (!Spans.empty() && Spans.back().Row == Row && Spans.back().Right == Column && Spans.back().Coverage == Here)
        Spans.back().Right = End;
      else
        Spans.push_back({Row, Column, End, Here});
    }
    if (Left <= Right)
      std::fill(Sum + Left, Sum + Right + 1, 0.0);
  }
  Top_ = Left_ = std::numeric_limits<int>::max();
  Bottom_ = Right_ = -1;
  return Spans;
}
