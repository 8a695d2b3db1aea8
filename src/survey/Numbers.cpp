// The number rule, and the fixed-point and integer forms.
#include "survey/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "survey/Errors.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view Text, std::size_t At) {
  while (At < Text.size() && IsDigit(Text[At]))
    ++At;
  return At;
}

// Beyond the double range from_chars gives no value; the C library's conversion tells an
// underflow (a correctly rounded tiny value or zero) from an overflow (no number we can hold).
double ConvertOutOfRange(const std::string& Text) {
  static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const double Value = strtod_l(Text.c_str(), nullptr, CLocale);
  if (std::isinf(Value))
    throw EConvertError();
  return Value;
}

}  // namespace

double ReadNumber(std::string_view Field, char Separator) {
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
  const std::size_t IntegerEnd = SkipDigits(Number, Pos);
  std::size_t MantissaEnd = IntegerEnd;
  std::size_t DigitCount = IntegerEnd - Pos;
  if (MantissaEnd < Number.size() && Number[MantissaEnd] == Separator) {
    MantissaEnd = SkipDigits(Number, MantissaEnd + 1);
    DigitCount += MantissaEnd - IntegerEnd - 1;
  }
  if (DigitCount == 0)
    throw EConvertError();
  std::size_t NumberEnd = MantissaEnd;
  if (NumberEnd < Number.size() && (Number[NumberEnd] == 'e' || Number[NumberEnd] == 'E')) {
    std::size_t ExponentStart = NumberEnd + 1;
    if (ExponentStart < Number.size() && (Number[ExponentStart] == '-' || Number[ExponentStart] == '+'))
      ++ExponentStart;
    NumberEnd = SkipDigits(Number, ExponentStart);
    if (NumberEnd == ExponentStart)
      throw EConvertError();
  }
  if (NumberEnd != Number.size())
    throw EConvertError();

  // from_chars wants the full stop and no plus sign.
  std::string Text;
  Text.reserve(Number.size() + 1);
  if (Negative)
    Text += '-';
  for (std::size_t i = Pos; i < Number.size(); ++i)
    Text += (i == IntegerEnd && Number[i] == Separator) ? '.' : Number[i];
  double Value = 0;
  const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Result.ec == std::errc::result_out_of_range)
    return ConvertOutOfRange(Text);
  if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size())
    throw EConvertError();
  return Value;
}

void AppendFixed(std::string& Out, double Value, int Precision, int Decimals, char Separator) {
  constexpr int MaxDigits = 18;
  // Not a number and the infinities have no digits to round: they are named.
  if (std::isnan(Value)) {
    Out += "NAN";
    return;
  }
  if (std::isinf(Value)) {
    Out += Value < 0 ? "-INF" : "INF";
    return;
  }
  Precision = std::clamp(Precision, 2, MaxDigits);
  Decimals = std::clamp(Decimals, 0, MaxDigits);

  // The stored double's first 18 significant digits (0.d1d2... times 10^Exponent), ties to even.
  char Digits[MaxDigits + 1] = {};
  int DigitCount = 0;
  int Exponent = 0;
  bool Negative = false;
  if (Value != 0) {
    char Scientific[40];
    const auto Result = std::to_chars(Scientific, Scientific + sizeof Scientific, std::fabs(Value),
                                      std::chars_format::scientific, MaxDigits - 1);
    const char* Mark = std::find(Scientific, Result.ptr, 'e');
    Digits[DigitCount++] = Scientific[0];
    for (const char* p = Scientific + 2; p < Mark; ++p)
      Digits[DigitCount++] = *p;
    int PowerOfTen = 0;
    std::from_chars(Mark + (Mark[1] == '+' ? 2 : 1), Result.ptr, PowerOfTen);
    Exponent = PowerOfTen + 1;
    Negative = Value < 0;
  }

  // Keep K digits, rounding half away from zero; a carry out of the first digit gives "1".
  const int Kept = std::min(Exponent + Decimals, Precision);
  if (DigitCount > 0) {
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
    while (DigitCount > 0 && Digits[DigitCount - 1] == '0')
      --DigitCount;
  }
  if (DigitCount == 0) {
    Exponent = 0;
    Negative = false;
  }

  if (Negative)
    Out += '-';
  if (Exponent > Precision) {
    Out += Digits[0];
    if (DigitCount > 1) {
      Out += Separator;
      Out.append(Digits + 1, static_cast<std::size_t>(std::min(DigitCount - 1, Precision - 1)));
    }
    Out += 'E';
    AppendInteger(Out, Exponent - 1);
    return;
  }

  int Next = 0;  // next digit of the string to write
  if (Exponent <= 0) {
    Out += '0';
  } else {
    for (; Next < Exponent; ++Next)
      Out += Next < DigitCount ? Digits[Next] : '0';
  }
  if (Decimals > 0) {
    Out += Separator;
    int Written = 0;
    for (; Written < std::min(-Exponent, Decimals); ++Written)
      Out += '0';
    for (; Written < Decimals; ++Written, ++Next)
      Out += Next < DigitCount ? Digits[Next] : '0';
  }
}

std::string FormatFixed(double Value, int Precision, int Decimals, char Separator) {
  std::string Text;
  AppendFixed(Text, Value, Precision, Decimals, Separator);
  return Text;
}

void AppendInteger(std::string& Out, int64_t Value) {
  char Digits[24];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  Out.append(Digits, Result.ptr);
}
