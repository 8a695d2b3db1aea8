// Designed pixels at a display's pixel density.
#include "form/DisplayScale.h"

int ScaledLength(int Length, int Dpi) {
  // Widened before multiplying, so the product cannot overflow int.
  return static_cast<int>((static_cast<long long>(Length) * Dpi + DesignDpi / 2) / DesignDpi);
}

TBounds ScaledBounds(const TBounds& Bounds, int Dpi) {
  const int Left = ScaledLength(Bounds.Left, Dpi);
  const int Top = ScaledLength(Bounds.Top, Dpi);
  // Left 1, width 1 at 144: edges 2 and 3, so width 1, not 2.
  return {Left, Top, ScaledLength(Bounds.Left + Bounds.Width, Dpi) - Left,
          ScaledLength(Bounds.Top + Bounds.Height, Dpi) - Top};
}
