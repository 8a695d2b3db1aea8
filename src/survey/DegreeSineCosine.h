// Sine and cosine of an angle in degrees in double precision, worked out by the program itself: the
// C libraries' sin and cos differ between systems, and the outputs must not.
#pragma once

struct TDegreeSineCosine {
  double Sin, Cos;
};

// Each of the two lies within DegreeSineCosineError of the true sine or cosine of Degrees (the
// exact number the double holds). For a finite Degrees of magnitude up to MaxKernelDegrees.
inline constexpr double DegreeSineCosineError = 0x1p-51;
inline constexpr double MaxKernelDegrees = 0x1p30;
TDegreeSineCosine DegreeSineCosine(double Degrees);
