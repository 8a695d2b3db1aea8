// The argument is reduced by whole-number arithmetic: its 64-bit mantissa times 256 bits of 2/pi
// gives the quadrant and a fraction exact to far more bits than any argument below 2^63 can
// cancel; the fraction times pi/2 (128 bits) gives the reduced angle as a sum of two extended
// values. Taylor polynomials, exact to well below the last place on [-pi/4, pi/4], finish it.
#include "survey/SineCosine.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

__extension__ typedef unsigned __int128 TWide;

constexpr long double QuarterPi = 0.785398163397448309615660845819875721L;

// 2/pi to 256 bits after the binary point, least significant word first.
constexpr uint64_t TwoOverPi[4] = {0xfe5163abdebbc561, 0xdb6295993c439041, 0xfc2757d1f534ddc0, 0xa2f9836e4e441529};
// pi/2 times 2^126, rounded.
constexpr TWide HalfPi = (TWide{0x6487ed5110b4611a} << 64) | 0x62633145c06e0e69;

// (-1)^k / (2k+1)! for k = 1 to 9, and (-1)^k / (2k)! for k = 2 to 10: the terms left out are below
// 2^-72 of the result on [-pi/4, pi/4].
constexpr long double SineTerms[] = {
  -0.1666666666666666666666667L,      0.008333333333333333333333333L,    -0.0001984126984126984126984127L,
  0.000002755731922398589065255732L, -2.505210838544171877505211e-8L,    1.605904383682161459939238e-10L,
  -7.647163731819816475901132e-13L,  2.811457254345520763198946e-15L,    -8.220635246624329716955981e-18L};
constexpr long double CosineTerms[] = {
  0.04166666666666666666666667L,       -0.001388888888888888888888889L,   0.00002480158730158730158730159L,
  -0.0000002755731922398589065255732L, 2.087675698786809897921009e-9L,    -1.14707455977297247138517e-11L,
  4.779477332387385297438207e-14L,     -1.561920696858622646221636e-16L,  4.110317623312164858477991e-19L};

template <std::size_t Count>
long double Polynomial(const long double (&Terms)[Count], long double Z) {
  long double Sum = Terms[Count - 1];
  for (std::size_t i = Count - 1; i-- > 0;)
    Sum = Sum * Z + Terms[i];
  return Sum;
}

// The angle as Quadrant * pi/2 + Hi + Lo, with |Hi + Lo| <= pi/4.
struct TReduced {
  unsigned Quadrant = 0;
  long double Hi = 0, Lo = 0;
};

// 64 bits of the 320-bit number Words (least significant first) from bit From upward.
uint64_t BitsFrom(const uint64_t (&Words)[5], int From) {
  const int Word = From / 64, Shift = From % 64;
  if (Shift == 0)
    return Words[Word];
  const uint64_t Upper = Word + 1 < 5 ? Words[Word + 1] << (64 - Shift) : 0;
  return (Words[Word] >> Shift) | Upper;
}

// The extended format's fields are read and set directly: frexp and ldexp are calls into the
// C library, each slower than the rest of a station's reduction.
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the extended format must be the 80-bit one");
constexpr int ExponentBias = 16383;

// The 64-bit mantissa (its leading bit set) of a positive, normal X, and the power of two it is
// scaled by: X = Mantissa * 2^(Exponent - 64).
uint64_t MantissaOf(long double X, int& Exponent) {
  unsigned char Bytes[sizeof(long double)];
  std::memcpy(Bytes, &X, sizeof Bytes);
  uint64_t Mantissa = 0;
  uint16_t SignAndExponent = 0;
  std::memcpy(&Mantissa, Bytes, sizeof Mantissa);
  std::memcpy(&SignAndExponent, Bytes + sizeof Mantissa, sizeof SignAndExponent);
  Exponent = (SignAndExponent & 0x7fff) - ExponentBias + 1;
  return Mantissa;
}

// 2^Power exactly, for a Power within the normal range.
long double PowerOfTwo(int Power) {
  unsigned char Bytes[sizeof(long double)] = {};
  const uint64_t Mantissa = uint64_t{1} << 63;
  const auto SignAndExponent = static_cast<uint16_t>(Power + ExponentBias);
  std::memcpy(Bytes, &Mantissa, sizeof Mantissa);
  std::memcpy(Bytes + sizeof Mantissa, &SignAndExponent, sizeof SignAndExponent);
  long double Result;
  std::memcpy(&Result, Bytes, sizeof Result);
  return Result;
}

