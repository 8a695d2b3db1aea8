// Shortest round-trip decimal form of a double.
#include "paint/ShortestNumber.h"

#include <charconv>

void AppendShortest(std::string& Out, double Value) {
  // The longest plain form of a double is under 330 characters.
  char Text[400];
  const auto Result = std::to_chars(Text, Text + sizeof Text, Value == 0 ? 0.0 : Value, std::chars_format::fixed);
  Out.append(Text, Result.ptr);
}
