// The readout at a depth as text or CSV.
#include "verdict/AtDepthTable.h"

#include <vector>

#include "verdict/Ahead.h"
#include "verdict/Readout.h"
#include "verdict/Rules.h"
#include "survey/os/ArgumentText.h"

namespace {

const TTableRow Header{"Well", "SF", "Band", "Distance", "Separation", "Bearing", "Stations", "Drawn as"};
const TTableRow CsvHeader{"well",    "sf",          "band",       "distance", "separation",
                          "bearing", "station_depth", "from_depth", "to_depth", "drawn_as"};
const std::vector<bool> Right{false, true, true, true, true, true, false, false};
// Takes its size from CsvHeader, so it has to stay below it: constants in one file are initialised
// in the order they are written.
const std::vector<bool> CsvRight(CsvHeader.size(), false);
constexpr const char* Missing = "-";

// A row starts with six cells common to both formats, then takes two more for text or four for
// CSV, which makes the eight of Header or the ten of CsvHeader. The early return writes out the
// same widths by hand, so a new column has to be added in each of these places.
TTableRow WellRow(const TScanWell& Well, const TWellAtDepth& At, double Z, const TWellRules& Rules, bool Csv) {
  const TSfLevels& Levels = Rules.Levels;
  const std::string None = Csv ? "" : Missing;
  const std::string Name = CodePageToUtf8(Well.Names.Short);
  // Left before a station is looked up: a well that does not hold Z has no station for At.Station
  // to point at, and its list may be empty.
  if (At.Held == THeld::Nowhere)
    return Csv ? TTableRow{Name, None, None, None, None, None, None, None, None, None}
               : TTableRow{Name, None, None, None, None, None, None, None};
  TTableRow Row{Name,
                At.Sf ? FormatSf(*At.Sf, Levels) : None,
                JudgedText(Judge(Rules, Z, At.Distance, At.Sf)),
                FormatHundredths(At.Distance),
                At.Separation ? FormatHundredths(*At.Separation) : None,
                FormatHundredths(At.Bearing)};
  const std::string First = FormatHundredths(Well.Stations[At.Station].RefDepth);
  if (At.Held == THeld::OnStation) {
    const std::string Drawn = DrawnAs(Well.Stations[At.Station]);
    if (Csv)
      Row.insert(Row.end(), {First, None, None, Drawn});
    else
      Row.insert(Row.end(), {First, Drawn});
    return Row;
  }
  // Station + 1 is within the list here, since WellAtDepth reports a pair only after checking that
  // a next station exists.
  const std::string Second = FormatHundredths(Well.Stations[At.Station + 1].RefDepth);
  if (Csv)
    Row.insert(Row.end(), {None, First, Second, None});
  else
    Row.insert(Row.end(), {First + " to " + Second, None});
  return Row;
}

// The crossings' columns: stop and caution first, where a script finds them whatever the levels,
// then the middle of three.
std::vector<std::size_t> AheadColumnOrder(const TSfLevels& Levels) {
  const std::size_t Count = Levels.Values.size();
  // Two levels give 0, 1 and three give 0, 2, 1.
  std::vector<std::size_t> Order{0};
  if (Count > 1)
    Order.push_back(Count - 1);
  if (Count == 3)
    Order.push_back(1);
  return Order;
}

}  // namespace

std::string AtDepthLine(const TScan& Scan, double Z, const TSfLevels& Levels) {
  const std::vector<TWellAtDepth> Wells = ScanAtDepth(Scan, Z);
  const std::string At = "At " + FormatHundredths(Z) + ": ";
  const std::vector<std::size_t> Order = ReadingOrder(Wells);
  // Wells that are nowhere sort last in ReadingOrder, so one at the front means that no well holds
  // Z.
  if (Order.empty() || Wells[Order.front()].Held == THeld::Nowhere)
    return At + "no well has a station around this depth";
  const TWellAtDepth& First = Wells[Order.front()];
  const std::string Name = CodePageToUtf8(Scan.Wells[Order.front()].Names.Short);
  // Wells with an SF sort first. If the front one has none, no other has one at Z either, and the
  // front one is the nearest of those that hold Z.
  if (First.Sf)
    return At + Name + ", SF " + FormatSf(*First.Sf, Levels) + ", closest";
  return At + "no well has an SF there; " + Name + ", distance " + FormatHundredths(First.Distance) + ", nearest";
}

std::string AtDepthTable(const TVerdict& Verdict, double Z, const TTableOptions& Options) {
  const TScan& Scan = *Verdict.Scan;
  const TRules Rules = RulesOf(Verdict);
  const TSfLevels& Levels = Rules.Levels;
  const std::vector<TWellRules> Wells = RulesForWells(Rules, Scan);
  const bool Csv = Options.Format == TTableFormat::Csv;
  const std::vector<std::vector<TAhead>> Ahead = ScanAhead(Scan, Z, Wells);
  std::vector<TTableRow> Rows{Csv ? CsvHeader : Header};
  const std::vector<std::size_t> Order = AheadColumnOrder(Levels);
  if (Csv) {
    // The rows below walk the same Order, which keeps each crossing under its level's heading.
    for (const std::size_t k : Order)
      Rows.front().push_back(LevelName(Levels, k) + " ahead at");
    Rows.front().insert(Rows.front().end(), {"reason", "rules"});
  }
  const std::vector<TWellAtDepth> At = ScanAtDepth(Scan, Z);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i) {
    Rows.push_back(WellRow(Scan.Wells[i], At[i], Z, Wells[i], Csv));
    if (!Csv)
      continue;
    for (const std::size_t k : Order)
      Rows.back().push_back(AheadCell(Ahead[i][k]));
    // A well that is nowhere has no distance to judge, so its reason stays empty.
    Rows.back().push_back(At[i].Held == THeld::Nowhere ? ""
                                                       : JudgedReason(Judge(Wells[i], Z, At[i].Distance, At[i].Sf)));
    Rows.back().push_back(RulesName(Rules));
  }
  std::vector<bool> Aligned = Csv ? CsvRight : Right;
  // The flags are stretched to the final width of the header, which has to be read before Rows is
  // moved from on the next line. CSV with two levels has 10 + 2 + 2 = 14 columns; text keeps its
  // eight.
  Aligned.resize(Rows.front().size(), false);
  const std::string Table = TableLines(std::move(Rows), Aligned, Options);
  if (Csv)
    return Table;
  return RulesLine(Rules) + "\n" + AtDepthLine(Scan, Z, Levels) + "\n" + Table + AheadLine(Scan, Z, Levels, Ahead) +
         "\n";
}

std::string AtDepthTable(const TScan& Scan, double Z, const TSfLevels& Levels, const TTableOptions& Options) {
  return AtDepthTable(TVerdict{&Scan, Levels}, Z, Options);
}
