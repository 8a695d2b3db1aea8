// The PDF map read back as a reader finds its way through it: the cross-reference table points at
// every object, each page's content is as long as it says and inflates, the page has the asked
// size, the content's numbers are plain decimals and its saved states and texts are balanced, and
// texts from the file are escaped so that none can end its string early. A drawing of several
// sheets gives a page each.
#include <gtest/gtest.h>

#include <zlib.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cir/CirReader.h"
#include "map/draw/MapDrawing.h"
#include "paint/PdfPainter.h"

namespace {

struct TPdf {
  std::string Bytes;
  std::string Content;  // the first page's content, inflated
  std::vector<std::string> Pages;  // every page's content, inflated, in file order
};

std::string Inflated(const std::string& Deflated) {
  z_stream Stream{};
  EXPECT_EQ(inflateInit(&Stream), Z_OK);
  Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Deflated.data()));
  Stream.avail_in = static_cast<uInt>(Deflated.size());
  std::string Out;
  char Buffer[65536];
  int Result = Z_OK;
  while (Result == Z_OK) {
    Stream.next_out = reinterpret_cast<Bytef*>(Buffer);
    Stream.avail_out = sizeof Buffer;
    Result = inflate(&Stream, Z_NO_FLUSH);
    Out.append(Buffer, sizeof Buffer - Stream.avail_out);
  }
  EXPECT_EQ(Result, Z_STREAM_END);
  inflateEnd(&Stream);
  return Out;
}

// The file, after checking that a reader can find each of its objects and each content's end.
TPdf Read(const std::string& Document) {
  TPdf Pdf{Document, "", {}};
  const std::string& Bytes = Pdf.Bytes;
  EXPECT_TRUE(Bytes.starts_with("%PDF-1.4\n"));
  EXPECT_TRUE(Bytes.ends_with("\n%%EOF\n"));

  const std::size_t StartXref = Bytes.rfind("startxref\n");
  const std::size_t Xref = std::stoul(Bytes.substr(StartXref + 10));
  EXPECT_EQ(Bytes.compare(Xref, 5, "xref\n"), 0);
  std::istringstream Table(Bytes.substr(Xref + 5));
  int First = 0, Count = 0;
  Table >> First >> Count;
  EXPECT_EQ(First, 0);
  EXPECT_GE(Count, 9);
  std::string Offset, Generation, Kind;
  Table >> Offset >> Generation >> Kind;
  EXPECT_EQ(Kind, "f");
  for (int Object = 1; Object < Count; ++Object) {
    Table >> Offset >> Generation >> Kind;
    EXPECT_EQ(Offset.size(), 10u);
    EXPECT_EQ(Bytes.compare(std::stoul(Offset), std::to_string(Object).size() + 7, std::to_string(Object) + " 0 obj\n"),
              0)
        << "object " << Object;
  }
  EXPECT_NE(Bytes.find("trailer\n<< /Size " + std::to_string(Count) + " /Root 1 0 R"), std::string::npos);

  const std::regex StreamStart("\\d+ 0 obj\n<< /Length (\\d+) /Filter /FlateDecode >>\nstream\n");
  for (auto Stream = std::sregex_iterator(Bytes.begin(), Bytes.end(), StreamStart); Stream != std::sregex_iterator();
       ++Stream) {
    const std::size_t Start = static_cast<std::size_t>(Stream->position(0) + Stream->length(0));
    const std::size_t Length = std::stoul((*Stream)[1]);
    EXPECT_EQ(Bytes.compare(Start + Length, 18, "\nendstream\nendobj\n"), 0);
    Pdf.Pages.push_back(Inflated(Bytes.substr(Start, Length)));
  }
  EXPECT_FALSE(Pdf.Pages.empty());
  if (!Pdf.Pages.empty())
    Pdf.Content = Pdf.Pages.front();
  return Pdf;
}

TPdf Render(const TCirMap& Map, double Width, double Height) {
  TPdfPainter Painter(Width, Height, Map.Header.Well);
  DrawMap(Map, Painter);
  return Read(Painter.Document());
}

int Lines(const std::string& Content, const std::regex& Pattern) {
  int Count = 0;
  std::istringstream Text(Content);
  for (std::string Line; std::getline(Text, Line);)
    Count += std::regex_search(Line, Pattern);
  return Count;
}

