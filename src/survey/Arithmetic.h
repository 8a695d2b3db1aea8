// The writer's arithmetic: expressions in the 80-bit extended format, results stored as doubles,
// and the three faults raised where an operation gives no finite number.
#pragma once

#include <cstdint>

using TExtended = long double;
static_assert(sizeof(TExtended) > sizeof(double), "the extended format must be wider than double");

// pi/180 in the extended format: 0.0174532925199432957691...
inline constexpr TExtended DegreesToRadians = 0.0174532925199432957692369076848861L;

TExtended DegToRad(TExtended Degrees);
struct TSinCos {
  TExtended Sin, Cos;
};
// Sine and cosine of an extended argument, both from one argument reduction; an argument of
// magnitude 2^63 or more gives 0 for both. EInvalidOp when the argument is not a number.
TSinCos SinCos(TExtended Angle);

// Stores an extended value as a double: raises EOverflow when it lies beyond the double range and
// EInvalidOp when it is not a number.
double StoreDouble(TExtended Value);
// Checked division: EZeroDivide for x/0 with x not 0, EInvalidOp for 0/0.
TExtended Divide(TExtended Dividend, TExtended Divisor);

// Drops the fraction (toward zero); EInvalidOp outside the 64-bit range.
int64_t Trunc64(TExtended Value);
// 64-bit division with the quotient cut toward zero; EZeroDivide for a zero divisor.
int64_t IntDiv64(int64_t Dividend, int64_t Divisor);
