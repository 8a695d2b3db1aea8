// The number rule, and the fixed-point and integer forms.
#include "survey/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

#include "survey/Errors.h"
#include "survey/os/Os.h"

namespace {

// Skips the digits from At on and gathers them into Digits, which wraps when there are too many
// for it (it is not used then).
std::size_t SkipDigits(std::string_view Text, std::size_t At, uint64_t& Digits) {
  for (; At < Text.size(); ++At) {
    const auto Digit = static_cast<unsigned char>(Text[At] - '0');
    if (Digit > 9)
      break;
    Digits = Digits * 10 + Digit;
  }
  return At;
}

// Ten to the Power, -17 to 18, as a double: exact from 10^0 on, the nearest double (or next to it)
// below.
constexpr auto DoublePowersOfTen = [] {
  std::array<double, 36> Powers{};
  for (int i = 0; i < 36; ++i) {
    long double Power = 1;
    for (int k = 0; k < (i < 17 ? 17 - i : i - 17); ++k)
      Power *= 10;
    Powers[static_cast<std::size_t>(i)] = static_cast<double>(i < 17 ? 1 / Power : Power);
  }
  return Powers;
}();
double DoublePowerOfTen(int Power) { return DoublePowersOfTen[static_cast<std::size_t>(Power + 17)]; }

// Whole numbers of up to 15 digits are exact doubles, as are the powers of ten, and double
// arithmetic rounds each operation once.
static_assert(FLT_EVAL_METHOD == 0, "double operations must round to double");
constexpr std::size_t MaxExactDigits = 15;

// Beyond the double range from_chars gives no value; the system's conversion tells an underflow
// (a correctly rounded tiny value or zero) from an overflow (no number we can hold).
std::optional<double> ConvertOutOfRange(std::string_view Text) {
  const double Value = OsConvertCNumber(std::string(Text));
  if (std::isinf(Value))
    return std::nullopt;
  return Value;
}

// Appends the bytes from First to Last by their count, which is much quicker than the general
// iterator form of append.
void AppendSpan(std::string& Out, const char* First, const char* Last) {
  Out.append(First, static_cast<std::size_t>(Last - First));
}

constexpr int MaxDigits = 18;
static_assert(MaxFixedLength == 1 + MaxDigits + 1 + MaxDigits, "the fixed form's longest text");

// A magnitude as 0.d1d2... times ten to the Exponent, rounded to the digits the form keeps.
struct TDecimal {
  TDecimal() { std::memset(Digits, '0', sizeof Digits); }
  char Digits[MaxDigits + 1];  // the first Count are the digits; every one after them is '0'
  int Count = 0;
  int Exponent = 0;
  // The same Count digits as one whole number, where the quick rounding gave them so and left
  // Digits to SpellDigits.
  uint64_t Number = 0;
};

// The digits the form keeps: Exponent + Decimals of them, Precision at most.
int KeptDigits(int Exponent, int Precision, int Decimals) { return std::min(Exponent + Decimals, Precision); }

// The stored double's first 18 significant digits, ties to even, then the kept digits rounded half
// away from zero; a carry out of the first digit gives "1".
void RoundExact(double Magnitude, int Precision, int Decimals, TDecimal& Rounded) {
  char Scientific[40];
  const auto Result = std::to_chars(Scientific, Scientific + sizeof Scientific, Magnitude,
                                    std::chars_format::scientific, MaxDigits - 1);
  const char* Mark = std::find(Scientific, Result.ptr, 'e');
  char* Digits = Rounded.Digits;
  int DigitCount = 0;
  Digits[DigitCount++] = Scientific[0];
  for (const char* p = Scientific + 2; p < Mark; ++p)
    Digits[DigitCount++] = *p;
  int PowerOfTen = 0;
  std::from_chars(Mark + (Mark[1] == '+' ? 2 : 1), Result.ptr, PowerOfTen);
  int Exponent = PowerOfTen + 1;

  const int Kept = KeptDigits(Exponent, Precision, Decimals);
  if (Kept < 0) {
    DigitCount = 0;
  } else if (Kept < DigitCount) {
    const bool RoundUp = Digits[Kept] >= '5';
    DigitCount = Kept;
    if (RoundUp) {
      int i = Kept - 1;
      while (i >= 0 && Digits[i] == '9')
        --i;
      if (i < 0) {
        Digits[0] = '1';
        DigitCount = 1;
        ++Exponent;
      } else {
        ++Digits[i];
        DigitCount = i + 1;
      }
    }
  }
  std::fill(Digits + DigitCount, std::end(Rounded.Digits), '0');
  Rounded.Count = DigitCount;
  Rounded.Exponent = Exponent;
}

constexpr auto WholePowersOfTen = [] {
  std::array<uint64_t, 20> Powers{};
  uint64_t Power = 1;
  for (uint64_t& Entry : Powers) {
    Entry = Power;
    Power *= 10;
  }
  return Powers;
}();
uint64_t WholePowerOfTen(int Power) { return WholePowersOfTen[static_cast<std::size_t>(Power)]; }

__extension__ typedef unsigned __int128 TWide;

// E with 10^(E-1) <= Magnitude < 10^E, for a Magnitude from 10^-17 to 10^18; next to a power of ten
// below one it may be one off, as those powers are not exact.
int DecimalExponentAbove(double Magnitude) {
  // Magnitude lies in [2^(B-1), 2^B), which leaves two decimal exponents; 78913 / 2^18 is
  // log10(2) closely enough for any B of a double.
  const int BiasedExponent = static_cast<int>(std::bit_cast<uint64_t>(Magnitude) >> 52);
  const int Exponent = (((BiasedExponent - 1022) * 78913) >> 18) + 1;
  return Magnitude < DoublePowerOfTen(Exponent - 1) ? Exponent - 1 : Exponent;
}

constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

// Keeps Number, the magnitude rounded to Kept digits of decimal exponent Exponent, in Rounded: a
// carry up to 10^Kept leaves the one digit 1, a place higher.
void KeepRounded(uint64_t Number, int Kept, int Exponent, TDecimal& Rounded) {
  const bool Carried = Number == WholePowerOfTen(Kept);
  Rounded.Number = Carried ? 1 : Number;
  Rounded.Count = Carried ? 1 : Kept;
  Rounded.Exponent = Carried ? Exponent + 1 : Exponent;
}

// The same digits as RoundExact, worked out exactly with whole numbers, for the everyday case of
// a magnitude between 2^-44 and 2^52 and at most nine digits kept. The magnitude, in units of the
// last kept digit, is Whole + Rest / Unit. The 18-digit rounding moves it by at most half a unit
// of the 18th digit, so it can change the kept digits only where Rest / Unit lies that close to a
// half; those values are left to RoundExact. Next to a power of ten the decimal exponent found may
// be one off, but the digits kept then round to that power either way, as they do in RoundExact.
// False when left to RoundExact.
bool RoundFast(double Magnitude, int Precision, int Decimals, TDecimal& Rounded) {
  constexpr int MaxFastDigits = 9;
  if (!(Magnitude >= 0x1p-44 && Magnitude < 0x1p52))
    return false;
  const auto Bits = std::bit_cast<uint64_t>(Magnitude);
  const int BiasedExponent = static_cast<int>(Bits >> 52);
  const uint64_t Mantissa = (Bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int Shift = 1075 - BiasedExponent;  // Magnitude = Mantissa / 2^Shift, Shift from 1 to 96

  // Below zero the powers are not exact, which does no harm (see above).
  const int Exponent = DecimalExponentAbove(Magnitude);
  const int Kept = KeptDigits(Exponent, Precision, Decimals);
  Rounded.Exponent = Exponent;
  if (Kept < 0) {
    Rounded.Count = 0;
    return true;
  }
  const int Power = Kept - Exponent;
  if (Kept > MaxFastDigits || Power > 19)
    return false;

  uint64_t Whole;
  TWide Rest, Unit;
  if (Power >= 0) {
    // Magnitude times 10^Power is Mantissa * 10^Power / 2^Shift: below 2^117 over at most 2^96.
    const TWide Scaled = TWide{Mantissa} * WholePowerOfTen(Power);
    Unit = TWide{1} << Shift;
    Whole = static_cast<uint64_t>(Scaled >> Shift);
    Rest = Scaled & (Unit - 1);
  } else {
    // Here Magnitude >= 1, so Shift <= 52: its whole part divided by 10^-Power gives the kept
    // digits, and what is left, with the binary fraction, the rest (Unit below 2^57).
    const uint64_t Divisor = WholePowerOfTen(-Power);
    const uint64_t WholePart = Mantissa >> Shift;
    Whole = WholePart / Divisor;
    Unit = TWide{Divisor} << Shift;
    Rest = (TWide{WholePart % Divisor} << Shift) | (Mantissa & ((uint64_t{1} << Shift) - 1));
  }
  // Distance from the half, doubled: within Unit * 10^(Kept-18) of it the 18 digits decide. The
  // first test keeps the product below 2^128; past it the distance is far enough anyway.
  const bool AboveHalf = 2 * Rest > Unit;
  const TWide Distance = AboveHalf ? 2 * Rest - Unit : Unit - 2 * Rest;
  if (Distance <= (Unit >> 29) && Distance * WholePowerOfTen(18 - Kept) <= Unit)
    return false;

  KeepRounded(Whole + (AboveHalf ? 1 : 0), Kept, Exponent, Rounded);
  return true;
}

// The same digits as RoundFast, from the magnitude scaled to units of the last kept digit in double
// precision, within RoundFast's range of magnitudes and for a scale of 10^-18 to 10^18, at most
// nine digits kept. The scaled value is the exact Magnitude * 10^Power rounded once (the power is
// exact from 10^0 on, and below it one exact power divides), so it differs from the exact one by at
// most 2^-53 of its size, less than 1.2e-7 below 10^9 units; the 18-digit rounding moves it by at
// most 5e-10. The kept digits change with the value only at a half of a unit (across a whole unit, Whole
// with a fraction near 1 rounds up to the next Whole with a fraction near 0), so where the fraction
// lies more than 1e-6 from a half, the digits are those of the exact value, which RoundFast finds
// (its own margin, half of 10^(Kept-18), is far smaller), with the same exponent. The fraction is
// exact: a double less its whole part is. False where the fraction lies too near a half, or out of
// range: RoundFast decides then.
bool RoundQuickest(double Magnitude, int Precision, int Decimals, TDecimal& Rounded) {
  constexpr int MaxQuickDigits = 9;
  constexpr double HalfMargin = 1e-6;
  if (!(Magnitude >= 0x1p-44 && Magnitude < 0x1p52))
    return false;
  const int Exponent = DecimalExponentAbove(Magnitude);
  const int Kept = KeptDigits(Exponent, Precision, Decimals);
  const int Power = Kept - Exponent;
  if (Kept < 0 || Kept > MaxQuickDigits || Power > 18 || Power < -18)
    return false;
  const double Scaled = Power >= 0 ? Magnitude * DoublePowerOfTen(Power) : Magnitude / DoublePowerOfTen(-Power);
  // Below 10^10, so the signed conversion, which needs no test of the sign bit, takes it.
  const auto Whole = static_cast<int64_t>(Scaled);
  const double Fraction = Scaled - static_cast<double>(Whole);
  if (std::fabs(Fraction - 0.5) <= HalfMargin)
    return false;
  KeepRounded(static_cast<uint64_t>(Whole) + (Fraction > 0.5 ? 1 : 0), Kept, Exponent, Rounded);
  return true;
}

// Writes Number as exactly Width digits, zeros in front, at At, two at a time from the last; gives
// the end.
char* WriteDigits(char* At, uint64_t Number, int Width) {
  char* const End = At + Width;
  char* Place = End;
  for (; Place - At >= 2; Number /= 100) {
    Place -= 2;
    std::memcpy(Place, DigitPairs + 2 * (Number % 100), 2);
  }
  if (Place > At)
    *At = static_cast<char>('0' + Number % 10);
  return End;
}

// The quick rounding's digits as characters, for the forms that take them from there.
void SpellDigits(TDecimal& Rounded) { WriteDigits(Rounded.Digits, Rounded.Number, Rounded.Count); }

// The fixed form of the quick rounding's Number, straight from the whole number: the text's room
// filled with zeros, the separator put in, and the digits written two at a time, those before the
// point and those behind it each as a whole number of its own. Gives the same text as the window
// of the spelt digits, without reading back characters just written.
char* WriteFixedNumber(char* At, bool Negative, double Magnitude, const TDecimal& Rounded, int Decimals,
                       char Separator) {
  const uint64_t Number = Rounded.Number;
  const int Exponent = Number == 0 ? 0 : Rounded.Exponent;
  if (Number != 0 && Negative)
    *At++ = '-';
  std::memset(At, '0', MaxFixedLength - 1);
  char* const Point = At + std::max(Exponent, 1);
  if (Decimals > 0)
    *Point = Separator;
  const int Behind = Rounded.Count - Exponent;  // digits behind the point
  if (Number == 0) {
  } else if (Exponent <= 0) {
    WriteDigits(Point + 1 - Exponent, Number, Rounded.Count);
  } else if (Behind <= 0) {
    WriteDigits(At, Number, Rounded.Count);
  } else {
    // Number is the magnitude in units of its last decimal, rounded: its whole part is the
    // magnitude's own, or one more where the decimals carried into it. (A carry to a power of ten
    // has left one digit, before the point.)
    const uint64_t Unit = WholePowerOfTen(Behind);
    uint64_t Whole = static_cast<uint64_t>(Magnitude);
    uint64_t Rest = Number - Whole * Unit;
    if (Rest == Unit) {
      ++Whole;
      Rest = 0;
    }
    WriteDigits(At, Whole, Exponent);
    WriteDigits(Point + 1, Rest, Behind);
  }
  return Decimals > 0 ? Point + 1 + Decimals : Point;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view Field, char Separator) {
  std::size_t At = 0;
  while (At < Field.size() && Field[At] == ' ')
    ++At;
  std::size_t End = Field.size();
  while (End > At && Field[End - 1] == ' ')
    --End;
  const std::string_view Number = Field.substr(At, End - At);

  // Check the whole form first, so that nothing but sign, digits, separator and exponent passes.
  std::size_t Pos = 0;
  const bool Negative = !Number.empty() && Number[0] == '-';
  if (!Number.empty() && (Number[0] == '-' || Number[0] == '+'))
    ++Pos;
  uint64_t Digits = 0;  // the mantissa's digits as one whole number
  const std::size_t IntegerEnd = SkipDigits(Number, Pos, Digits);
  std::size_t MantissaEnd = IntegerEnd;
  std::size_t DigitCount = IntegerEnd - Pos;
  if (MantissaEnd < Number.size() && Number[MantissaEnd] == Separator) {
    MantissaEnd = SkipDigits(Number, MantissaEnd + 1, Digits);
    DigitCount += MantissaEnd - IntegerEnd - 1;
  }
  if (DigitCount == 0)
    return std::nullopt;
  std::size_t NumberEnd = MantissaEnd;
  if (NumberEnd < Number.size() && (Number[NumberEnd] == 'e' || Number[NumberEnd] == 'E')) {
    std::size_t ExponentStart = NumberEnd + 1;
    if (ExponentStart < Number.size() && (Number[ExponentStart] == '-' || Number[ExponentStart] == '+'))
      ++ExponentStart;
    uint64_t ExponentDigits = 0;
    NumberEnd = SkipDigits(Number, ExponentStart, ExponentDigits);
    if (NumberEnd == ExponentStart)
      return std::nullopt;
  }
  if (NumberEnd != Number.size())
    return std::nullopt;

  // Up to 15 digits and no exponent: the digits as a whole number and the power of ten are both
  // exact doubles, so one division gives the correctly rounded value, as from_chars would.
  if (NumberEnd == MantissaEnd && DigitCount <= MaxExactDigits) {
    const std::size_t Decimals = MantissaEnd > IntegerEnd ? MantissaEnd - IntegerEnd - 1 : 0;
    const double Value = static_cast<double>(Digits) / DoublePowerOfTen(static_cast<int>(Decimals));
    return Negative ? -Value : Value;
  }

  // from_chars wants the full stop and no plus sign. Only another separator needs a copy of the
  // text, and a field of a report line fits the stack.
  std::string_view Text = Number.substr(Negative ? 0 : Pos);
  char Stack[64];
  std::string Long;
  if (MantissaEnd > IntegerEnd && Separator != '.') {
    if (Text.size() > sizeof Stack)
      Long.resize(Text.size());
    char* Copy = Long.empty() ? Stack : Long.data();
    Text.copy(Copy, Text.size());
    Copy[IntegerEnd - (Number.size() - Text.size())] = '.';
    Text = std::string_view(Copy, Text.size());
  }
  double Value = 0;
  const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Result.ec == std::errc::result_out_of_range)
    return ConvertOutOfRange(Text);
  if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size())
    return std::nullopt;
  return Value;
}