TEST(PdfMap, AReaderFindsEveryPartAndTheContentIsWellFormed) {
  const TCirMap Map = ReadCirFile(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir");
  const TPdf Pdf = Render(Map, 600, 400);
  EXPECT_NE(Pdf.Bytes.find("/MediaBox [0 0 600 400]"), std::string::npos);
  for (const char* Font : {"/BaseFont /Helvetica /Encoding /WinAnsiEncoding", "/BaseFont /Helvetica-Bold ",
                           "/BaseFont /Courier "})
    EXPECT_NE(Pdf.Bytes.find(Font), std::string::npos) << Font;

  // Strings and dash arrays aside, every token is a number with at most two decimals or an operator
  // or name: no exponent, no "nan".
  const std::string Tokens =
      std::regex_replace(std::regex_replace(Pdf.Content, std::regex(R"(\((\\.|[^\\)])*\))"), " "), std::regex("[\\[\\]]"),
                         " ");
  std::istringstream Words(Tokens);
  const std::regex Token("-?\\d+(\\.\\d\\d?)?|/?[A-Za-z][A-Za-z0-9]*|\\*");
  for (std::string Word; Words >> Word;)
    ASSERT_TRUE(std::regex_match(Word, Token)) << Word;

  EXPECT_EQ(Lines(Pdf.Content, std::regex("^q( |$)")), Lines(Pdf.Content, std::regex("^Q$")));
  EXPECT_EQ(Lines(Pdf.Content, std::regex("^BT ")), Lines(Pdf.Content, std::regex(" ET$")));
  // Each circle is four curves: the 29 no-go circles inside the map, each outlined and filled, and
  // the four distance rings.
  EXPECT_GE(Lines(Pdf.Content, std::regex(" c$")), 4 * (2 * 29 + 4));
  // Text drawn as outlines, for the white halo round labels, goes back to filled letters.
  EXPECT_EQ(Lines(Pdf.Content, std::regex("^1 Tr$")), Lines(Pdf.Content, std::regex("^0 Tr$")));
}

// Each sheet its own page, fitted on its own; a filled polygon is one closed path under its
// transparency.
TEST(PdfMap, EachSheetIsAPageAndPolygonsAreFilledPaths) {
  TPdfPainter Painter(200, 100, "Pages");
  ASSERT_TRUE(Painter.HasPages());
  const TPoint Triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  Painter.Begin({0, 0, 20, 10});
  Painter.Polygon(Triangle, {{255, 0, 0}, 0.5}, "nogoarea");
  Painter.NewPage({0, 0, 10, 10});
  Painter.Polygon(Triangle, {{0, 0, 255}, 1}, "nogoarea");
  Painter.End();
  const TPdf Pdf = Read(Painter.Document());

  EXPECT_NE(Pdf.Bytes.find("/Kids [3 0 R 5 0 R] /Count 2"), std::string::npos);
  EXPECT_NE(Pdf.Bytes.find("/Contents 4 0 R"), std::string::npos);
  EXPECT_NE(Pdf.Bytes.find("/Contents 6 0 R"), std::string::npos);
  ASSERT_EQ(Pdf.Pages.size(), 2u);
  // The first sheet fills the page (10 points a unit); the second, square, is 10 points a unit too,
  // centred across.
  EXPECT_NE(Pdf.Pages[0].find("1 0 0 rg\nq /GS0 gs\n0 0 m\n100 0 l\n0 100 l\nh f\nQ\n"), std::string::npos)
      << Pdf.Pages[0];
  EXPECT_NE(Pdf.Pages[1].find("0 0 1 rg\nq /GS1 gs\n50 0 m\n150 0 l\n50 100 l\nh f\nQ\n"), std::string::npos)
      << Pdf.Pages[1];
  EXPECT_NE(Pdf.Bytes.find("/ca 0.500000 /CA 0.500000"), std::string::npos);
}

TEST(PdfMap, TextsFromTheFileAreEscaped) {
  TCirMap Map = ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");
  Map.Wells[0].Name = "W (1) \\ \xD8\x01";
  Map.Header.Well = "T (\xD8)";
  const TPdf Pdf = Render(Map, 600, 400);
  EXPECT_NE(Pdf.Content.find("(W \\(1\\) \\\\ \\330 ) Tj"), std::string::npos);
  EXPECT_NE(Pdf.Bytes.find("/Title <FEFF00540020002800D80029>"), std::string::npos);
}

// The files' texts are Windows-1252, and so is WinAnsiEncoding: the euro sign is 0x80 in both, and
// U+20AC in the title. A byte the code page leaves unassigned is a blank.
TEST(PdfMap, TheEuroSignIsItsCodePageByte) {
  TCirMap Map = ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");
  Map.Wells[0].Name = "\x80 5\x81";
  Map.Header.Well = "\x80";
  const TPdf Pdf = Render(Map, 600, 400);
  EXPECT_NE(Pdf.Content.find("(\\200 5 ) Tj"), std::string::npos);
  EXPECT_NE(Pdf.Bytes.find("/Title <FEFF20AC>"), std::string::npos);
}

}  // namespace
