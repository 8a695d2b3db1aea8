// The names every label, legend, table, readout and message gives the wells, one rule for all of
// them, so that no two wells of a report ever read alike. The CIR and side files keep the report's
// own names.
#pragma once

#include <string>
#include <vector>

#include "cir/CirMap.h"

// What an empty well name reads as.
inline constexpr const char* UnnamedWell = "(unnamed well)";

struct TWellNames {
  // The report's name, "(unnamed well)" for an empty one, and from a name's second well on " #2",
  // " #3" ...: "Alpha-4 (PH) #2". The legends of the map give it.
  std::string Full;
  // The name without its design in brackets, with the same number: "Alpha-4 #2"; the whole name
  // where wells of different names would share it ("Alpha-4 (PH)", "Alpha-4 (OH)"). The labels,
  // tables, readouts and messages give it.
  std::string Short;
  bool operator==(const TWellNames&) const = default;
};

// The names of the wells that the report names Names, in report order (the wells a CIR file lists,
// or a scan's): each Full and each Short differs from every other. A name's first well keeps the
// name itself; a later one takes the smallest number from 2 up that makes a name no well of Names
// has. Never throws but for memory.
std::vector<TWellNames> UniqueWellNames(const std::vector<std::string>& Names);

// The names of Map's wells, by the same rule.
std::vector<TWellNames> UniqueWellNames(const TCirMap& Map);
