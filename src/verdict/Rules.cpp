// The rules applied to wells and told in a line.
#include "verdict/Rules.h"

#include <algorithm>

namespace {

// Where the set that opens at Glob[At] ("[") closes, or npos when it does not.
std::size_t SetEnd(std::string_view Glob, std::size_t At) {
  std::size_t i = At + 1;
  if (i < Glob.size() && Glob[i] == '!')
    ++i;
  // A "]" first in the set is one of its characters.
  if (i < Glob.size() && Glob[i] == ']')
    ++i;
  return Glob.find(']', i);
}

bool InSet(std::string_view Set, char C) {
  bool Negated = !Set.empty() && Set.front() == '!';
  if (Negated)
    Set.remove_prefix(1);
  bool Found = false;
  for (std::size_t i = 0; i < Set.size(); ++i) {
    if (i + 2 < Set.size() && Set[i + 1] == '-') {
      Found = Found || (Set[i] <= C && C <= Set[i + 2]);
      i += 2;
    } else {
      Found = Found || Set[i] == C;
    }
  }
  return Found != Negated;
}

std::string LevelsText(const TSfLevels& Levels) {
  std::string Text;
  for (std::size_t k = 0; k < Levels.Values.size(); ++k)
    Text += (k ? ", " : "") + LevelName(Levels, k) + " < " + FormatHundredths(Levels.Values[k]);
  return Text;
}

}  // namespace

TRules WithLevels(TRules Rules, const TSfLevels& Levels) {
  Rules.Levels = Levels;
  for (TWellRule& Well : Rules.Wells)
    Well.Levels.reset();
  Rules.LevelsFromOption = true;
  return Rules;
}

bool GlobMatches(std::string_view Glob, std::string_view Name) {
  if (Glob.empty())
    return Name.empty();
  if (Glob.front() == '*') {
    for (std::size_t Skip = 0; Skip <= Name.size(); ++Skip)
      if (GlobMatches(Glob.substr(1), Name.substr(Skip)))
        return true;
    return false;
  }
  if (Name.empty())
    return false;
  if (Glob.front() == '[') {
    const std::size_t End = SetEnd(Glob, 0);
    return InSet(Glob.substr(1, End - 1), Name.front()) && GlobMatches(Glob.substr(End + 1), Name.substr(1));
  }
  return (Glob.front() == '?' || Glob.front() == Name.front()) && GlobMatches(Glob.substr(1), Name.substr(1));
}

std::optional<std::string> GlobFault(std::string_view Glob) {
  for (std::size_t i = 0; i < Glob.size(); ++i) {
    if (Glob[i] != '[')
      continue;
    const std::size_t End = SetEnd(Glob, i);
    if (End == std::string_view::npos)
      return "the \"[\" at character " + std::to_string(i + 1) + " is not closed by a \"]\"";
    i = End;
  }
  return std::nullopt;
}

std::vector<TWellRules> RulesForWells(const TRules& Rules, const TScan& Scan) {
  std::vector<TWellRules> Wells;
  Wells.reserve(Scan.Wells.size());
  for (const TScanWell& Well : Scan.Wells) {
    TWellRules& Ruled = Wells.emplace_back(TWellRules{Rules.Levels, Rules.Distances});
    for (const TWellRule& Rule : Rules.Wells) {
      if (!GlobMatches(Rule.Glob, Well.Names.Short))
        continue;
      if (Rule.Levels && !Rules.LevelsFromOption)
        for (std::size_t k = 0; k < Ruled.Levels.Values.size() && k < Rule.Levels->size(); ++k)
          Ruled.Levels.Values[k] = std::max(Ruled.Levels.Values[k], (*Rule.Levels)[k]);
      Ruled.Distances.insert(Ruled.Distances.end(), Rule.Distances.begin(), Rule.Distances.end());
    }
    // Raised one by one, levels could meet: each stays above the one below it.
    std::vector<double>& Values = Ruled.Levels.Values;
    for (std::size_t k = 1; k < Values.size(); ++k)
      Values[k] = std::max(Values[k], Values[k - 1]);
  }
  return Wells;
}

