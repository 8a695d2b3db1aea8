// The user's warning levels for the separation factor, the bands they cut it into, and the way an SF
// and the other figures are printed, so that a printed SF never reads as safer than it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One to three levels, strictly ascending, each above 0, and the names the user gave them (none:
// Kestovar's own, LevelName).
struct TSfLevels {
  std::vector<double> Values{1.0, 1.5};
  std::vector<std::string> Names{};
};

// The name of level Index: the one given, else "stop" for the first, "caution" for the last of two
// or more, "deep caution" for the middle of three.
std::string LevelName(const TSfLevels& Levels, std::size_t Index);

// Below the first level; from the first to below the second when there are three levels (a darker
// amber); from the first (or second) to below the last; from the last up; no SF at all.
enum class TBand { Stop, DeepCaution, Caution, Clear, NoErrorModel };

// The band's name as the table prints it: "stop", "caution", "clear", "no error model".
const char* BandName(TBand Band);

// The band of Sf under Levels; NoErrorModel when there is no SF.
TBand BandOf(std::optional<double> Sf, const TSfLevels& Levels);

// The levels in Text ("1.0,1.5"), or why they are not levels.
struct TParsedLevels {
  std::optional<TSfLevels> Levels;
  std::string Error;
};
TParsedLevels ParseSfLevels(const std::string& Text);

// A finite number written in plain decimals with a full stop, whatever the locale ("1748", "-0.5",
// "1750.25"); nothing for any other text, an exponent, a comma or a blank included.
std::optional<double> ParseDecimal(std::string_view Text);

// Value in its shortest decimals, as a user would write it: "30", "1.25", "2000.5".
std::string ShortestDecimal(double Value);

// Value to two decimals, rounded half up on its exact value: "1748.00".
std::string FormatHundredths(double Value);

// Sf as FormatHundredths prints it, except that an SF below a level never prints as that level or
// above: 1.4996 with a level at 1.5 prints "1.49".
std::string FormatSf(double Sf, const TSfLevels& Levels);
