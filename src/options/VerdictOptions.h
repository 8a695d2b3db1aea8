// The options both commands take for the verdict, --closest[=csv], --sf-levels and --at, as texts
// from the command line and as what they mean.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "verdict/ClosestTable.h"
#include "verdict/Rules.h"
#include "verdict/SfLevels.h"

struct TVerdictOptions {
  // As given: empty when --closest is not; "text" for the bare flag.
  std::string ClosestName;
  std::string LevelsText = "1.0,1.5";
  bool LevelsGiven = false;
  std::optional<std::string> AtText;
  // --rules FILE or none; nothing when not given.
  std::optional<std::string> RulesText;
  // What they mean, once resolved.
  std::optional<TTableFormat> Closest;
  TSfLevels Levels;
  // The rules in force, whose levels Levels are.
  TRules Rules;
  // The reference depth the readout is asked at.
  std::optional<double> At;
};

// Adds --closest[=csv], --sf-levels and --at. When says when the command prints the table ("From a
// report"), ClosestNote what else the command does with it; LevelsFor what the levels serve;
// AtNote what else the command does with the depth.
void AddVerdictOptions(CLI::App& App, TVerdictOptions& Options, const std::string& When, const std::string& ClosestNote,
                       const std::string& LevelsFor, const std::string& AtNote);

// Scan judged as Options ask, the rules in force included; Options must outlive it.
TVerdict VerdictOf(const TScan& Scan, const TVerdictOptions& Options);

// Why Rules cannot judge Scan (their unit is not the report's), or nothing.
std::optional<std::string> RulesUnitClash(const TScan& Scan, const TRules& Rules);

// What --closest and --at print for Scan: the readout at the depth asked, else the closest
// approaches.
std::string VerdictTable(const TScan& Scan, const TVerdictOptions& Options, const TTableOptions& Table);

// Fills Closest, Levels, Rules and At from the texts, for a command's usage check: the rules of
// --rules FILE, none for Kestovar's defaults, or else the user's own file where it is, their levels
// replaced by --sf-levels where the user gave it. Raises
// CLI::ValidationError for the first option that is wrong, saying why. Where the locale's decimal
// separator is the comma and the levels are whole numbers ("1,5"), a note on stderr says what they
// were read as and how one level is written.
void CheckVerdictOptions(TVerdictOptions& Options);
