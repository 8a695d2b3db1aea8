// Two reports side by side.
#include "verdict/Compare.h"

#include <map>

#include "survey/os/ArgumentText.h"
#include "verdict/ClosestTable.h"
#include "verdict/Rules.h"

namespace {

constexpr const char* Missing = "-";

// Each well's closest approach and band under its rules, for one report.
struct TJudgedScan {
  // The three vectors run parallel to the scan's wells: one index finds a well's closest approach,
  // band and rules.
  std::vector<TClosest> Closest;
  std::vector<TJudged> Bands;
  std::vector<TWellRules> Rules;
};

// Called once for each report with the same Rules, so a band that differs between the two comes
// from the reports and not from the rules. Bands starts empty and is filled afterwards, as judging
// a well needs its closest approach and its own rules, both already in Judged.
TJudgedScan JudgedScan(const TScan& Scan, const TRules& Rules) {
  TJudgedScan Judged{ClosestApproaches(Scan), {}, RulesForWells(Rules, Scan)};
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
    Judged.Bands.push_back(WellJudged(Judged.Rules[i], Scan.Wells[i], Judged.Closest[i]));
  return Judged;
}

// A well missing from the report and a well without an SF both give nothing, so callers can pass
// either side of a pair unchecked and take a difference only when both values are there.
std::optional<double> SmallestSf(const TJudgedScan& Judged, std::optional<std::size_t> Well) {
  if (!Well || !Judged.Closest[*Well].Sf)
    return std::nullopt;
  return Judged.Closest[*Well].Sf->Value;
}

// The sign is decided on the printed text: 0.25 becomes "+0.25" and -0.25 stays as it is, while a
// rise too small to show stays a plain "0.00".
std::string SignedHundredths(double Value) {
  const std::string Text = FormatHundredths(Value);
  return Text.front() == '-' || Text == "0.00" ? Text : "+" + Text;
}

// Relies on at least one index being set, as in each pair MatchWells makes. The result refers into
// one of the scans and must not outlive it.
const std::string& NameOf(const TScan& New, const TScan& Old, const TWellPair& Pair) {
  return Pair.New ? New.Wells[*Pair.New].Names.Short : Old.Wells[*Pair.Old].Names.Short;
}

}  // namespace

// Names are compared exactly as the reports hold them, before conversion to UTF-8, so a difference
// in case or blanks makes one well gone and another new.
std::vector<TWellPair> MatchWells(const TScan& New, const TScan& Old) {
  std::map<std::string, std::size_t> OldByName;
  // emplace keeps the first index if a name comes twice.
  for (std::size_t i = 0; i < Old.Wells.size(); ++i)
    OldByName.emplace(Old.Wells[i].Names.Short, i);
  std::vector<TWellPair> Pairs;
  std::vector<bool> Matched(Old.Wells.size(), false);
  for (std::size_t i = 0; i < New.Wells.size(); ++i) {
    const auto Found = OldByName.find(New.Wells[i].Names.Short);
    Pairs.push_back({i, Found == OldByName.end() ? std::nullopt : std::optional(Found->second)});
    if (Found != OldByName.end())
      Matched[Found->second] = true;
  }
  // Runs after the new wells are done, since only then is it known which old ones found no
  // partner.
  for (std::size_t i = 0; i < Old.Wells.size(); ++i)
    if (!Matched[i])
      Pairs.push_back({std::nullopt, i});
  return Pairs;
}

std::string ReferenceWell(const std::string& Line) {
  // The last occurrence is taken because the words before it may contain "Wellpath " too.
  const std::size_t Wellpath = Line.rfind("Wellpath ");
  if (Wellpath != std::string::npos) {
    // 9 is the length of "Wellpath " with its blank. Without a closing bracket the name runs to
    // the end of the line.
    const std::size_t From = Wellpath + 9;
    const std::size_t Bracket = Line.find(')', From);
    return Line.substr(From, Bracket == std::string::npos ? std::string::npos : Bracket - From);
  }
  // A blank is dropped at the start or after another blank, which leaves at most one at the end
  // for the loop below to remove: " NP-04   Plan 4 " becomes "NP-04 Plan 4". An empty line stays
  // empty.
  std::string Single;
  for (const char C : Line)
    if (!(C == ' ' && (Single.empty() || Single.back() == ' ')))
      Single += C;
  while (!Single.empty() && Single.back() == ' ')
    Single.pop_back();
  return Single;
}

