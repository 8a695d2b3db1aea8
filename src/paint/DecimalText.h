// Numbers as every drawing writes them, in its texts and in its files' coordinates: plain decimals
// made by std::to_chars, whatever the process's locale (a window's toolkit sets it from the
// environment, where a comma would break an SVG's coordinate list), the same bytes on every system.
#pragma once

#include <string>

// Value at Decimals decimals ("1.50"), rounded as printf rounds it in the C locale; a zero has no
// sign.
std::string FixedText(double Value, int Decimals);
// The same for a value on a scale of Step (an axis's ticks, a scale's rings): as many decimals as
// multiples of Step need, none for steps of 1 and more.
std::string StepText(double Value, double Step);
// Value at Decimals decimals, its trailing zeros and a bare point left off ("1.5", "12"): a
// coordinate at the precision its output keeps.
void AppendRounded(std::string& Out, double Value, int Decimals);
// The fewest digits that read back as Value, in plain decimal notation.
std::string ShortestText(double Value);

// The whole N with 10^N <= Value < 10^(N+1), the floor of its decimal logarithm, for a positive
// finite Value.
int FloorDecimalExponent(double Value);
// 10^Power, correctly rounded.
double PowerOfTen(int Power);
