// --closest, --sf-levels and --at.
#include "options/VerdictOptions.h"

#include <iostream>

#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/TextFile.h"
#include "survey/os/Os.h"
#include "verdict/AtDepthTable.h"
#include "verdict/RulesFile.h"

// Carries the verdict options from raw command-line text to judged tables. Registration only binds
// texts inside Options, so that object must stay in place until the arguments are parsed.
// CheckVerdictOptions then turns the texts into a format, levels, rules and a depth, and raises
// CLI::ValidationError for the first bad one. VerdictOf and VerdictTable read only those resolved
// fields, so they come after the check.
void AddVerdictOptions(CLI::App& App, TVerdictOptions& Options, const std::string& When, const std::string& ClosestNote,
                       const std::string& LevelsFor, const std::string& AtNote) {
  App.add_flag("--closest{text}", Options.ClosestName,
               When + ", print its closest approaches to stdout: first the well with the smallest separation "
                      "factor, then a line a well; --closest=csv prints CSV. " + ClosestNote);
  // The text has a default, so it cannot show whether the user gave the option; the callback
  // records that. Typing the default 1.0,1.5 therefore still replaces a rules file's levels.
  App.add_option("--sf-levels", Options.LevelsText,
                 "Separation factor warning levels" + LevelsFor +
                     ": one to three numbers above 0, ascending. Below the first is stop, up to the last caution, "
                     "from the last clear. Given, they are the levels of every well, those of the rules' wells "
                     "too; the rules' distances stay")
      ->capture_default_str()
      ->each([&Options](const std::string&) { Options.LevelsGiven = true; });
  App.add_option("--rules", Options.RulesText,
                 "The operator's anti-collision rules, a TOML file (its levels and their names, minimum "
                 "centre-to-centre distances, stricter rules for wells by name: docs/rules-example.toml), "
                 "or none for Kestovar's defaults. Without it the user's own " KESTOVAR_RULES_PLACE
                 " is taken when it is there. A file with a fault is a usage error naming its line and "
                     "column")
      ->option_text("FILE|none");
  App.add_option("--at", Options.AtText,
                 When + ", print in place of the closest approaches the readout at reference depth Z: a line "
                        "naming the well with the smallest SF there, then each well's SF, distance, separation and "
                        "bearing, at a station or interpolated between two, and last what lies ahead: for each "
                        "level the wells below it at Z already and the shallowest depth below Z where another "
                        "goes below it; CSV with --closest=csv, a column a level for the crossings. Z is written "
                        "with a full stop, whatever the locale. " + AtNote)
      ->option_text("Z");
}

namespace {

// Where the locale writes decimals with a comma, "1,5" may have been meant as one level: what it was
// read as, and how one level is written. Nothing where the levels hold a full stop, or there is no
// comma to mistake.
std::optional<std::string> LevelsNote(const std::string& Text, const TSfLevels& Levels) {
  // The default text holds a full stop, so levels that come from a rules file alone never lead to
  // a note.
  if (DecimalSeparatorFromEnvironment() != ',' || Levels.Values.size() < 2 || Text.find('.') != std::string::npos)
    return std::nullopt;
  std::string Read;
  for (std::size_t i = 0; i < Levels.Values.size(); ++i)
    Read += (i == 0 ? "" : i + 1 == Levels.Values.size() ? " and " : ", ") + FormatHundredths(Levels.Values[i]);
  const std::size_t Comma = Text.find(',');
  const std::size_t Next = Text.find(',', Comma + 1);
  // For "1,5" there is no second comma: Next is npos, substr stops at the end of the text and the
  // result is "1.5". For "1,2,3" the piece ends at the second comma, giving "1.2".
  const std::string OneLevel = Text.substr(0, Comma) + "." + Text.substr(Comma + 1, Next - Comma - 1);
  return "--sf-levels " + Text + ": read as " + (Levels.Values.size() == 2 ? "two" : "three") + " levels, " + Read +
         " (commas separate the levels); one level is written " + OneLevel;
}

// The rules file at Path, or why it cannot be taken. Given says whether --rules named it.
TRules ReadRulesFile(const std::string& Path, bool Given) {
  // Added to each error about a file the user did not name, who would otherwise be told of a
  // --rules never typed.
  const std::string Where = Given ? "" : " (the user's own rules; --rules none leaves them out)";
  std::string Text;
  try {
    TTextFile File;
    File.Assign(Path);
    File.Reset();
    File.ReadRest(Text);
    File.Close();
  } catch (const EKestovarError& Error) {
    throw CLI::ValidationError("--rules", Path + ": " + Error.what() + Where);
  }
  const TReadRules Read = ReadRulesText(Text, BaseNameOf(Path));
  if (!Read.Rules)
    throw CLI::ValidationError("--rules", FaultText(Path, Read.Fault) + Where);
  TRules Rules = *Read.Rules;
  Rules.Path = Path;
  return Rules;
}

// The rules in force: the file --rules names, none of them, or the user's own file where it is.
TRules RulesInForce(const std::optional<std::string>& Text) {
  // Only the exact word counts, so a rules file called none has to be given with a folder, as
  // ./none.
  if (Text && *Text == "none")
    return {};
  if (Text)
    return ReadRulesFile(*Text, true);
  // A missing file of the user's own is no error, but one that exists and cannot be read or holds
  // a fault stops the command.
  const std::string Own = OsUserSettingsFile("rules.toml");
  return !Own.empty() && FileExists(Own) ? ReadRulesFile(Own, false) : TRules{};
}

}  // namespace

