// The closest-approach table as text or CSV.
#include "verdict/ClosestTable.h"

#include <vector>

#include "survey/os/ArgumentText.h"
#include "verdict/Rules.h"

namespace {

using TRow = TTableRow;

const TRow Header{"Well", "SF", "SF at", "Band", "Distance", "Distance at", "Separation", "Separation at",
                  "No SF"};
const TRow CsvHeader{"well",     "sf",         "sf_depth",        "band",         "distance",
                     "distance_depth", "separation", "separation_depth", "stations_without_sf", "reason", "rules"};
// Text columns whose figures line up on the right: all but the well's name.
const std::vector<bool> Right{false, true, true, true, true, true, true, true, true};
// Reads CsvHeader's size while the file's constants are being initialised, so CsvHeader has to be
// defined first.
const std::vector<bool> CsvRight(CsvHeader.size(), false);
constexpr const char* Missing = "-";

}  // namespace

// Gives nine cells in the order of Header, which are also the first nine of CsvHeader; a CSV
// caller appends the reason and the rules' name itself. The name is left in its code page, so a
// caller that prints UTF-8 converts the first cell.
std::vector<std::string> ClosestRow(const TScanWell& Well, const TClosest& C, const TWellRules& Rules,
                                    const std::string& None) {
  const TSfLevels& Levels = Rules.Levels;
  // SF and separation may be absent, and then both the figure and its depth turn into None.
  // Distance is not optional and is formatted directly.
  const auto Value = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Value) : None; };
  const auto Depth = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Depth) : None; };
  return {Well.Names.Short,
          C.Sf ? FormatSf(C.Sf->Value, Levels) : None,
          Depth(C.Sf),
          JudgedText(WellJudged(Rules, Well, C)),
          FormatHundredths(C.Distance.Value),
          FormatHundredths(C.Distance.Depth),
          Value(C.Separation),
          Depth(C.Separation),
          std::to_string(C.WithoutSf)};
}

std::string ClosestLine(const TScan& Scan, const std::vector<TClosest>& Closest, const TSfLevels& Levels) {
  const std::optional<std::size_t> Best = ClosestWell(Closest);
  // Past this return the best well has an SF, so its Sf is read below without another check.
  if (!Best)
    return "Closest: no well has an SF";
  // Ties are found by comparing this text, not the numbers: two SFs that differ slightly but both
  // print as 0.75 are both named.
  const std::string Printed = FormatSf(Closest[*Best].Sf->Value, Levels);
  std::string Line = "Closest: " + Scan.Wells[*Best].Names.Short + ", SF " + Printed + " at " +
                     FormatHundredths(Closest[*Best].Sf->Depth);
  // A well whose smallest SF prints alike is named too, so that the choice does not look arbitrary.
  for (std::size_t i = 0; i < Closest.size(); ++i)
    if (i != *Best && Closest[i].Sf && FormatSf(Closest[i].Sf->Value, Levels) == Printed)
      Line += "; " + Scan.Wells[i].Names.Short + " also " + Printed + " at " +
              FormatHundredths(Closest[i].Sf->Depth);
  return Line;
}

std::string ClosestTable(const TVerdict& Verdict, const TTableOptions& Options) {
  const TScan& Scan = *Verdict.Scan;
  const TRules Rules = RulesOf(Verdict);
  const std::vector<TWellRules> Wells = RulesForWells(Rules, Scan);
  const bool Csv = Options.Format == TTableFormat::Csv;
  const std::vector<TClosest> Closest = ClosestApproaches(Scan);
  std::vector<TRow> Rows;
  Rows.push_back(Csv ? CsvHeader : Header);
  // Scan.Wells, Closest and Wells share one index, that of the well in report order.
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    Rows.push_back(ClosestRow(Scan.Wells[i], Closest[i], Wells[i], Csv ? "" : Missing));
    // Only the name cell needs converting, and it is done once, here, because ClosestRow returns
    // it as the report holds it.
    Rows.back().front() = CodePageToUtf8(Rows.back().front());
    if (Csv)
      Rows.back().insert(Rows.back().end(),
                         {JudgedReason(WellJudged(Wells[i], Scan.Wells[i], Closest[i])), RulesName(Rules)});
  }
  const std::string Table = TableLines(std::move(Rows), Csv ? CsvRight : Right, Options);
  if (Csv)
    return Table;
  const std::string First = RulesLine(Rules) + "\n";
  // ClosestLine would say that no well has an SF even for a scan without wells, so it is left out
  // there and the rules' line is followed by the table's header alone. The line is converted whole
  // because it may name several wells.
  return Scan.Wells.empty() ? First + Table
                            : First + CodePageToUtf8(ClosestLine(Scan, Closest, Rules.Levels)) + "\n" + Table;
}

// One gives "1 station has", two give "2 stations have"; zero gives no note, so the caller need
// not test the count.
std::optional<std::string> ContradictionNote(std::size_t Contradictions) {
  if (Contradictions == 0)
    return std::nullopt;
  return std::to_string(Contradictions) + (Contradictions == 1 ? " station has" : " stations have") +
         " a separation at least as large as its distance: the report contradicts itself there, and they have no SF.";
}
