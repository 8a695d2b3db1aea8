// The closest-approach table as text or CSV.
#include "verdict/ClosestTable.h"

#include <vector>

#include "survey/os/ArgumentText.h"

namespace {

using TRow = TTableRow;

const TRow Header{"Well", "SF", "SF at", "Band", "Distance", "Distance at", "Separation", "Separation at",
                  "No SF"};
const TRow CsvHeader{"well",     "sf",         "sf_depth",        "band",         "distance",
                     "distance_depth", "separation", "separation_depth", "stations_without_sf"};
// Text columns whose figures line up on the right: all but the well's name.
const std::vector<bool> Right{false, true, true, true, true, true, true, true, true};
constexpr const char* Missing = "-";

}  // namespace

std::vector<std::string> ClosestRow(const TScanWell& Well, const TClosest& C, const TSfLevels& Levels,
                                    const std::string& None) {
  const auto Value = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Value) : None; };
  const auto Depth = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Depth) : None; };
  const std::optional<double> Sf = C.Sf ? std::optional(C.Sf->Value) : std::nullopt;
  return {Well.Names.Short,
          C.Sf ? FormatSf(C.Sf->Value, Levels) : None,
          Depth(C.Sf),
          BandName(BandOf(Sf, Levels)),
          FormatHundredths(C.Distance.Value),
          FormatHundredths(C.Distance.Depth),
          Value(C.Separation),
          Depth(C.Separation),
          std::to_string(C.WithoutSf)};
}

std::string ClosestLine(const TScan& Scan, const std::vector<TClosest>& Closest, const TSfLevels& Levels) {
  const std::optional<std::size_t> Best = ClosestWell(Closest);
  if (!Best)
    return "Closest: no well has an SF";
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

std::string ClosestTable(const TScan& Scan, const TSfLevels& Levels, const TTableOptions& Options) {
  const bool Csv = Options.Format == TTableFormat::Csv;
  const std::vector<TClosest> Closest = ClosestApproaches(Scan);
  std::vector<TRow> Rows;
  Rows.push_back(Csv ? CsvHeader : Header);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    Rows.push_back(ClosestRow(Scan.Wells[i], Closest[i], Levels, Csv ? "" : Missing));
    Rows.back().front() = CodePageToUtf8(Rows.back().front());
  }
  const std::string Table = TableLines(std::move(Rows), Right, Options);
  return Csv || Scan.Wells.empty() ? Table : CodePageToUtf8(ClosestLine(Scan, Closest, Levels)) + "\n" + Table;
}

std::optional<std::string> ContradictionNote(std::size_t Contradictions) {
  if (Contradictions == 0)
    return std::nullopt;
  return std::to_string(Contradictions) + (Contradictions == 1 ? " station has" : " stations have") +
         " a separation at least as large as its distance: the report contradicts itself there, and they have no SF.";
}
