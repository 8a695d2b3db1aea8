// The scan converter: edges walked cell by cell, then the cells swept row by row.
#include "map/ScanConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

uint64_t CellKey(int Row, int Column) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(Row)) << 32) | static_cast<uint32_t>(Column);
}

double Covered(double Winding) { return std::min(1.0, std::abs(Winding)); }

}  // namespace

TScanConverter::TScanConverter(int Width, int Height) : Width_(std::max(Width, 0)), Height_(std::max(Height, 0)) {
  Clear();
}

void TScanConverter::Clear() {
  Cells_.clear();
  Top_ = Left_ = std::numeric_limits<int>::max();
  Bottom_ = Right_ = -1;
}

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

void TScanConverter::Cell(int Row, double XFrom, double XTo, double Cover) {
  if (Cover == 0)
    return;
  const double Middle = (XFrom + XTo) / 2;
  const int Column = static_cast<int>(std::floor(Middle));
  if (Column >= Width_)
    return;
  const int Kept = std::max(Column, 0);
  Top_ = std::min(Top_, Row);
  Bottom_ = std::max(Bottom_, Row);
  Left_ = std::min(Left_, Kept);
  Right_ = std::max(Right_, Kept);
  // The share of the cell left of the edge, counted against its cover.
  Cells_.push_back({CellKey(Row, Kept), Cover, Cover * std::clamp(Middle - Kept, 0.0, 1.0)});
}

std::vector<TCoverageSpan> TScanConverter::Sweep() {
  std::vector<TCoverageSpan> Spans;
  if (Cells_.empty())
    return Spans;
  // Many cells over few pixels (a thousand discs, or circles drawn together) are summed in place,
  // which needs no sort; a few cells over many pixels (one large ring) are sorted.
  const auto Area = static_cast<std::size_t>(Bottom_ - Top_ + 1) * static_cast<std::size_t>(Right_ - Left_ + 2);
  if (Cells_.size() * 16 >= Area)
    DenseSweep(Spans);
  else
    SortedSweep(Spans);
  Clear();
  return Spans;
}

void TScanConverter::DenseSweep(std::vector<TCoverageSpan>& Spans) {
  const std::size_t Columns = static_cast<std::size_t>(Right_ - Left_) + 2;
  Sums_.assign(static_cast<std::size_t>(Bottom_ - Top_ + 1) * Columns, 0.0);
  // A cell's own pixel gets its cover less its area; the pixels right of it, its whole cover.
  for (const TCell& Cell : Cells_) {
    const auto Row = static_cast<std::size_t>(static_cast<int>(Cell.Key >> 32) - Top_);
    const auto Column = static_cast<std::size_t>(static_cast<int>(Cell.Key & 0xFFFFFFFFu) - Left_);
    Sums_[Row * Columns + Column] += Cell.Cover - Cell.Area;
    Sums_[Row * Columns + Column + 1] += Cell.Area;
  }
  for (int Row = Top_; Row <= Bottom_; ++Row) {
    const double* Sum = Sums_.data() + static_cast<std::size_t>(Row - Top_) * Columns;
    double Winding = 0;
    for (int Column = Left_; Column < Width_;) {
      const std::size_t At = static_cast<std::size_t>(Column - Left_);
      if (At < Columns)
        Winding += Sum[At];
      const double Here = Covered(Winding);
      // Past the last cell the winding holds to the row's end.
      if (At + 1 >= Columns) {
        if (Here > 1e-9)
          Spans.push_back({Row, Column, Width_, Here});
        break;
      }
      if (Here > 1e-9) {
        if (!Spans.empty() && Spans.back().Row == Row && Spans.back().Right == Column && Spans.back().Coverage == Here)
          ++Spans.back().Right;
        else
          Spans.push_back({Row, Column, Column + 1, Here});
      }
      ++Column;
    }
  }
}

void TScanConverter::SortedSweep(std::vector<TCoverageSpan>& Spans) {
  std::sort(Cells_.begin(), Cells_.end(), [](const TCell& A, const TCell& B) { return A.Key < B.Key; });
  double Winding = 0;
  for (std::size_t i = 0; i < Cells_.size();) {
    const uint64_t Key = Cells_[i].Key;
    const int Row = static_cast<int>(Key >> 32), Column = static_cast<int>(Key & 0xFFFFFFFFu);
    if (i == 0 || Key >> 32 != Cells_[i - 1].Key >> 32)
      Winding = 0;
    double Cover = 0, Area = 0;
    for (; i < Cells_.size() && Cells_[i].Key == Key; ++i) {
      Cover += Cells_[i].Cover;
      Area += Cells_[i].Area;
    }
    const double Here = Covered(Winding + Cover - Area);
    if (Here > 1e-9)
      Spans.push_back({Row, Column, Column + 1, Here});
    Winding += Cover;
    const bool RowGoesOn = i < Cells_.size() && Cells_[i].Key >> 32 == Key >> 32;
    const int Next = RowGoesOn ? static_cast<int>(Cells_[i].Key & 0xFFFFFFFFu) : Width_;
    const double Between = Covered(Winding);
    if (Next > Column + 1 && Between > 1e-9)
      Spans.push_back({Row, Column + 1, Next, Between});
  }
}
