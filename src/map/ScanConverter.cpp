// The scan converter: edges walked cell by cell into the sums, then the sums swept row by row.
#include "map/ScanConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Covered(double Winding) { return std::min(1.0, std::abs(Winding)); }

}  // namespace

TScanConverter::TScanConverter(int Width, int Height)
    : Width_(std::max(Width, 0)), Height_(std::max(Height, 0)),
      Sums_(static_cast<std::size_t>(Width_ + 1) * static_cast<std::size_t>(Height_), 0.0) {
  Top_ = Left_ = std::numeric_limits<int>::max();
  Bottom_ = Right_ = -1;
}

void TScanConverter::Clear() { Sweep(); }

void TScanConverter::Outline(std::span<const TPoint> Points) {
  for (std::size_t i = 0; i < Points.size(); ++i)
    Edge(Points[i], Points[(i + 1) % Points.size()]);
}

void TScanConverter::Edge(TPoint From, TPoint To) {
  if (From.Y == To.Y || !std::isfinite(From.X) || !std::isfinite(From.Y) || !std::isfinite(To.X) ||
      !std::isfinite(To.Y))
    return;
  // Only the rows of the picture.
  const auto At = [&](double T) { return TPoint{From.X + (To.X - From.X) * T, From.Y + (To.Y - From.Y) * T}; };
  const double Rows = Height_;
  double TFrom = 0, TTo = 1;
  for (const double Y : {0.0, Rows}) {
    const double T = (Y - From.Y) / (To.Y - From.Y);
    const bool Entering = (From.Y < To.Y) == (Y == 0.0);
    if (Entering)
      TFrom = std::max(TFrom, T);
    else
      TTo = std::min(TTo, T);
  }
  if (TFrom >= TTo)
    return;
  TPoint Start = TFrom > 0 ? At(TFrom) : From, End = TTo < 1 ? At(TTo) : To;
  Start.Y = std::clamp(Start.Y, 0.0, Rows);
  End.Y = std::clamp(End.Y, 0.0, Rows);
  // Split where the edge crosses the picture's left and right sides: a piece on the left counts as
  // if it ran down the left side (it covers every pixel to its right), a piece on the right counts
  // for nothing.
  double Splits[4] = {0, 1, 1, 1};
  int Count = 1;
  for (const double X : {0.0, static_cast<double>(Width_)})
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
    if (Middle >= Width_)
      continue;
    if (Middle <= 0)
      P.X = Q.X = 0;
    P.X = std::clamp(P.X, 0.0, static_cast<double>(Width_));
    Q.X = std::clamp(Q.X, 0.0, static_cast<double>(Width_));
    InPicture(P, Q);
  }
}

void TScanConverter::InPicture(TPoint From, TPoint To) {
  if (From.Y == To.Y)
    return;
  const double Slope = (To.X - From.X) / (To.Y - From.Y);
  const double Low = std::min(From.Y, To.Y), High = std::max(From.Y, To.Y);
  const int First = std::max(0, static_cast<int>(std::floor(Low)));
  const int Last = std::min(Height_ - 1, static_cast<int>(std::ceil(High)) - 1);
  const bool Down = To.Y > From.Y;
  for (int Row = First; Row <= Last; ++Row) {
    const double Top = std::max(Low, static_cast<double>(Row)), Bottom = std::min(High, Row + 1.0);
    if (Bottom <= Top)
      continue;
    const double XTop = From.X + (Top - From.Y) * Slope, XBottom = From.X + (Bottom - From.Y) * Slope;
    if (Down)
      InRow(Row, XTop, Top, XBottom, Bottom);
    else
      InRow(Row, XBottom, Bottom, XTop, Top);
  }
}

// A piece of edge within one row, walked across the columns it crosses.
void TScanConverter::InRow(int Row, double XFrom, double YFrom, double XTo, double YTo) {
  const int ColumnFrom = static_cast<int>(std::floor(XFrom)), ColumnTo = static_cast<int>(std::floor(XTo));
  if (ColumnFrom == ColumnTo || XFrom == XTo) {
    Cell(Row, XFrom, XTo, YTo - YFrom);
    return;
  }
  const double YPerX = (YTo - YFrom) / (XTo - XFrom);
  const int Step = XTo > XFrom ? 1 : -1;
  double X = XFrom, Y = YFrom;
  for (int Column = ColumnFrom; Column != ColumnTo; Column += Step) {
    const double Boundary = Step > 0 ? Column + 1.0 : static_cast<double>(Column);
    const double YAt = YFrom + (Boundary - XFrom) * YPerX;
    Cell(Row, X, Boundary, YAt - Y);
    X = Boundary;
    Y = YAt;
  }
  Cell(Row, X, XTo, YTo - Y);
}

// A cell's own pixel gets its cover less the share of it left of the edge; every pixel right of it,
// its whole cover (through the running sum of the sweep).
void TScanConverter::Cell(int Row, double XFrom, double XTo, double Cover) {
  if (Cover == 0)
    return;
  const double Middle = (XFrom + XTo) / 2;
  const int Column = std::max(static_cast<int>(std::floor(Middle)), 0);
  if (Column >= Width_)
    return;
  const double Left = Cover * std::clamp(Middle - Column, 0.0, 1.0);
  double* Sum = Sums_.data() + static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width_ + 1) +
                static_cast<std::size_t>(Column);
  Sum[0] += Cover - Left;
  Sum[1] += Left;
  Top_ = std::min(Top_, Row);
  Bottom_ = std::max(Bottom_, Row);
  Left_ = std::min(Left_, Column);
  Right_ = std::max(Right_, Column + 1);
}

std::vector<TCoverageSpan> TScanConverter::Sweep() {
  std::vector<TCoverageSpan> Spans;
  for (int Row = Top_; Row <= Bottom_; ++Row) {
    double* Sum = Sums_.data() + static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width_ + 1);
    double Winding = 0;
    for (int Column = Left_; Column <= Right_; ++Column) {
      Winding += Sum[Column];
      Sum[Column] = 0;
      const double Here = Covered(Winding);
      if (Here <= 1e-9 || Column >= Width_)
        continue;
      // Past the last cell the winding holds to the row's end.
      const int End = Column == Right_ ? Width_ : Column + 1;
      if (!Spans.empty() && Spans.back().Row == Row && Spans.back().Right == Column && Spans.back().Coverage == Here)
        Spans.back().Right = End;
      else
        Spans.push_back({Row, Column, End, Here});
    }
  }
  Top_ = Left_ = std::numeric_limits<int>::max();
  Bottom_ = Right_ = -1;
  return Spans;
}