std::string AgainstLine(const TVerdict& Verdict, const TAgainst& Against) {
  const TScan& New = *Verdict.Scan;
  const TScan& Old = *Against.Scan;
  const TRules Rules = RulesOf(Verdict);
  const TJudgedScan Now = JudgedScan(New, Rules), Then = JudgedScan(Old, Rules);
  std::size_t Closer = 0, Added = 0, Gone = 0;
  std::string Changed;
  for (const TWellPair& Pair : MatchWells(New, Old)) {
    Added += Pair.Old ? 0 : 1;
    Gone += Pair.New ? 0 : 1;
    // New and gone wells have been counted above and have nothing to compare, so both indices can
    // be dereferenced from here on.
    if (!Pair.New || !Pair.Old)
      continue;
    const std::optional<double> A = SmallestSf(Now, Pair.New), B = SmallestSf(Then, Pair.Old);
    // Closer as printed: a change below a hundredth is no change to a reader of the table.
    Closer += A && (!B || (*A < *B && FormatSf(*A, Now.Rules[*Pair.New].Levels) !=
                                          FormatSf(*B, Then.Rules[*Pair.Old].Levels)))
                  ? 1
                  : 0;
    // Bands are compared as they print, so a listed change always shows two different texts.
    const std::string From = JudgedText(Then.Bands[*Pair.Old]), To = JudgedText(Now.Bands[*Pair.New]);
    // The first change opens with "; " to part it from the counts and later ones follow with ", ",
    // so the text can be appended as it is, even when empty.
    if (From != To)
      Changed += (Changed.empty() ? "; " : ", ") + CodePageToUtf8(New.Wells[*Pair.New].Names.Short) + " " + From +
                 " -> " + To;
  }
  std::string Line = "Against " + Against.File + ": " + std::to_string(Closer) + (Closer == 1 ? " well" : " wells") +
                     " closer, " + std::to_string(Added) + " new, " + std::to_string(Gone) + " gone" + Changed;
  // Reduced to the wellpath's name first, so that headers differing only in the slot or in blanks
  // do not count as different wells.
  const std::string NewWell = ReferenceWell(Against.NewWell), OldWell = ReferenceWell(Against.OldWell);
  if (NewWell != OldWell)
    Line += "; " + CodePageToUtf8(NewWell) + " against " + CodePageToUtf8(OldWell);
  return Line;
}

std::vector<TTableRow> ChangesRows(const TVerdict& Verdict, const TAgainst& Against) {
  const TScan& New = *Verdict.Scan;
  const TScan& Old = *Against.Scan;
  const TRules Rules = RulesOf(Verdict);
  const TJudgedScan Now = JudgedScan(New, Rules), Then = JudgedScan(Old, Rules);
  std::vector<TTableRow> Rows{{"Well", "SF", "SF at", "Old SF", "Old SF at", "Change", "Band", "Old band"}};
  // Levels come from the caller because the rules are indexed by well, and a missing well has no
  // index to look them up with.
  const auto Sf = [](const TJudgedScan& J, std::optional<std::size_t> Well, const TSfLevels& Levels) {
    const std::optional<double> Value = SmallestSf(J, Well);
    return Value ? FormatSf(*Value, Levels) : std::string(Missing);
  };
  const auto Depth = [](const TJudgedScan& J, std::optional<std::size_t> Well) {
    return Well && J.Closest[*Well].Sf ? FormatHundredths(J.Closest[*Well].Sf->Depth) : std::string(Missing);
  };
  for (const TWellPair& Pair : MatchWells(New, Old)) {
    const std::optional<double> A = SmallestSf(Now, Pair.New), B = SmallestSf(Then, Pair.Old);
    // Each lookup in Rules or Bands is guarded by its own side of the pair. The change is new
    // minus old: from 1.20 to 0.95 it prints -0.25, so a minus means closer.
    Rows.push_back({NameOf(New, Old, Pair),
                    Pair.New ? Sf(Now, Pair.New, Now.Rules[*Pair.New].Levels) : Missing,
                    Depth(Now, Pair.New),
                    Pair.Old ? Sf(Then, Pair.Old, Then.Rules[*Pair.Old].Levels) : Missing,
                    Depth(Then, Pair.Old),
                    A && B ? SignedHundredths(*A - *B) : Missing,
                    Pair.New ? JudgedText(Now.Bands[*Pair.New]) : "gone",
                    Pair.Old ? JudgedText(Then.Bands[*Pair.Old]) : "new"});
  }
  return Rows;
}

