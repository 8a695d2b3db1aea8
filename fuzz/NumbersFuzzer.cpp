// Fuzzes the number rule and the fixed-point number form. The input gives a separator, a double's
// bits, a precision and a decimals count, and the rest of it is a report field.
//
// Form: any finite double at any precision and decimals gives a text of the form's grammar, the
// same by each of its routes, the others are named (NAN, INF, -INF); a finite value reads back by the number rule within the
// rounding that the precision and decimals allow. Rule: a field gives a finite double or
// EConvertError and nothing else; swapping the two separators in field and rule, or padding the
// field with blanks, changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "survey/Errors.h"
#include "survey/Numbers.h"

namespace {

constexpr int MaxDigits = 18;

[[noreturn]] void Fail(const char* What, std::string_view Text) {
  std::fprintf(stderr, "%s: [%.*s]\n", What, static_cast<int>(Text.size()), Text.data());
  std::abort();
}

void Check(bool Holds, const char* What, std::string_view Text) {
  if (!Holds)
    Fail(What, Text);
}

std::optional<double> TryReadNumber(std::string_view Field, char Separator) {
  try {
    return ReadNumber(Field, Separator);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

bool SameBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view Text, std::size_t At) {
  while (At < Text.size() && IsDigit(Text[At]))
    ++At;
  return At;
}

// The fixed form: an optional minus, "0" or digits not starting with 0, then the separator and
// exactly Decimals digits when Decimals is above 0. The exponent form: an optional minus, one
// digit, optionally the separator and digits, "E", an optional minus and digits.
bool HasFormGrammar(std::string_view Text, int Decimals, char Separator) {
  std::size_t At = !Text.empty() && Text[0] == '-' ? 1 : 0;
  const std::size_t IntegerStart = At;
  At = SkipDigits(Text, At);
  const std::size_t IntegerDigits = At - IntegerStart;
  if (IntegerDigits == 0)
    return false;
  const auto Exponent = Text.find('E');
  if (Exponent != std::string_view::npos) {
    if (IntegerDigits != 1 || Text[IntegerStart] == '0')
      return false;
    if (At < Exponent) {
      if (Text[At] != Separator || SkipDigits(Text, At + 1) != Exponent || Exponent == At + 1)
        return false;
    }
    std::size_t Power = Exponent + 1;
    if (Power < Text.size() && Text[Power] == '-')
      ++Power;
    return Power < Text.size() && SkipDigits(Text, Power) == Text.size();
  }
  if (IntegerDigits > 1 && Text[IntegerStart] == '0')
    return false;
  if (Decimals == 0)
    return At == Text.size();
  return At < Text.size() && Text[At] == Separator && Text.size() - At - 1 == static_cast<std::size_t>(Decimals) &&
         SkipDigits(Text, At + 1) == Text.size();
}

void CheckFixedForm(double Value, int Precision, int Decimals, char Separator) {
  const std::string Text = FormatFixed(Value, Precision, Decimals, Separator);
  if (std::isnan(Value)) {
    Check(Text == "NAN", "not a number is not named", Text);
    return;
  }
  if (std::isinf(Value)) {
    Check(Text == (Value < 0 ? "-INF" : "INF"), "an infinity is not named", Text);
    return;
  }
  for (const TFixedRoute Route : {TFixedRoute::WholeNumbers, TFixedRoute::Plain})
    Check(FormatFixedBy(Route, Value, Precision, Decimals, Separator) == Text, "the routes to the form disagree", Text);
  const int P = std::clamp(Precision, 2, MaxDigits);
  const int D = std::clamp(Decimals, 0, MaxDigits);
  Check(HasFormGrammar(Text, D, Separator), "number form outside its grammar", Text);

  const std::optional<double> Back = TryReadNumber(Text, Separator);
  // Only a value that rounds up past the largest double cannot be read back.
  if (!Back) {
    Check(std::fabs(Value) > 1e308, "number form does not read back", Text);
    return;
  }
  Check(!(std::signbit(*Back) && *Back == 0), "number form keeps the sign of a zero", Text);
  // Half a unit of the last decimal, or of the last significant digit kept, plus the 18-digit
  // rounding and the read's own.
  const double Magnitude = std::fabs(Value);
  const double Tolerance =
      0.5 * std::pow(10.0, -D) + Magnitude * (0.5 * std::pow(10.0, 1 - P) + 0.5e-17 + 2 * DBL_EPSILON);
  Check(std::fabs(*Back - Value) <= Tolerance, "number form reads back too far off", Text);
}

std::string SwapSeparators(std::string_view Field) {
  std::string Swapped(Field);
  for (char& c : Swapped)
    c = c == '.' ? ',' : c == ',' ? '.' : c;
  return Swapped;
}

void CheckNumberRule(std::string_view Field, char Separator) {
  const std::optional<double> Value = TryReadNumber(Field, Separator);
  const std::optional<double> Swapped = TryReadNumber(SwapSeparators(Field), Separator == '.' ? ',' : '.');
  const std::optional<double> Padded = TryReadNumber("  " + std::string(Field) + " ", Separator);
  Check(Value.has_value() == Swapped.has_value() && (!Value || SameBits(*Value, *Swapped)),
        "the other separator reads differently", Field);
  Check(Value.has_value() == Padded.has_value() && (!Value || SameBits(*Value, *Padded)),
        "blanks around the field read differently", Field);
  if (!Value)
    return;
  Check(std::isfinite(*Value), "number rule gives no finite number", Field);
  CheckFixedForm(*Value, MaxDigits, MaxDigits, Separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  FuzzedDataProvider Input(Data, Size);
  const char Separator = Input.ConsumeBool() ? ',' : '.';
  double Value = 0;
  const std::vector<uint8_t> Bits = Input.ConsumeBytes<uint8_t>(sizeof Value);
  if (!Bits.empty())
    std::memcpy(&Value, Bits.data(), Bits.size());
  const int Precision = Input.ConsumeIntegral<int8_t>();
  const int Decimals = Input.ConsumeIntegral<int8_t>();
  const std::string Field = Input.ConsumeRemainingBytesAsString();

  CheckFixedForm(Value, Precision, Decimals, Separator);
  CheckFixedForm(Value, MaxDigits, MaxDigits, Separator);
  CheckNumberRule(Field, Separator);
  return 0;
}
