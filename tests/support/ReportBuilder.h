// Small travelling cylinder reports for tests, laid out at the columns the reader and the picker
// look at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of a data row's fields; each test changes only the ones it is about.
struct TRowFields {
  std::string RefDepth = "1000.00";
  std::string Value2 = "10.50";
  std::string Value3 = "20.25";
  std::string Value4 = "-30.75";
  std::string Bearing = "90.00";
  std::string Value6 = "45.50";
  std::string Distance = "100.00";
  std::string Separation = "60.00";
  std::string Note = "  Pass     OSF 5.21";
};

// Writes Text into Line from column First on, padding the line with blanks as needed.
void PutAt(std::string& Line, int First, std::string_view Text);
// Writes Text into Line so that it ends at column Last, padding the line with blanks as needed.
void PutRight(std::string& Line, int Last, std::string_view Text);

// A data row: each field right-aligned in its columns, the note from column 108.
std::string DataRow(const TRowFields& Fields);
// A data row of a station at Depth: its bearing, distance and separation (blank: "").
std::string StationRow(const char* Depth, const char* Bearing, const char* Distance, const char* Separation);

// A wellpath line naming Name (from column 13).
std::string WellpathLine(std::string_view Name);
// The heading lines that open a wellpath block, one for each key that never marks a data row.
std::vector<std::string> HeadingLines();
// A "Site:" line, which ends a wellpath block.
std::string SiteLine();
// A whole wellpath block: its wellpath line, the heading lines, Rows and its "Site:" line.
std::vector<std::string> WellpathBlock(std::string_view Name, const std::vector<std::string>& Rows);

// The 19 header lines: field "North Sea Block 7" on line 10, well "NS7-A12" on line 12, depths
// "1500.00" and "3250.50" on line 17.
std::vector<std::string> HeaderLines();

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& Lines);
// The header, the survey-program lines from line 20 and an empty line after them, then Body.
std::string ReportText(const std::vector<std::string>& SurveyProgram, const std::vector<std::string>& Body);

// Concatenates line lists.
std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> Parts);

// A report whose survey program is one line, with one wellpath block of two data rows.
std::string TwoRowReport(const std::string& SurveyProgram, const std::string& WellName);

// Every byte but NUL, CR and LF, which a one-line control or a memo line cannot hold as such.
std::string EveryLineByte();
