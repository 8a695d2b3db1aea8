// Extended-precision helpers with the faults of a floating-point unit that traps.
#include "survey/Arithmetic.h"

#include <cfloat>
#include <cmath>

#include "survey/Errors.h"
#include "survey/SineCosine.h"

namespace {
// Two functions test against this bound before handing a value on: SinCos ahead of its argument
// reduction, Trunc64 ahead of its cast.
constexpr TExtended TwoTo63 = 9223372036854775808.0L;
}

TExtended DegToRad(TExtended Degrees) { return Degrees * DegreesToRadians; }

TSinCos SinCos(TExtended Angle) {
  if (std::isnan(Angle))
    throw EInvalidOp();
  // The NaN test has to come first, as a NaN fails this comparison and would reach SineCosine; an
  // infinite angle is caught here and gives 0 for both.
  if (std::fabs(Angle) >= TwoTo63)
    return {0.0L, 0.0L};
  TSinCos Result;
  SineCosine(Angle, Result.Sin, Result.Cos);
  return Result;
}

double StoreDouble(TExtended Value) {
  if (std::isnan(Value))
    throw EInvalidOp();
  const double Stored = static_cast<double>(Value);
  // Narrowing can itself produce infinity, so the test follows the cast; a Value already infinite
  // ends here too.
  if (std::isinf(Stored))
    throw EOverflow();
  return Stored;
}

TExtended Divide(TExtended Dividend, TExtended Divisor) {
  if (Divisor == 0) {
    if (Dividend == 0 || std::isnan(Dividend))
      throw EInvalidOp();
    throw EZeroDivide();
  }
  const TExtended Quotient = Dividend / Divisor;
  if (std::isnan(Quotient))
    throw EInvalidOp();
  if (std::isinf(Quotient))
    throw EOverflow();
  return Quotient;
}

int64_t Trunc64(TExtended Value) {
  // The 64-bit range is [-2^63, 2^63); anything outside, or not a number, cannot be cut to it.
  if (!(Value > -TwoTo63 - 1.0L && Value < TwoTo63))
    throw EInvalidOp();
  return static_cast<int64_t>(Value);
}

int64_t IntDiv64(int64_t Dividend, int64_t Divisor) {
  if (Divisor == 0)
    throw EZeroDivide();
  // INT64_MIN / -1 would be 2^63, one past the largest int64_t and undefined in C++, so a divisor
  // of -1 never reaches the plain division.
  if (Divisor == -1)
    return Dividend == INT64_MIN ? throw EInvalidOp() : -Dividend;
  return Dividend / Divisor;
}
