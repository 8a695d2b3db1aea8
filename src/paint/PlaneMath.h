// The few functions plane geometry needs, worked out from the basic operations and the square
// root (which IEEE arithmetic rounds the same everywhere) and the project's own sine and cosine: no
// transcendental function of the C library, so that every system lays out and draws the same bits.
#pragma once

// Sine and cosine of Degrees.
struct TDirection {
  double Sine, Cosine;
};
TDirection DegreesDirection(double Degrees);

// The angle of (X, Y) from the X axis, counter-clockwise, in degrees from -180 to 180; 0 for (0, 0).
double AngleDegrees(double Y, double X);

// sqrt(X^2 + Y^2).
double Hypotenuse(double X, double Y);
