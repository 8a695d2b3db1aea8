// Numbers read from report fields and written into the output files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number rule: blanks around, an optional sign, digits holding at most one Separator, an optional
// exponent (E or e, optional sign, digits). Gives the correctly rounded double. Raises
// EConvertError for an empty field, blanks only, anything else, or a value beyond the double range.
double ReadNumber(std::string_view Field, char Separator);
// The number rule without the error: nothing where ReadNumber raises it.
std::optional<double> ParseNumber(std::string_view Field, char Separator);

// Fixed-point number form: Value with at most Precision significant digits and exactly Decimals
// decimals ("1235.00" for 1234.5678, 4, 2), or the exponent form when the rounded value has more
// than Precision integer digits ("1.235E4" for 12345.6, 4, 2); "NAN", "INF" or "-INF" for a value
// that is no finite number. Appends to Out.
void AppendFixed(std::string& Out, double Value, int Precision, int Decimals, char Separator);
// The longest text of the fixed-point form: 18 integer digits and 18 decimals, sign and separator.
inline constexpr int MaxFixedLength = 38;
// The same text written at At, which must have room for MaxFixedLength characters; gives its end.
// Writes into a line being built with no call per number.
char* WriteFixed(char* At, double Value, int Precision, int Decimals, char Separator);
std::string FormatFixed(double Value, int Precision, int Decimals, char Separator);
// The routes to that text, quickest first. Each takes the next where it cannot be sure of the
// digits, and all must give the plain route's bytes; the writers take the quickest.
enum class TFixedRoute {
  // The value scaled to its last kept digit in double precision, where the scaled value's fraction
  // lies well away from a half.
  Quickest,
  // The double's exact binary value in 128-bit whole numbers, where its 18 digits cannot round
  // otherwise.
  WholeNumbers,
  // The stored double's 18 digits from to_chars, then the kept digits.
  Plain,
};
// The same text by Route.
std::string FormatFixedBy(TFixedRoute Route, double Value, int Precision, int Decimals, char Separator);

// Whether every value within Slack of Value (Slack or less away, either way) gives Value's
// fixed-point text at Precision and Decimals. May say false where they would: it does for a value
// that is no finite number, of magnitude 10^15 or more, or with more than 15 digits. Tells whether
// a value known only to lie near Value has Value's text.
bool FixedTextHolds(double Value, double Slack, int Precision, int Decimals);

// Integer form: decimal digits, "-" in front of a negative value. Appends to Out.
void AppendInteger(std::string& Out, int64_t Value);
