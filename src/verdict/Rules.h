// The operator's anti-collision rules: the levels with their names, minimum centre-to-centre
// distances over the whole report or over depth ranges, and stricter rules for the wells whose
// names a glob matches; what they make of each well, and how the tables and title blocks name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "verdict/Scan.h"
#include "verdict/WellRules.h"

// The rules for the wells whose short names Glob matches: their own levels (as many as the rules'
// levels, named alike) or distances, or both.
struct TWellRule {
  std::string Glob;
  std::optional<std::vector<double>> Levels;
  std::vector<TDistanceRule> Distances;
};

struct TRules {
  // As the file names them; empty for Kestovar's defaults.
  std::string Name;
  // The file they come from, without its folder, and as the user named it; empty for Kestovar's
  // defaults.
  std::string File;
  std::string Path;
  // The unit of the file's lengths ("ft", "m"); empty where it has none (Kestovar's defaults).
  std::string Unit;
  TSfLevels Levels;
  std::vector<TDistanceRule> Distances;
  std::vector<TWellRule> Wells;
  // Whether --sf-levels set the levels of every well, the wells' own included.
  bool LevelsFromOption = false;
};

// Rules with Levels, as --sf-levels gives them, for every well; the distances stay.
TRules WithLevels(TRules Rules, const TSfLevels& Levels);

// Whether Glob matches the whole of Name: "*" any run of characters, "?" one, "[...]" one of a set
// ("[!...]" none of it, "a-z" a range); any other character itself.
bool GlobMatches(std::string_view Glob, std::string_view Name);
// Why Glob does not parse (an unclosed "[", an empty set), or nothing.
std::optional<std::string> GlobFault(std::string_view Glob);

// The rules of each well of Scan, in its order: Rules' levels, each level raised to the highest
// that a matching well rule gives it, and every distance rule that reaches the well. Where two
// rules apply to one station, the stricter wins.
std::vector<TWellRules> RulesForWells(const TRules& Rules, const TScan& Scan);

// How a station stands under a well's rules: its band, and whether a distance rule, not its SF, put
// it in the stop band.
struct TJudged {
  TBand Band = TBand::NoErrorModel;
  bool ByDistance = false;
};
TJudged Judge(const TWellRules& Rules, double Depth, double Distance, std::optional<double> Sf);
// How a readout or a label tells that a distance rule, not the SF, put a station in the stop band.
inline constexpr std::string_view StopByDistance = "stop: distance";

// The band as the tables print it: its name, "stop (distance)" where a distance rule put it there.
std::string JudgedText(const TJudged& Judged);
// The band's reason for a CSV column: "distance", "sf", or empty for no error model.
std::string JudgedReason(const TJudged& Judged);

// "Rules: ACME 2026 (acme.toml: stop < 1.00, caution < 1.50, distance < 30 ft above 2000 ft;
// ALPHA-*: stop < 1.20)" or "Rules: Kestovar's defaults"; levels given by --sf-levels say so.
std::string RulesLine(const TRules& Rules);
// The same without "Rules: ", as a title block's row tells it.
std::string RulesText(const TRules& Rules);
// The distance rules as the bands' legend lists them, a well rule's behind its glob
// ("ALPHA-*: distance < 50 ft").
std::vector<std::string> DistanceRows(const TRules& Rules);
// What the CSV's rules column holds: the rules' name, or "Kestovar's defaults".
std::string RulesName(const TRules& Rules);

// The rules Verdict is judged by: its own, or Kestovar's defaults at its levels (levels other
// than the defaults' taken as given by --sf-levels).
TRules RulesOf(const TVerdict& Verdict);

// A well's band in the closest-approach table: its smallest SF's, or stop by distance where a
// station's distance is under a distance rule and the SF alone does not make it stop.
TJudged WellJudged(const TWellRules& Rules, const TScanWell& Well, const TClosest& Closest);

// One distance rule as the rules' line tells it: "distance < 30 ft above 2000 ft".
std::string DistanceText(const TDistanceRule& Rule, const std::string& Unit);
