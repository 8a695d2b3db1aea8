// Decimal texts by std::to_chars, which the C++ library gives the same on every system.
#include "paint/DecimalText.h"

#include <algorithm>
#include <charconv>

namespace {

// The longest plain form of a double has under 330 digits before its point; no drawing asks for
// more decimals than this.
constexpr int LongestWhole = 330;
constexpr int MostDecimals = 40;

// A zero is written without its sign.
double Unsigned0(double Value) { return Value == 0 ? 0.0 : Value; }

// Value at Decimals decimals into Text, which holds FixedRoom characters; gives its end. Written in
// place: drawings write millions of coordinates.
constexpr std::size_t FixedRoom = LongestWhole + MostDecimals + 2;
char* WriteFixed(char* Text, double Value, int Decimals) {
  return std::to_chars(Text, Text + FixedRoom, Unsigned0(Value), std::chars_format::fixed,
                       std::clamp(Decimals, 0, MostDecimals))
      .ptr;
}

}  // namespace

std::string FixedText(double Value, int Decimals) {
  char Text[FixedRoom];
  return std::string(Text, WriteFixed(Text, Value, Decimals));
}

std::string StepText(double Value, double Step) {
  // A step of 0.1 is a shade below or above a tenth: it needs one decimal all the same.
  return FixedText(Value, std::max(0, -FloorDecimalExponent(Step * (1 + 1e-9))));
}

void AppendRounded(std::string& Out, double Value, int Decimals) {
  char Text[FixedRoom];
  char* End = WriteFixed(Text, Value, Decimals);
  if (std::find(Text, End, '.') != End) {
    while (End[-1] == '0')
      --End;
    if (End[-1] == '.')
      --End;
  }
  // A small negative value rounded to nothing is a zero, with no sign.
  const bool NegativeZero = End - Text == 2 && Text[0] == '-' && Text[1] == '0';
  Out.append(NegativeZero ? Text + 1 : Text, End);
}

std::string ShortestText(double Value) {
  char Text[LongestWhole + 30];
  const auto Result = std::to_chars(Text, Text + sizeof Text, Unsigned0(Value), std::chars_format::fixed);
  return std::string(Text, Result.ptr);
}

int FloorDecimalExponent(double Value) {
  // Bounded by the doubles' range, whatever Value is.
  int Power = 0;
  while (Power < 308 && Value >= PowerOfTen(Power + 1))
    ++Power;
  while (Power > -324 && Value < PowerOfTen(Power))
    --Power;
  return Power;
}

double PowerOfTen(int Power) {
  // Read as a number is read: correctly rounded by the standard library's own parser, which every
  // system's build of it shares, where repeated products would round at each step.
  const std::string Text = "1e" + std::to_string(Power);
  double Result = 0;
  std::from_chars(Text.data(), Text.data() + Text.size(), Result);
  return Result;
}
