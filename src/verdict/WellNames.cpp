// The wells' names told apart.
#include "verdict/WellNames.h"

#include <map>
#include <set>

#include "verdict/Scan.h"

std::vector<TWellNames> UniqueWellNames(const std::vector<std::string>& Names) {
  std::vector<std::string> Given;
  Given.reserve(Names.size());
  for (const std::string& Name : Names)
    Given.push_back(Name.empty() ? UnnamedWell : Name);

  // A well of its own name keeps it, so a later one takes a number no name of the report has.
  std::set<std::string> Taken(Given.begin(), Given.end());
  std::set<std::string> Seen;
  std::map<std::string, int> NextNumber;
  std::vector<std::string> Numbers(Given.size());
  for (std::size_t i = 0; i < Given.size(); ++i) {
    if (Seen.insert(Given[i]).second)
      continue;
    int& Number = NextNumber.try_emplace(Given[i], 2).first->second;
    while (Taken.contains(Given[i] + " #" + std::to_string(Number)))
      ++Number;
    Numbers[i] = " #" + std::to_string(Number++);
    Taken.insert(Given[i] + Numbers[i]);
  }

  // A short name shared by wells of different names tells them apart by nothing: those take their
  // whole names.
  std::map<std::string, std::set<std::string>> NamesOfShort;
  for (const std::string& Name : Given)
    NamesOfShort[ShortName(Name)].insert(Name);
  std::vector<TWellNames> Unique;
  Unique.reserve(Given.size());
  for (std::size_t i = 0; i < Given.size(); ++i) {
    const std::string Short = ShortName(Given[i]);
    Unique.push_back({Given[i] + Numbers[i], (NamesOfShort[Short].size() == 1 ? Short : Given[i]) + Numbers[i]});
  }

  // A report's own name can still meet a numbered short one (a well "B #2" beside a second
  // "B (PH)"): each short name that two wells share becomes its well's whole one, which no other
  // well has, until none is shared.
  for (bool Shared = true; Shared;) {
    Shared = false;
    std::map<std::string, std::vector<std::size_t>> WellsOfShort;
    for (std::size_t i = 0; i < Unique.size(); ++i)
      WellsOfShort[Unique[i].Short].push_back(i);
    for (const auto& [Short, Wells] : WellsOfShort)
      for (const std::size_t i : Wells)
        if (Wells.size() > 1 && Unique[i].Short != Unique[i].Full) {
          Unique[i].Short = Unique[i].Full;
          Shared = true;
        }
  }
  return Unique;
}

std::vector<TWellNames> UniqueWellNames(const TCirMap& Map) {
  std::vector<std::string> Names;
  Names.reserve(Map.Wells.size());
  for (const TMapWell& Well : Map.Wells)
    Names.push_back(Well.Name);
  return UniqueWellNames(Names);
}