double ReadNumber(std::string_view Field, char Separator) {
  if (const auto Value = ParseNumber(Field, Separator))
    return *Value;
  throw EConvertError();
}

namespace {

// Writes a name at At; gives its end.
char* WriteName(char* At, std::string_view Name) { return std::copy(Name.begin(), Name.end(), At); }

char* WriteFixedBy(TFixedRoute Route, char* At, double Value, int Precision, int Decimals, char Separator) {
  // Not a number and the infinities have no digits to round: they are named.
  if (std::isnan(Value))
    return WriteName(At, "NAN");
  if (std::isinf(Value))
    return WriteName(At, Value < 0 ? "-INF" : "INF");
  Precision = std::clamp(Precision, 2, MaxDigits);
  Decimals = std::clamp(Decimals, 0, MaxDigits);

  TDecimal Rounded;
  bool Negative = false;
  if (Value != 0) {
    const double Magnitude = std::fabs(Value);
    Negative = Value < 0;
    if (Route != TFixedRoute::Plain &&
        ((Route == TFixedRoute::Quickest && RoundQuickest(Magnitude, Precision, Decimals, Rounded)) ||
         RoundFast(Magnitude, Precision, Decimals, Rounded))) {
      if (Rounded.Number == 0 || Rounded.Exponent <= Precision)
        return WriteFixedNumber(At, Negative, Magnitude, Rounded, Decimals, Separator);
      SpellDigits(Rounded);
    } else {
      RoundExact(Magnitude, Precision, Decimals, Rounded);
    }
  }
  while (Rounded.Count > 0 && Rounded.Digits[Rounded.Count - 1] == '0')
    --Rounded.Count;
  if (Rounded.Count == 0) {
    Rounded.Exponent = 0;
    Negative = false;
  }
  const char* Digits = Rounded.Digits;
  const int DigitCount = Rounded.Count;
  const int Exponent = Rounded.Exponent;

  char* const Limit = At + MaxFixedLength;
  if (Negative)
    *At++ = '-';
  if (Exponent > Precision) {
    *At++ = Digits[0];
    if (DigitCount > 1) {
      *At++ = Separator;
      At = std::copy_n(Digits + 1, std::min(DigitCount - 1, Precision - 1), At);
    }
    *At++ = 'E';
    return std::to_chars(At, Limit, Exponent - 1).ptr;
  }

  // The fixed form's digits are one window of the digits with zeros on both sides: the integer
  // part from the first digit, Exponent of them, then Decimals from there. A kept digit lies at most
  // Decimals places below the point, so the window never starts before the zeros in front. Each
  // part is copied as 18 bytes and the text cut back to its length, which needs no loop.
  char Padded[MaxDigits + sizeof Rounded.Digits + MaxDigits];
  std::memset(Padded, '0', sizeof Padded);
  std::memcpy(Padded + MaxDigits, Digits, sizeof Rounded.Digits);
  const char* Point = Padded + MaxDigits + std::max(Exponent, 0);
  if (Exponent <= 0) {
    *At++ = '0';
  } else {
    std::memcpy(At, Padded + MaxDigits, MaxDigits);
    At += Exponent;
  }
  if (Decimals > 0) {
    *At++ = Separator;
    std::memcpy(At, Point + std::min(Exponent, 0), MaxDigits);
    At += Decimals;
  }
  return At;
}

}  // namespace