TJudged Judge(const TWellRules& Rules, double Depth, double Distance, std::optional<double> Sf) {
  const TBand Band = BandOf(Sf, Rules.Levels);
  if (Band != TBand::Stop && UnderDistance(Rules.Distances, Depth, Distance))
    return {TBand::Stop, true};
  return {Band, false};
}

TJudged WellJudged(const TWellRules& Rules, const TScanWell& Well, const TClosest& Closest) {
  const TJudged BySf{BandOf(Closest.Sf ? std::optional(Closest.Sf->Value) : std::nullopt, Rules.Levels), false};
  if (BySf.Band == TBand::Stop)
    return BySf;
  for (const TScanStation& S : Well.Stations)
    if (UnderDistance(Rules.Distances, S.RefDepth, S.Distance))
      return {TBand::Stop, true};
  return BySf;
}

std::string JudgedText(const TJudged& Judged) {
  return Judged.ByDistance ? "stop (distance)" : BandName(Judged.Band);
}

std::string JudgedReason(const TJudged& Judged) {
  if (Judged.ByDistance)
    return "distance";
  return Judged.Band == TBand::NoErrorModel ? "" : "sf";
}

std::string DistanceText(const TDistanceRule& Rule, const std::string& Unit) {
  const std::string In = Unit.empty() ? "" : " " + Unit;
  std::string Text = "distance < " + ShortestDecimal(Rule.Below) + In;
  if (Rule.From && Rule.To)
    return Text + " from " + ShortestDecimal(*Rule.From) + " to " + ShortestDecimal(*Rule.To) + In;
  if (Rule.From)
    return Text + " below " + ShortestDecimal(*Rule.From) + In;
  if (Rule.To)
    return Text + " above " + ShortestDecimal(*Rule.To) + In;
  return Text;
}

std::vector<std::string> DistanceRows(const TRules& Rules) {
  std::vector<std::string> Rows;
  for (const TDistanceRule& Distance : Rules.Distances)
    Rows.push_back(DistanceText(Distance, Rules.Unit));
  for (const TWellRule& Well : Rules.Wells)
    for (const TDistanceRule& Distance : Well.Distances)
      Rows.push_back(Well.Glob + ": " + DistanceText(Distance, Rules.Unit));
  return Rows;
}

std::string RulesLine(const TRules& Rules) { return "Rules: " + RulesText(Rules); }

std::string RulesText(const TRules& Rules) {
  std::string Parts = LevelsText(Rules.Levels);
  for (const TDistanceRule& Distance : Rules.Distances)
    Parts += ", " + DistanceText(Distance, Rules.Unit);
  for (const TWellRule& Well : Rules.Wells) {
    std::string Own;
    if (Well.Levels && !Rules.LevelsFromOption)
      Own = LevelsText(TSfLevels{*Well.Levels, Rules.Levels.Names});
    for (const TDistanceRule& Distance : Well.Distances)
      Own += (Own.empty() ? "" : ", ") + DistanceText(Distance, Rules.Unit);
    if (!Own.empty())
      Parts += "; " + Well.Glob + ": " + Own;
  }
  const std::string Option = Rules.LevelsFromOption ? "levels from --sf-levels: " : "";
  if (Rules.File.empty())
    return Rules.LevelsFromOption ? "Kestovar's defaults, " + Option + Parts : "Kestovar's defaults";
  return Rules.Name + " (" + Rules.File + ": " + Option + Parts + ")";
}

TRules RulesOf(const TVerdict& Verdict) {
  if (Verdict.Rules)
    return *Verdict.Rules;
  TRules Defaults;
  Defaults.Levels = Verdict.Levels;
  Defaults.LevelsFromOption = Verdict.Levels.Values != TSfLevels{}.Values;
  return Defaults;
}

std::string RulesName(const TRules& Rules) { return Rules.File.empty() ? "Kestovar's defaults" : Rules.Name; }
