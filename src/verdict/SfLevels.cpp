// Levels, bands and two-decimal figures.
#include "verdict/SfLevels.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <algorithm>

namespace {

// Beyond this every double is a whole number, and its hundredths no longer fit an int64.
constexpr double HundredthsLimit = 9e16;

// A magnitude below HundredthsLimit cut to whole hundredths, and what the cut left: nothing, less
// than half a hundredth, exactly half, or more. Read from the exact decimal expansion, so that
// 1.005 (stored a little below) does not round up.
struct THundredths {
  int64_t Whole;
  int Rest;  // 0 none, 1 below half, 2 half, 3 above half
};

// Digits: a magnitude in plain decimals, with a point.
THundredths HundredthsOfDigits(std::string_view Digits) {
  const std::size_t Point = Digits.find('.');
  int64_t Whole = 0;
  for (std::size_t i = 0; i < Point; ++i)
    Whole = Whole * 10 + (Digits[i] - '0');
  Whole = Whole * 100 + (Digits[Point + 1] - '0') * 10 + (Digits[Point + 2] - '0');
  const std::string_view Rest = Digits.substr(Point + 3);
  const bool RestZero = Rest.find_first_not_of('0') == std::string_view::npos;
  int Kind = 0;
  if (!RestZero) {
    if (Rest[0] < '5')
      Kind = 1;
    else if (Rest[0] > '5' || Rest.substr(1).find_first_not_of('0') != std::string_view::npos)
      Kind = 3;
    else
      Kind = 2;
  }
  return {Whole, Kind};
}

// The exact value: a double below the limit has at most 1074 fractional digits, but beyond the
// 60th none can make the rest exactly half unless all the earlier ones are zero.
THundredths HundredthsOf(double Magnitude) {
  char Buffer[128];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude, std::chars_format::fixed, 60);
  return HundredthsOfDigits(std::string_view(Buffer, static_cast<std::size_t>(Result.ptr - Buffer)));
}

// A level as the user wrote it: its shortest decimals, so that 5.11 is 5.11, not the double a
// little above it.
THundredths LevelHundredthsOf(double Level) {
  std::string Digits = ShortestDecimal(Level);
  if (Digits.find('.') == std::string::npos)
    Digits += '.';
  return HundredthsOfDigits(Digits + "000");
}

std::string HundredthsText(bool Negative, int64_t Hundredths) {
  std::string Text = std::to_string(Hundredths / 100);
  const int64_t Cents = Hundredths % 100;
  Text += '.';
  Text += static_cast<char>('0' + Cents / 10);
  Text += static_cast<char>('0' + Cents % 10);
  return Negative && Hundredths != 0 ? "-" + Text : Text;
}

// The text of a value that has no room for hundredths or is no number at all.
std::string PlainText(double Value) {
  char Buffer[400];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, 2);
  return std::string(Buffer, Result.ptr);
}

int64_t RoundedHalfUp(const THundredths& H) { return H.Whole + (H.Rest >= 2 ? 1 : 0); }

}  // namespace

const char* BandName(TBand Band) {
  switch (Band) {
  case TBand::Stop: return "stop";
  case TBand::DeepCaution:
  case TBand::Caution: return "caution";
  case TBand::Clear: return "clear";
  case TBand::NoErrorModel: break;
  }
  return "no error model";
}

std::string LevelName(const TSfLevels& Levels, std::size_t Index) {
  if (Index < Levels.Names.size())
    return Levels.Names[Index];
  if (Index == 0)
    return "stop";
  return Index + 1 == Levels.Values.size() ? "caution" : "deep caution";
}

TBand BandOf(std::optional<double> Sf, const TSfLevels& Levels) {
  if (!Sf)
    return TBand::NoErrorModel;
  const std::vector<double>& L = Levels.Values;
  if (*Sf < L.front())
    return TBand::Stop;
  if (*Sf >= L.back())
    return TBand::Clear;
  return L.size() == 3 && *Sf < L[1] ? TBand::DeepCaution : TBand::Caution;
}

TParsedLevels ParseSfLevels(const std::string& Text) {
  const std::string Why = "expected one to three numbers above 0 in ascending order, such as 1.0,1.5: \"" + Text + "\"";
  TSfLevels Levels;
  Levels.Values.clear();
  std::size_t Start = 0;
  while (true) {
    const std::size_t Comma = std::min(Text.find(',', Start), Text.size());
    const std::optional<double> Value = ParseDecimal(std::string_view(Text.data() + Start, Comma - Start));
    if (!Value || *Value <= 0 || (!Levels.Values.empty() && *Value <= Levels.Values.back()) ||
        Levels.Values.size() == 3)
      return {std::nullopt, Why};
    Levels.Values.push_back(*Value);
    if (Comma == Text.size())
      return {Levels, ""};
    Start = Comma + 1;
  }
}

std::optional<double> ParseDecimal(std::string_view Text) {
  double Value = 0;
  const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed);
  if (Text.empty() || Result.ec != std::errc() || Result.ptr != Text.data() + Text.size() || !std::isfinite(Value))
    return std::nullopt;
  return Value;
}

std::string ShortestDecimal(double Value) {
  char Buffer[400];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed);
  return std::string(Buffer, Result.ptr);
}

std::string FormatHundredths(double Value) {
  const double Magnitude = std::fabs(Value);
  if (!(Magnitude < HundredthsLimit))
    return PlainText(Value);
  return HundredthsText(std::signbit(Value), RoundedHalfUp(HundredthsOf(Magnitude)));
}

std::string FormatSf(double Sf, const TSfLevels& Levels) {
  if (!(Sf >= 0 && Sf < HundredthsLimit))
    return FormatHundredths(Sf);
  int64_t Printed = RoundedHalfUp(HundredthsOf(Sf));
  // The first level above Sf is the one its rounding could reach; the ones above it lie further.
  for (const double Level : Levels.Values) {
    if (Sf >= Level)
      continue;
    if (Level < HundredthsLimit) {
      const THundredths L = LevelHundredthsOf(Level);
      const int64_t LevelCeiling = L.Whole + (L.Rest > 0 ? 1 : 0);
      if (Printed >= LevelCeiling)
        Printed = LevelCeiling - 1;
    }
    break;
  }
  return HundredthsText(false, Printed);
}
