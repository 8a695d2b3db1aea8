// The closest-approach table as text or CSV.
#include "verdict/ClosestTable.h"

#include <algorithm>
#include <vector>

#include "survey/os/ArgumentText.h"

namespace {

using TRow = std::vector<std::string>;

const TRow Header{"Well", "SF", "SF at", "Band", "Distance", "Distance at", "Separation", "Separation at",
                  "No SF"};
const TRow CsvHeader{"well",     "sf",         "sf_depth",        "band",         "distance",
                     "distance_depth", "separation", "separation_depth", "stations_without_sf"};
// Text columns whose figures line up on the right.
constexpr std::size_t FirstNumberColumn = 1;
constexpr const char* Missing = "-";

// Characters, not bytes, for the columns to line up on a terminal.
std::size_t Width(const std::string& Utf8Text) {
  return static_cast<std::size_t>(
      std::count_if(Utf8Text.begin(), Utf8Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TRow WellRow(const TScanWell& Well, const TClosest& C, const TSfLevels& Levels, const std::string& None) {
  const auto Value = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Value) : None; };
  const auto Depth = [&](const std::optional<TAtDepth>& At) { return At ? FormatHundredths(At->Depth) : None; };
  const std::optional<double> Sf = C.Sf ? std::optional(C.Sf->Value) : std::nullopt;
  return {CodePageToUtf8(ShortName(Well.Name)),
          C.Sf ? FormatSf(C.Sf->Value, Levels) : None,
          Depth(C.Sf),
          BandName(BandOf(Sf, Levels)),
          FormatHundredths(C.Distance.Value),
          FormatHundredths(C.Distance.Depth),
          Value(C.Separation),
          Depth(C.Separation),
          std::to_string(C.WithoutSf)};
}

std::string CsvCell(const std::string& Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos)
    return Text;
  std::string Quoted = "\"";
  for (const char c : Text) {
    if (c == '"')
      Quoted += '"';
    Quoted += c;
  }
  return Quoted + "\"";
}

std::string CsvLine(const TRow& Row) {
  std::string Line;
  for (std::size_t i = 0; i < Row.size(); ++i)
    Line += (i ? "," : "") + CsvCell(Row[i]);
  return Line + "\n";
}

std::string AlignedLines(const std::vector<TRow>& Rows, std::size_t FirstRight) {
  std::vector<std::size_t> Widths(Rows.front().size(), 0);
  for (const TRow& Row : Rows)
    for (std::size_t i = 0; i < Row.size(); ++i)
      Widths[i] = std::max(Widths[i], Width(Row[i]));
  std::string Text;
  for (const TRow& Row : Rows) {
    std::string Line;
    for (std::size_t i = 0; i < Row.size(); ++i) {
      const std::string Pad(Widths[i] - Width(Row[i]), ' ');
      Line += (i ? "  " : "") + (i >= FirstRight ? Pad + Row[i] : Row[i] + Pad);
    }
    Line.erase(Line.find_last_not_of(' ') + 1);
    Text += Line + "\n";
  }
  return Text;
}

std::string ClosestLine(const TScan& Scan, const std::vector<TClosest>& Closest, const TSfLevels& Levels) {
  const std::optional<std::size_t> Best = ClosestWell(Closest);
  if (!Best)
    return "Closest: no well has an SF\n";
  const TAtDepth& Sf = *Closest[*Best].Sf;
  return "Closest: " + CodePageToUtf8(ShortName(Scan.Wells[*Best].Name)) + ", SF " + FormatSf(Sf.Value, Levels) + " at " +
         FormatHundredths(Sf.Depth) + "\n";
}

}  // namespace

std::optional<TTableFormat> TableFormatOf(const std::string& Name) {
  if (Name == "text")
    return TTableFormat::Text;
  if (Name == "csv")
    return TTableFormat::Csv;
  return std::nullopt;
}

std::string ClosestTable(const TScan& Scan, const TSfLevels& Levels, const TTableOptions& Options) {
  const bool Csv = Options.Format == TTableFormat::Csv;
  const std::vector<TClosest> Closest = ClosestApproaches(Scan);
  std::vector<TRow> Rows;
  Rows.push_back(Csv ? CsvHeader : Header);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
    Rows.push_back(WellRow(Scan.Wells[i], Closest[i], Levels, Csv ? "" : Missing));
  if (Options.Report) {
    Rows.front().insert(Rows.front().begin(), Csv ? "report" : "Report");
    for (std::size_t i = 1; i < Rows.size(); ++i)
      Rows[i].insert(Rows[i].begin(), *Options.Report);
  }
  if (Csv) {
    std::string Text;
    for (std::size_t i = Options.CsvHeader ? 0 : 1; i < Rows.size(); ++i)
      Text += CsvLine(Rows[i]);
    return Text;
  }
  const std::string Table = AlignedLines(Rows, FirstNumberColumn + (Options.Report ? 1 : 0));
  return Scan.Wells.empty() ? Table : ClosestLine(Scan, Closest, Levels) + Table;
}

std::optional<std::string> ContradictionNote(std::size_t Contradictions) {
  if (Contradictions == 0)
    return std::nullopt;
  return std::to_string(Contradictions) + (Contradictions == 1 ? " station has" : " stations have") +
         " a separation at least as large as its distance: the report contradicts itself there, and they have no SF.";
}