// For pi/4 <= X < 2^63.
TReduced Reduce(long double X) {
  int Exponent = 0;
  const uint64_t Mantissa = MantissaOf(X, Exponent);
  // X * 2/pi = Mantissa * TwoOverPi * 2^(Exponent - 320): the product has 320 - Exponent bits of
  // fraction, 257 at least.
  uint64_t Product[5] = {};
  uint64_t Carry = 0;
  for (int i = 0; i < 4; ++i) {
    const TWide Partial = TWide{Mantissa} * TwoOverPi[i] + Carry;
    Product[i] = static_cast<uint64_t>(Partial);
    Carry = static_cast<uint64_t>(Partial >> 64);
  }
  Product[4] = Carry;
  const int FractionBits = 320 - Exponent;

  TReduced Reduced;
  // Below 1 (exponent 0) there is no whole part.
  if (FractionBits < 320)
    Reduced.Quadrant = static_cast<unsigned>(BitsFrom(Product, FractionBits)) & 3;
  // The 192 bits of fraction below the binary point, most significant first.
  uint64_t Fraction[3] = {BitsFrom(Product, FractionBits - 64), BitsFrom(Product, FractionBits - 128),
                          BitsFrom(Product, FractionBits - 192)};
  const bool Negative = (Fraction[0] >> 63) != 0;
  if (Negative) {
    // A fraction of a half or more belongs to the next quadrant, as (fraction - 1).
    ++Reduced.Quadrant;
    bool Borrow = true;
    for (int i = 2; i >= 0; --i) {
      Fraction[i] = ~Fraction[i] + (Borrow ? 1 : 0);
      Borrow = Borrow && Fraction[i] == 0;
    }
  }
  // The fraction's leading 128 bits, and how far below the point they begin.
  int Shift = 0;
  while (Shift < 2 && Fraction[0] == 0) {
    Fraction[0] = Fraction[1];
    Fraction[1] = Fraction[2];
    Fraction[2] = 0;
    ++Shift;
  }
  if (Fraction[0] == 0)
    return Reduced;
  const int Zeros = std::countl_zero(Fraction[0]);
  TWide Leading = (TWide{Fraction[0]} << 64) | Fraction[1];
  if (Zeros > 0)
    Leading = (Leading << Zeros) | (Fraction[2] >> (64 - Zeros));
  const int Below = 64 * Shift + Zeros;  // fraction = Leading * 2^(-128 - Below)

  // Leading * HalfPi: its top 128 bits. Leading >= 2^127 and HalfPi >= 2^126 keep the product's
  // top bit at 254 or 253.
  const uint64_t A1 = static_cast<uint64_t>(Leading >> 64), A0 = static_cast<uint64_t>(Leading);
  const uint64_t B1 = static_cast<uint64_t>(HalfPi >> 64), B0 = static_cast<uint64_t>(HalfPi);
  const TWide Middle1 = TWide{A1} * B0, Middle0 = TWide{A0} * B1;
  const TWide Low = TWide{A0} * B0;
  const TWide Cross = (Low >> 64) + static_cast<uint64_t>(Middle1) + static_cast<uint64_t>(Middle0);
  const TWide High = TWide{A1} * B1 + (Middle1 >> 64) + (Middle0 >> 64) + (Cross >> 64);
  // The angle = High * 2^(128 - 254 - Below), High below 2^127; Normal holds its 128 leading bits.
  const int Top = std::countl_zero(static_cast<uint64_t>(High >> 64));
  const TWide Normal = (High << Top) | (static_cast<uint64_t>(Cross) >> (64 - Top));
  const int Scale = -62 - Below - Top;
  Reduced.Hi = static_cast<long double>(static_cast<uint64_t>(Normal >> 64)) * PowerOfTwo(Scale);
  Reduced.Lo = static_cast<long double>(static_cast<uint64_t>(Normal)) * PowerOfTwo(Scale - 64);
  if (Negative) {
    Reduced.Hi = -Reduced.Hi;
    Reduced.Lo = -Reduced.Lo;
  }
  return Reduced;
}

// Hi * Hi exactly, as Square + Error: Hi split into two halves of 32 bits.
void ExactSquare(long double Hi, long double& Square, long double& Error) {
  constexpr long double Splitter = 4294967297.0L;  // 2^32 + 1
  const long double Scaled = Hi * Splitter;
  const long double Upper = Scaled - (Scaled - Hi);
  const long double Lower = Hi - Upper;
  Square = Hi * Hi;
  Error = ((Upper * Upper - Square) + 2 * Upper * Lower) + Lower * Lower;
}

}  // namespace

void SineCosine(long double Angle, long double& Sine, long double& Cosine) {
  const bool Negative = std::signbit(Angle);
  const long double X = std::fabs(Angle);
  TReduced Reduced;
  if (X < QuarterPi)
    Reduced.Hi = X;
  else
    Reduced = Reduce(X);
  const long double Hi = Reduced.Hi, Lo = Reduced.Lo;

  long double Z, ZError;
  ExactSquare(Hi, Z, ZError);
  // sin(Hi + Lo) = Hi + Hi^3 P(Hi^2) + Lo cos(Hi), with cos(Hi) = 1 - Hi^2/2 to the bits Lo reaches.
  const long double S = Hi + (Hi * Z * Polynomial(SineTerms, Z) + Lo * (1 - 0.5L * Z));
  // cos(Hi + Lo) = 1 - Hi^2/2 + Hi^4 Q(Hi^2) - Lo sin(Hi): the half square's rounding and the
  // square's own error are carried apart, so that only the last addition rounds.
  const long double HalfZ = 0.5L * Z;
  const long double W = 1 - HalfZ;
  const long double C = W + ((((1 - W) - HalfZ) - 0.5L * ZError) + (Z * Z * Polynomial(CosineTerms, Z) - Hi * Lo));

  switch (Reduced.Quadrant & 3) {
  case 0:
    Sine = S, Cosine = C;
    break;
  case 1:
    Sine = C, Cosine = -S;
    break;
  case 2:
    Sine = -S, Cosine = -C;
    break;
  default:
    Sine = -C, Cosine = S;
    break;
  }
  if (Negative)
    Sine = -Sine;
}
