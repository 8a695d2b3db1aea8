// The rules file read through toml++.
#include "verdict/RulesFile.h"

#include <initializer_list>
#include <toml++/toml.h>

namespace {

// A fault found while reading, thrown to the reader's top.
struct EFault {
  TRulesFault Fault;
};

[[noreturn]] void Fail(const toml::source_region& At, const std::string& What) {
  throw EFault{{static_cast<int>(At.begin.line), static_cast<int>(At.begin.column), What}};
}

// Refuses any key of Table that is not one of Known.
void OnlyKeys(const toml::table& Table, std::initializer_list<std::string_view> Known, const std::string& Of) {
  for (const auto& [Key, Value] : Table) {
    bool Found = false;
    for (const std::string_view K : Known)
      Found = Found || Key.str() == K;
    if (!Found) {
      std::string Keys;
      for (const std::string_view K : Known)
        Keys += (Keys.empty() ? "" : ", ") + std::string(K);
      Fail(Key.source(), "unknown key \"" + std::string(Key.str()) + "\"" + Of + " (the keys: " + Keys + ")");
    }
  }
}

const toml::node& Required(const toml::table& Table, std::string_view Key, const std::string& Of) {
  const toml::node* Node = Table.get(Key);
  if (Node == nullptr)
    Fail(Table.source(), "the key \"" + std::string(Key) + "\" is missing" + Of);
  return *Node;
}

std::string TextOf(const toml::node& Node, std::string_view Key) {
  if (!Node.is_string())
    Fail(Node.source(), "\"" + std::string(Key) + "\" must be a text in quotes");
  return *Node.value<std::string>();
}

double NumberOf(const toml::node& Node, std::string_view Key) {
  if (!Node.is_number())
    Fail(Node.source(), "\"" + std::string(Key) + "\" must be a number");
  return *Node.value<double>();
}

std::optional<double> OptionalNumber(const toml::table& Table, std::string_view Key) {
  const toml::node* Node = Table.get(Key);
  return Node ? std::optional(NumberOf(*Node, Key)) : std::nullopt;
}

const toml::array& ArrayOf(const toml::node& Node, std::string_view Key) {
  if (!Node.is_array())
    Fail(Node.source(), "\"" + std::string(Key) + "\" must be a list");
  return *Node.as_array();
}

const toml::table& TableOf(const toml::node& Node, std::string_view Key) {
  if (!Node.is_table())
    Fail(Node.source(), "each \"" + std::string(Key) + "\" must be a table ([[" + std::string(Key) + "]])");
  return *Node.as_table();
}

// Levels strictly ascending and above 0, each where the file gives it.
void CheckLevels(const std::vector<std::pair<double, const toml::node*>>& Levels) {
  if (Levels.empty() || Levels.size() > 3)
    Fail(Levels.empty() ? toml::source_region{} : Levels.back().second->source(), "expected one to three levels");
  for (std::size_t k = 0; k < Levels.size(); ++k) {
    if (!(Levels[k].first > 0))
      Fail(Levels[k].second->source(), "a level must be above 0");
    if (k > 0 && Levels[k].first <= Levels[k - 1].first)
      Fail(Levels[k].second->source(), "each level must be above the one before it (" +
                                           ShortestDecimal(Levels[k].first) + " is not above " +
                                           ShortestDecimal(Levels[k - 1].first) + ")");
  }
}

std::vector<TDistanceRule> DistancesOf(const toml::table& Table, const std::string& Of) {
  std::vector<TDistanceRule> Rules;
  const toml::node* List = Table.get("distance");
  if (List == nullptr)
    return Rules;
  for (const toml::node& Item : ArrayOf(*List, "distance")) {
    const toml::table& Rule = TableOf(Item, "distance");
    OnlyKeys(Rule, {"below", "from", "to"}, " in a [[" + Of + "distance]]");
    const toml::node& Below = Required(Rule, "below", " from a [[" + Of + "distance]]");
    TDistanceRule Read{NumberOf(Below, "below"), OptionalNumber(Rule, "from"), OptionalNumber(Rule, "to")};
    if (Read.Below < 0)
      Fail(Below.source(), "a distance must not be negative");
    if (Read.From && Read.To && *Read.From > *Read.To)
      Fail(Rule.get("to")->source(), "\"to\" must not be above \"from\"");
    Rules.push_back(Read);
  }
  return Rules;
}

TRules RulesOf(const toml::table& Root, const std::string& File) {
  OnlyKeys(Root, {"name", "unit", "level", "distance", "well"}, "");
  TRules Rules;
  Rules.File = File;
  Rules.Name = TextOf(Required(Root, "name", ""), "name");
  const toml::node& Unit = Required(Root, "unit", "");
  Rules.Unit = TextOf(Unit, "unit");
  if (Rules.Unit != "ft" && Rules.Unit != "m")
    Fail(Unit.source(), "unknown unit \"" + Rules.Unit + "\" (Kestovar knows ft and m)");
  if (const toml::node* List = Root.get("level")) {
    std::vector<std::pair<double, const toml::node*>> Levels;
    Rules.Levels.Values.clear();
    for (const toml::node& Item : ArrayOf(*List, "level")) {
      const toml::table& Level = TableOf(Item, "level");
      OnlyKeys(Level, {"name", "below"}, " in a [[level]]");
      Rules.Levels.Names.push_back(TextOf(Required(Level, "name", " from a [[level]]"), "name"));
      const toml::node& Below = Required(Level, "below", " from a [[level]]");
      Levels.push_back({NumberOf(Below, "below"), &Below});
      Rules.Levels.Values.push_back(Levels.back().first);
    }
    if (Levels.empty())
      Fail(List->source(), "expected one to three levels");
    CheckLevels(Levels);
  }
  Rules.Distances = DistancesOf(Root, "");
  if (const toml::node* List = Root.get("well")) {
    for (const toml::node& Item : ArrayOf(*List, "well")) {
      const toml::table& Well = TableOf(Item, "well");
      OnlyKeys(Well, {"match", "levels", "distance"}, " in a [[well]]");
      TWellRule& Rule = Rules.Wells.emplace_back();
      const toml::node& Match = Required(Well, "match", " from a [[well]]");
      Rule.Glob = TextOf(Match, "match");
      if (const std::optional<std::string> Fault = GlobFault(Rule.Glob))
        Fail(Match.source(), "the glob \"" + Rule.Glob + "\" does not parse: " + *Fault);
      if (const toml::node* Own = Well.get("levels")) {
        std::vector<std::pair<double, const toml::node*>> Levels;
        for (const toml::node& Level : ArrayOf(*Own, "levels"))
          Levels.push_back({NumberOf(Level, "levels"), &Level});
        if (Levels.size() != Rules.Levels.Values.size())
          Fail(Own->source(), "a well's levels must be as many as the rules' (" +
                                  std::to_string(Rules.Levels.Values.size()) + ")");
        CheckLevels(Levels);
        Rule.Levels.emplace();
        for (const auto& [Value, Node] : Levels)
          Rule.Levels->push_back(Value);
      }
      Rule.Distances = DistancesOf(Well, "well.");
    }
  }
  return Rules;
}

}  // namespace

TReadRules ReadRulesText(std::string_view Text, const std::string& File) {
  try {
    return {RulesOf(toml::parse(Text, File), File), {}};
  } catch (const toml::parse_error& Error) {
    return {std::nullopt, {static_cast<int>(Error.source().begin.line), static_cast<int>(Error.source().begin.column),
                           std::string(Error.description())}};
  } catch (const EFault& Fault) {
    return {std::nullopt, Fault.Fault};
  }
}

std::string FaultText(const std::string& File, const TRulesFault& Fault) {
  return File + ":" + std::to_string(Fault.Line) + ":" + std::to_string(Fault.Column) + ": " + Fault.What;
}
