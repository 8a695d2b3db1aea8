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

// A magnification about the sheet's origin, then a shift: the point P goes to Scale P + Shift. What
// a window's wheel and drags make of a drawing's area; the identity leaves everything as it is.
struct TZoom {
  double Scale = 1;
  double ShiftX = 0, ShiftY = 0;

  TPoint Of(TPoint P) const { return {Scale * P.X + ShiftX, Scale * P.Y + ShiftY}; }
  // The point that goes to P.
  TPoint Before(TPoint P) const { return {(P.X - ShiftX) / Scale, (P.Y - ShiftY) / Scale}; }
  bool IsIdentity() const { return Scale == 1 && ShiftX == 0 && ShiftY == 0; }
  bool operator==(const TZoom&) const = default;
};
