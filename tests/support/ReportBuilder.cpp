// Report lines for tests, each field at its columns.
#include "support/ReportBuilder.h"

// Builds report text from lines whose fields stand at fixed columns, counted from 1. Lines grow
// with blanks as fields are put in, and a later field overwrites what it overlaps. Rows and
// headings are gathered into blocks, blocks into a body, and the whole is joined with CR LF only
// at the end.
void PutAt(std::string& Line, int First, std::string_view Text) {
  const std::size_t Start = static_cast<std::size_t>(First - 1);
  if (Line.size() < Start + Text.size())
    Line.resize(Start + Text.size(), ' ');
  Line.replace(Start, Text.size(), Text);
}

void PutRight(std::string& Line, int Last, std::string_view Text) {
  // With Last 11 and "1234.56", seven characters, the text starts at 11 - 7 + 1 = 5. Text must not
  // be longer than Last, or the start would fall before column 1.
  PutAt(Line, Last - static_cast<int>(Text.size()) + 1, Text);
}

std::string DataRow(const TRowFields& Fields) {
  std::string Line;
  PutRight(Line, 11, Fields.RefDepth);
  PutRight(Line, 21, Fields.Value2);
  PutRight(Line, 30, Fields.Value3);
  PutRight(Line, 40, Fields.Value4);
  PutRight(Line, 64, Fields.Bearing);
  PutRight(Line, 72, Fields.Value6);
  PutRight(Line, 90, Fields.Distance);
  // Fills the separation field, columns 98 to 107, with ten blanks. It comes before the separation
  // so that an empty one leaves the field blank and the row still 107 characters long.
  PutAt(Line, 98, "          ");
  PutRight(Line, 107, Fields.Separation);
  PutAt(Line, 108, Fields.Note);
  return Line;
}

std::string WellpathLine(std::string_view Name) {
  std::string Line = "  Wellpath:";
  // The key ends in column 11, so column 12 is left blank before the name.
  PutAt(Line, 13, Name);
  return Line;
}

std::vector<std::string> HeadingLines() {
  // The three headings are as long as data rows even when trimmed, so only their keys in columns 3
  // to 7, "Compa", "Refer" and "    M", keep them from being read as data.
  std::string Compass = "  Compass travelling cylinder scan of offset wellpaths";
  PutAt(Compass, 100, "Page 1 of 1, scan radius");
  std::string Reference = "  Reference wellpath NS7-A12, north reference grid";
  PutAt(Reference, 100, "Offset results per station");
  std::string Columns = "      MD       Inc      Azi      TVD";
  PutAt(Columns, 58, "Bearing  Hi-Side    Distance    Separation  Warning");
  PutAt(Columns, 115, "Rule applied");
  return {Compass, Reference, Columns};
}

std::string SiteLine() { return "  Site: Block 7 platform"; }

std::vector<std::string> WellpathBlock(std::string_view Name, const std::vector<std::string>& Rows) {
  return Lines({{WellpathLine(Name)}, HeadingLines(), Rows, {SiteLine()}});
}

std::vector<std::string> HeaderLines() {
  std::vector<std::string> Header(19);
  Header[0] = "  Quarlex Drilling Services";
  Header[2] = "  Travelling Cylinder Report";
  Header[9] = "  Field:";
  PutAt(Header[9], 21, "North Sea Block 7");
  Header[11] = "  Well:";
  PutAt(Header[11], 21, "NS7-A12");
  Header[16] = "  Depth:";
  PutRight(Header[16], 27, "1500.00");
  PutAt(Header[16], 29, "to");
  PutRight(Header[16], 40, "3250.50");
  return Header;
}

std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines)
    Text += Line + "\r\n";
  return Text;
}

std::string ReportText(const std::vector<std::string>& SurveyProgram, const std::vector<std::string>& Body) {
  // The empty line ends the survey program; without it the body would be taken as part of it.
  return JoinLines(Lines({HeaderLines(), SurveyProgram, {""}, Body}));
}

std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> Parts) {
  std::vector<std::string> All;
  for (const auto& Part : Parts)
    All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

std::string StationRow(const char* Depth, const char* Bearing, const char* Distance, const char* Separation) {
  // The fields not given here keep the defaults of TRowFields.
  TRowFields F;
  F.RefDepth = Depth;
  F.Bearing = Bearing;
  F.Distance = Distance;
  F.Separation = Separation;
  return DataRow(F);
}

std::string TwoRowReport(const std::string& SurveyProgram, const std::string& WellName) {
  TRowFields Deeper;
  Deeper.RefDepth = "1100.00";
  // The first row has the default depth and the second 1100.00; both belong to one well.
  return ReportText({SurveyProgram}, WellpathBlock(WellName, {DataRow({}), DataRow(Deeper)}));
}

std::string EveryLineByte() {
  std::string Bytes;
  // Starts at 1 to leave out the zero byte. Without CR and LF, 253 bytes remain.
  for (int Byte = 1; Byte <= 255; ++Byte)
    if (Byte != '\r' && Byte != '\n')
      Bytes += static_cast<char>(Byte);
  return Bytes;
}