std::string ChangesTable(const TVerdict& Verdict, const TAgainst& Against, const TTableOptions& Options) {
  if (Options.Format == TTableFormat::Text) {
    std::vector<TTableRow> Rows = ChangesRows(Verdict, Against);
    // ChangesRows leaves the names in the files' code page for drawings, so text output converts
    // them here.
    for (TTableRow& Row : Rows)
      Row.front() = CodePageToUtf8(Row.front());
    return RulesLine(RulesOf(Verdict)) + "\n" + AgainstLine(Verdict, Against) + "\n" +
           TableLines(std::move(Rows), {false, true, true, true, true, true, false, false}, Options);
  }
  const TScan& New = *Verdict.Scan;
  const TScan& Old = *Against.Scan;
  const TRules Rules = RulesOf(Verdict);
  const TJudgedScan Now = JudgedScan(New, Rules), Then = JudgedScan(Old, Rules);
  // Eleven columns as in the closest-approach CSV, then four for the old report. Both branches
  // below have to fill exactly eleven cells, or the old figures shift under the wrong headings.
  std::vector<TTableRow> Rows{{"well", "sf", "sf_depth", "band", "distance", "distance_depth", "separation",
                               "separation_depth", "stations_without_sf", "reason", "rules", "old_sf", "old_sf_depth",
                               "sf_change", "old_band"}};
  for (const TWellPair& Pair : MatchWells(New, Old)) {
    TTableRow Row;
    if (Pair.New) {
      Row = ClosestRow(New.Wells[*Pair.New], Now.Closest[*Pair.New], Now.Rules[*Pair.New], "");
      Row.insert(Row.end(), {JudgedReason(Now.Bands[*Pair.New]), RulesName(Rules)});
    } else {
      // "gone" stands in the band's column and the rules' name in the eleventh; the figures and
      // the reason between stay empty.
      Row = {Old.Wells[*Pair.Old].Names.Short, "", "", "gone", "", "", "", "", "", "", RulesName(Rules)};
    }
    Row.front() = CodePageToUtf8(Row.front());
    const std::optional<double> A = SmallestSf(Now, Pair.New), B = SmallestSf(Then, Pair.Old);
    // B is set only when the old well has an SF, which is what allows its depth to be read from
    // Then.Closest.
    if (Pair.Old && B)
      Row.insert(Row.end(), {FormatSf(*B, Then.Rules[*Pair.Old].Levels),
                             FormatHundredths(Then.Closest[*Pair.Old].Sf->Depth)});
    else
      Row.insert(Row.end(), {"", ""});
    Row.push_back(A && B ? SignedHundredths(*A - *B) : "");
    Row.push_back(Pair.Old ? JudgedText(Then.Bands[*Pair.Old]) : "new");
    Rows.push_back(std::move(Row));
  }
  return TableLines(std::move(Rows), std::vector<bool>(15, false), Options);
}
