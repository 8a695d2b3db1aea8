// The rules file: the operator's rules written in TOML, read from its text. Every key is known or
// a fault: a misspelt key must never leave a rule out in silence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "verdict/Rules.h"

// What a rules file holds wrong: where (lines and columns from 1) and what.
struct TRulesFault {
  int Line = 0, Column = 0;
  std::string What;
};

struct TReadRules {
  std::optional<TRules> Rules;
  TRulesFault Fault;
};

// The rules Text holds (UTF-8, as TOML is), their File the name given; or the first fault: bad
// TOML, an unknown key, a value of the wrong kind, a key missing, levels not ascending or not above
// 0, a negative distance, a depth range upside down, a glob that does not parse, a unit Kestovar
// does not know ("ft", "m"), a well's levels not as many as the rules'.
TReadRules ReadRulesText(std::string_view Text, const std::string& File);

// "acme.toml:4:1: unknown key \"cuation\"".
std::string FaultText(const std::string& File, const TRulesFault& Fault);
