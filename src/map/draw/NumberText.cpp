// Powers of ten as the parser reads them.
#include "map/draw/NumberText.h"

#include <charconv>
#include <string>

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
