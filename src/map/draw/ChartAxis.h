// Round-number axes for the verdict's charts: a step of 1, 2 or 5 times a power of ten, and ends
// on multiples of it.
#pragma once

struct TAxis {
  double Low, High, Step;  // Low and High are multiples of Step; High > Low
};

// The round step that cuts Span (above 0, finite) into about Ticks steps.
double RoundStep(double Span, int Ticks = 6);

// The axis that holds Low to High in about Ticks steps. Values that are no numbers, or a span too
// large to step through, give the axis 0 to 1.
TAxis RoundAxis(double Low, double High, int Ticks = 6);
