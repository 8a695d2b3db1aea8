// Points, rectangles and discs of the sheet: what every painter and its helpers measure with.
#pragma once

struct TPoint {
  double X, Y;
};

struct TRect {
  double Left, Bottom, Right, Top;

  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  bool Contains(TPoint P) const { return P.X >= Left && P.X <= Right && P.Y >= Bottom && P.Y <= Top; }
  bool Encloses(const TRect& Box) const {
    return Box.Left >= Left && Box.Right <= Right && Box.Bottom >= Bottom && Box.Top <= Top;
  }
};

struct TDisc {
  TPoint Centre;
  double Radius;
};
