// What a drawing's title block tells of its file, on every system: the file's name as the user
// wrote it (read back from the SVG; every format and the map windows draw the same facts), the
// report's unit wherever its header or headings give it, and the well line read as a sentence.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "map/files/MapFiles.h"
#include "map/files/MapSource.h"
#include "map/files/SourceTitle.h"
#include "survey/CodePage1252.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

namespace {

// Goes through char8_t so that the path takes the bytes as UTF-8 on every system. A path made from
// a plain std::string takes them in the system's own narrow encoding, which on Windows need not be
// UTF-8.
std::filesystem::path FolderPath(const std::string& Utf8) {
  return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

std::string SmallReport() {
  return ReportText({"Survey"}, WellpathBlock("A-1", {StationRow("1000.00", "90.00", "100.00", "60.00")}));
}

struct TNameCase {
  const char* What;
  std::string Folder;  // UTF-8, as every path inside the program; empty for none
  std::string Name;
  bool Cir;
  std::string Source;  // the title block's source, Windows-1252
};

TEST(SourceTitle, TheFileIsNamedAsTheUserWroteIt) {
  // The names are spelt as bytes: ø is C3 B8 in UTF-8 and F8 in Windows-1252, the euro sign E2 82
  // AC and 80. The Cyrillic letter D0 B0 has no place in Windows-1252, so its two bytes become one
  // question mark.
  const TNameCase Cases[] = {
      {"a report's name beyond ASCII", "", "rapport-\xC3\xB8.txt", false, "rapport-\xF8.txt"},
      {"a CIR file's name, the euro sign among it", "", "Karte-\xC3\x98\xE2\x82\xAC.cir", true, "Karte-\xD8\x80.cir"},
      {"a folder beyond ASCII is no part of it", "Bohrung-\xC3\x9F", "r.txt", false, "r.txt"},
      {"a letter the drawings' code page has not", "", "\xD0\xB0-1.txt", false, "?-1.txt"},
  };
  for (const TNameCase& Case : Cases) {
    TTempDir Dir;
    std::string Path = Dir.Path();
    if (!Case.Folder.empty()) {
      // Path stays a UTF-8 string for LoadMap, and FolderPath converts it just to create the
      // folder. create_directory returns false for a folder that is already there, so each case
      // needs its own TTempDir.
      Path = Dir / Case.Folder;
      ASSERT_TRUE(std::filesystem::create_directory(FolderPath(Path))) << Case.What;
    }
    Path += "/" + Case.Name;
    WriteBytes(Path, Case.Cir ? ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir") : SmallReport());
    std::ostringstream Messages;
    TBatchOptions Options;
    Options.DecimalSeparator = ".";
    const std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages, Options);
    ASSERT_TRUE(Loaded) << Case.What << ": " << Messages.str();
    EXPECT_EQ(Loaded->Facts.Source, Case.Source) << Case.What;
    EXPECT_EQ(Loaded->Facts.FromReport, !Case.Cir) << Case.What;
    const TDrawing Drawing{Loaded->Map, TView::Map, nullptr, {}, {}, Loaded->Facts};
    // The source is turned back from Windows-1252 because the SVG holds UTF-8. The bracket before
    // the name and the closing tag after it pin both ends of the text, so a folder left in front
    // of r.txt would fail here.
    EXPECT_NE(RenderMap(Drawing, TMapFormat::Svg, {800, 500}).find(">" + Windows1252ToUtf8(Case.Source) + "</text>"),
              std::string::npos)
        << Case.What;
  }
}

// A report's 19 header lines with its well line and its depth line as given, then one wellpath
// block whose headings are Headings.
std::string ReportWith(const std::string& WellLine, const std::string& DepthLine,
                       const std::vector<std::string>& Headings) {
  // Indexes count from 0, so these are the 12th and 17th header lines. They are replaced in place,
  // which keeps the number of header lines, and with it the place of all that follows, unchanged.
  std::vector<std::string> Header = HeaderLines();
  Header[11] = WellLine;
  Header[16] = DepthLine;
  return JoinLines(Lines({Header, {"Survey", ""}, {WellpathLine("A-1")}, Headings,
                          {StationRow("1000.00", "90.00", "100.00", "60.00"), SiteLine()}}));
}

const std::string Well = "Well:               N-17";
const std::string NoRange = "Depth:     1500.00 to 3250.50";
const std::string FeetRange = "Depth Range:         500.00 to  12600.00 ft";

struct TUnitCase {
  const char* What;
  std::string DepthLine;
  std::vector<std::string> Headings;
  std::string Unit;
};

TEST(ReadReportHeader, TheUnitWhereverTheReportGivesIt) {
  // A unit in the row below belongs to the heading it stands under, so the blanks in these strings
  // matter. Dist and (m) both begin at column 19; Distance begins at column 22 and (usft) at 24,
  // still under the word. In the case that gives none, (deg) ends at column 16, before Dist
  // begins.
  const TUnitCase Cases[] = {
      {"beside the distance heading", NoRange, {"    MD      Inc   Dist (m)  Sep (m)"}, "m"},
      {"in the row of units below the heading",
       NoRange,
       {"    MD      Inc   Dist     Sep", "   (ft)    (deg)  (m)      (ft)"},
       "m"},
      {"below a heading spelt out, under its word",
       NoRange,
       {"    MD      Sep      Distance", "   (ft)    (ft)        (usft)"},
       "usft"},
      {"a row below whose brackets stand under other headings gives none",
       NoRange,
       {"    MD      Inc   Dist", "   (ft)    (deg)"},
       ""},
      {"only in the depth range line", FeetRange, {"    MD      Inc   Distance"}, "ft"},
      {"the distance heading's unit before the depth range's", FeetRange, {"    MD   Dist (m)"}, "m"},
      {"a depth range of numbers only", "Depth Range:         500.00 to  12600.00", {"    MD   Distance"}, ""},
      {"nowhere", NoRange, HeadingLines(), ""},
  };
  for (const TUnitCase& Case : Cases) {
    TTempDir Dir;
    WriteBytes(Dir / "r.txt", ReportWith(Well, Case.DepthLine, Case.Headings));
    EXPECT_EQ(ReadReportHeader(Dir / "r.txt").Unit, Case.Unit) << Case.What;
  }
}

struct TWellLineCase {
  const char* What;
  std::string FileWell;  // the report's well line from column 21, or the CIR file's well
  bool Report;
  std::optional<std::string> Option;
  std::string Shown;
};

TEST(SourceTitle, TheWellLineReadsAsASentence) {
  const TWellLineCase Cases[] = {
      {"a report's runs of blanks made one", "N-17 (Plan 3)          Wellbore: OH", true, std::nullopt,
       "N-17 (Plan 3) Wellbore: OH"},
      {"a CIR file's too", "NP-04  (Ref: Slot 04 / Wellpath NP-04 Plan", false, std::nullopt,
       "NP-04 (Ref: Slot 04 / Wellpath NP-04 Plan"},
      {"a well given as an option stays as the user wrote it", "N-17     OH", true, "N-17  as typed", "N-17  as typed"},
  };
  for (const TWellLineCase& Case : Cases) {
    TTempDir Dir;
    // The label and its blanks fill 20 columns, which puts FileWell at column 21. The CIR case
    // writes this report too, but its header is not handed on below.
    WriteBytes(Dir / "r.txt", ReportWith("Well:               " + Case.FileWell, NoRange, HeadingLines()));
    const TReportHeader Header = ReadReportHeader(Dir / "r.txt");
    TMapHeader Map;
    // A report's map starts with the short N-17, so the longer line expected can have come just
    // from the header. A CIR case starts with its own well, blanks and all.
    Map.Well = Case.Option ? *Case.Option : Case.Report ? "N-17" : Case.FileWell;
    TBatchOptions Options;
    Options.Well = Case.Option;
    // Changes Map.Well in place. A null header stands for a CIR file, which leaves the map's own
    // well as the text to tidy.
    SourceTitle(Dir / "r.txt", Case.Report ? &Header : nullptr, Options, Map);
    EXPECT_EQ(Map.Well, Case.Shown) << Case.What;
  }
}

}  // namespace
