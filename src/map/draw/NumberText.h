// Numbers as the drawings write them, and the powers of ten their steps are made of.
#pragma once

// The whole N with 10^N <= Value < 10^(N+1), the floor of its decimal logarithm, for a positive
// finite Value.
int FloorDecimalExponent(double Value);
// 10^Power.
double PowerOfTen(int Power);