char* WriteFixed(char* At, double Value, int Precision, int Decimals, char Separator) {
  return WriteFixedBy(TFixedRoute::Quickest, At, Value, Precision, Decimals, Separator);
}

void AppendFixed(std::string& Out, double Value, int Precision, int Decimals, char Separator) {
  char Text[MaxFixedLength];
  AppendSpan(Out, Text, WriteFixed(Text, Value, Precision, Decimals, Separator));
}

std::string FormatFixedBy(TFixedRoute Route, double Value, int Precision, int Decimals, char Separator) {
  char Text[MaxFixedLength];
  return {Text, WriteFixedBy(Route, Text, Value, Precision, Decimals, Separator)};
}

std::string FormatFixed(double Value, int Precision, int Decimals, char Separator) {
  std::string Text;
  AppendFixed(Text, Value, Precision, Decimals, Separator);
  return Text;
}

bool FixedTextHolds(double Value, double Slack, int Precision, int Decimals) {
  constexpr double MaxMagnitude = 1e15;
  constexpr int MaxHeldDigits = 15;
  // Far above the rounding of the few double operations here (a unit of the last place of Scaled
  // each, two where a power of ten below one takes part), and above the 18-digit rounding, which
  // moves a value by half a unit of its 18th digit.
  constexpr double Rounding = 0x1p-40;
  Precision = std::clamp(Precision, 2, MaxDigits);
  Decimals = std::clamp(Decimals, 0, MaxDigits);
  const double Magnitude = std::fabs(Value);
  if (!(Magnitude < MaxMagnitude) || Precision > MaxHeldDigits || Decimals > MaxHeldDigits)
    return false;

  // The text is the magnitude rounded, half away from zero, to the grid of the last kept digit, so
  // it holds inside the cell of that grid around the digits kept; in units of the grid the
  // magnitude is Scaled, the digits kept Whole. Below 10^-Decimals the grid is 10^-Decimals and
  // the cell of 0 reaches across zero (a zero has no sign in the text).
  const int Exponent = Magnitude < DoublePowerOfTen(-Decimals) ? -Decimals : DecimalExponentAbove(Magnitude);
  const int Kept = KeptDigits(Exponent, Precision, Decimals);
  const double Grids = DoublePowerOfTen(Kept > 0 ? Kept - Exponent : Decimals);  // grid steps a unit
  const double Scaled = Magnitude * Grids;
  const auto Whole = static_cast<double>(static_cast<int64_t>(Scaled + 0.5));
  const double Above = Whole + 0.5 - Scaled;
  // Below the power of ten that starts its decade the grid may be ten times finer (fewer integer
  // digits leave room for one more decimal), so the cell of that power reaches only a twentieth of
  // a step below it. A decimal exponent one off beside a power of ten gives that same cell.
  const double Below = Scaled - Whole + (Kept > 0 && Whole == DoublePowerOfTen(Kept - 1) ? 0.05 : 0.5);
  return Slack * Grids * (1 + Rounding) < std::min(Above, Below) - Rounding * std::max(Scaled, 1.0);
}

void AppendInteger(std::string& Out, int64_t Value) {
  char Digits[24];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  AppendSpan(Out, Digits, Result.ptr);
}
