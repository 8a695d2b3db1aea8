// Aligned columns and CSV rows.
#include "verdict/TableText.h"

#include <algorithm>
#include <cstddef>


namespace {

// Characters, not bytes, for the columns to line up on a terminal.
std::size_t Width(const std::string& Utf8Text) {
  // UTF-8 continuation bytes have 10 as their top two bits, so counting the other bytes counts one
  // per character: "é" is the two bytes C3 A9 and counts 1.
  return static_cast<std::size_t>(
      std::count_if(Utf8Text.begin(), Utf8Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CsvCell(const std::string& Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos)
    return Text;
  std::string Quoted = "\"";
  for (const char c : Text) {
    // A quote inside a cell is doubled, so a"b comes out as "a""b".
    if (c == '"')
      Quoted += '"';
    Quoted += c;
  }
  return Quoted + "\"";
}

std::string CsvLine(const TTableRow& Row) {
  std::string Line;
  for (std::size_t i = 0; i < Row.size(); ++i)
    Line += (i ? "," : "") + CsvCell(Row[i]);
  return Line + "\n";
}

std::string AlignedLines(const std::vector<TTableRow>& Rows, const std::vector<bool>& Right) {
  // The header row sets the number of columns, so Rows must not be empty and no row may be longer
  // than the first.
  std::vector<std::size_t> Widths(Rows.front().size(), 0);
  for (const TTableRow& Row : Rows)
    for (std::size_t i = 0; i < Row.size(); ++i)
      Widths[i] = std::max(Widths[i], Width(Row[i]));
  std::string Text;
  for (const TTableRow& Row : Rows) {
    std::string Line;
    for (std::size_t i = 0; i < Row.size(); ++i) {
      // Widths[i] is the largest width in the column, so this unsigned subtraction cannot wrap
      // below zero.
      const std::string Pad(Widths[i] - Width(Row[i]), ' ');
      Line += (i ? "  " : "") + (Right[i] ? Pad + Row[i] : Row[i] + Pad);
    }
    // On a line of blanks only, the search gives npos, npos + 1 wraps to 0 and the whole line is
    // erased.
    Line.erase(Line.find_last_not_of(' ') + 1);
    Text += Line + "\n";
  }
  return Text;
}

}  // namespace

std::optional<TTableFormat> TableFormatOf(const std::string& Name) {
  if (Name == "text")
    return TTableFormat::Text;
  if (Name == "csv")
    return TTableFormat::Csv;
  return std::nullopt;
}

std::string TableLines(std::vector<TTableRow> Rows, const std::vector<bool>& Right, const TTableOptions& Options) {
  const bool Csv = Options.Format == TTableFormat::Csv;
  std::vector<bool> Aligned = Right;
  if (Options.Report) {
    Rows.front().insert(Rows.front().begin(), Csv ? "report" : "Report");
    for (std::size_t i = 1; i < Rows.size(); ++i)
      Rows[i].insert(Rows[i].begin(), *Options.Report);
    // Right has no entry for the report column; without this one, each flag would apply to the
    // column before its own.
    Aligned.insert(Aligned.begin(), false);
  }
  if (!Csv)
    return AlignedLines(Rows, Aligned);
  std::string Text;
  for (std::size_t i = Options.CsvHeader ? 0 : 1; i < Rows.size(); ++i)
    Text += CsvLine(Rows[i]);
  return Text;
}
