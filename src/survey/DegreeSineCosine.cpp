// The angle is cut to a quarter turn in degrees, where the cut is exact; only the remainder of at
// most 45 degrees is turned into radians and goes through the Taylor polynomials.
//
// The error bound, with u = 2^-53 (half a unit in the last place of a double in [1, 2)):
// - Degrees = 90 Quarter + Rest with Rest exact: for |Degrees| <= 2^30, 90 Quarter is a whole
//   number of at most 31 bits, and so a multiple of the last place of Degrees (which is 2^-22 or
//   finer); Rest is then a multiple of that place too, and as |Rest| <= 45.01 while |Degrees| >= 32
//   (or Quarter = 0 and Rest = Degrees) it fits in 53 bits, so the subtraction gives it exactly.
// - T = Rest * RadiansPerDegree: the constant lies within 2^-59 of pi/180 (half its last place),
//   which moves T by at most 45.01 * 2^-59 < 0.71 u; the product's rounding adds at most
//   |T| u < 0.79 u. So |T - Rest pi/180| < 1.5 u, and as sine and cosine change by no more than
//   their argument, that moves each by less than 1.5 u.
// - On |T| <= 0.7856 the series left out are below |T|^19/19! < 1e-19 and |T|^20/20! < 1e-20.
// - Sine = T + T Z P(Z): the correction is below |T|^3/6 < 0.081; Z = T*T, the Horner sum of
//   terms that fall by at least 20 times each, and the two products each carry a relative error
//   of a few u (at most 8 u with the coefficients' own rounding), under 0.65 u in all; the last
//   addition rounds by 0.5 u at most (the result lies below 1). Sine's error: below 1.5 + 1.2 u.
// - Cosine = (1 - Z/2) + Z^2 Q(Z): Z's rounding moves Z/2 by 0.31 u at most, the tail (below
//   |T|^4/24 < 0.016) carries at most 0.13 u, and the two additions round by 0.5 u each (their
//   results lie in [0.69, 1]). Cosine's error: below 1.5 + 1.5 u.
// - The quarter's turn only swaps the two and sets signs, which is exact.
// So each lies within 3 u of the true value; DegreeSineCosineError = 4 u leaves room.
#include "survey/DegreeSineCosine.h"

#include <cstdint>

namespace {

// pi/180, rounded.
constexpr double RadiansPerDegree = 0x1.1df46a2529d39p-6;

// (-1)^k / (2k+1)! for k = 1 to 8 and (-1)^k / (2k)! for k = 2 to 9, each rounded once.
constexpr double SineTerms[] = {-1.0 / 6,           1.0 / 120,          -1.0 / 5040,
                                1.0 / 362880,       -1.0 / 39916800,    1.0 / 6227020800,
                                -1.0 / 1307674368000, 1.0 / 355687428096000};
constexpr double CosineTerms[] = {1.0 / 24,           -1.0 / 720,          1.0 / 40320,
                                  -1.0 / 3628800,     1.0 / 479001600,     -1.0 / 87178291200,
                                  1.0 / 20922789888000, -1.0 / 6402373705728000};

template <std::size_t Count>
double Polynomial(const double (&Terms)[Count], double Z) {
  double Sum = Terms[Count - 1];
  for (std::size_t i = Count - 1; i-- > 0;)
    Sum = Sum * Z + Terms[i];
  return Sum;
}

}  // namespace

TDegreeSineCosine DegreeSineCosine(double Degrees) {
  // The nearest quarter, half away from zero; a quarter one off would leave a Rest up to 45.01, as
  // much as the bound allows for.
  const auto Quarter = static_cast<int64_t>(Degrees / 90 + (Degrees < 0 ? -0.5 : 0.5));
  const double Rest = Degrees - 90 * static_cast<double>(Quarter);
  const double T = Rest * RadiansPerDegree;
  const double Z = T * T;
  const double Sine = T + T * Z * Polynomial(SineTerms, Z);
  const double Cosine = (1 - 0.5 * Z) + Z * Z * Polynomial(CosineTerms, Z);
  switch (static_cast<unsigned>(Quarter) & 3) {
  case 0:
    return {Sine, Cosine};
  case 1:
    return {Cosine, -Sine};
  case 2:
    return {-Sine, -Cosine};
  default:
    return {-Cosine, Sine};
  }
}