void CheckVerdictOptions(TVerdictOptions& Options) {
  // The assignment inside the condition is meant: it stores the format and tests it at once.
  // Without --closest it is skipped and Closest stays empty.
  if (!Options.ClosestName.empty() && !(Options.Closest = TableFormatOf(Options.ClosestName)))
    throw CLI::ValidationError("--closest", "expected --closest or --closest=csv");
  TParsedLevels Parsed = ParseSfLevels(Options.LevelsText);
  if (!Parsed.Levels)
    throw CLI::ValidationError("--sf-levels", Parsed.Error);
  Options.Levels = *Parsed.Levels;
  Options.Rules = RulesInForce(Options.RulesText);
  if (Options.LevelsGiven)
    Options.Rules = WithLevels(std::move(Options.Rules), Options.Levels);
  // Copied back last so that Levels and Rules.Levels agree. Without --sf-levels this drops the
  // levels parsed from the default text in favour of those the rules carry.
  Options.Levels = Options.Rules.Levels;
  // Goes to stderr because stdout carries the table.
  if (const std::optional<std::string> Note = LevelsNote(Options.LevelsText, Options.Levels))
    std::cerr << *Note << "\n";
  // The test is on the optional, not the number, so a depth of 0 is accepted.
  if (Options.AtText && !(Options.At = ParseDecimal(*Options.AtText)))
    throw CLI::ValidationError("--at", "expected a reference depth such as 1748.5, with a full stop: \"" +
                                           *Options.AtText + "\"");
}

// The verdict holds the addresses of Scan and of the rules inside Options, so Scan must outlive it
// too, and neither may be a temporary.
TVerdict VerdictOf(const TScan& Scan, const TVerdictOptions& Options) {
  return {&Scan, Options.Levels, Options.At, &Options.Rules};
}

std::string VerdictTable(const TScan& Scan, const TVerdictOptions& Options, const TTableOptions& Table) {
  const TVerdict Verdict = VerdictOf(Scan, Options);
  // A depth takes precedence over the closest approaches, even when --closest was given as well.
  return Options.At ? AtDepthTable(Verdict, *Options.At, Table) : ClosestTable(Verdict, Table);
}

std::optional<std::string> RulesUnitClash(const TScan& Scan, const TRules& Rules) {
  // An empty unit on either side counts as no clash. Units are compared as plain text and nothing
  // is converted: "m" against "ft" gives the message, "m" against an empty unit gives nothing.
  if (Rules.Unit.empty() || Scan.Unit.empty() || Rules.Unit == Scan.Unit)
    return std::nullopt;
  return "the rules of " + Rules.File + " are in " + Rules.Unit + ", the report's lengths in " + Scan.Unit +
         ": give rules in " + Scan.Unit + " (--rules FILE, or --rules none)";
}
