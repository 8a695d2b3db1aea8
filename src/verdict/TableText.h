// What the verdict's tables for the shell share: their two formats and options, and the rows (in
// UTF-8) made into aligned text columns or CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class TTableFormat { Text, Csv };

// The format --closest names: "text" (as the bare option gives it) or "csv"; nothing for any other.
std::optional<TTableFormat> TableFormatOf(const std::string& Name);

struct TTableOptions {
  TTableFormat Format = TTableFormat::Text;
  // A first column naming the report, for a run over several.
  std::optional<std::string> Report;
  // CSV: whether the header row opens this table (only the first of several reports has one).
  bool CsvHeader = true;
};

using TTableRow = std::vector<std::string>;

// Rows, the header first, each line ending in a line feed. Text: columns as wide as their widest
// cell in characters, two spaces apart, no trailing spaces, the columns where Right is true aligned
// on the right. CSV: cells quoted where they must be, the header row only when Options ask for it.
// With Options' report, a first column names it. Every row is as long as Right.
std::string TableLines(std::vector<TTableRow> Rows, const std::vector<bool>& Right, const TTableOptions& Options);
