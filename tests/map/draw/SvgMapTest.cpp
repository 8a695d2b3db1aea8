// The SVG map read back as XML: each well's no-go circles at their CIR centres and radii, its
// trace through its well points, its tics, and the distance rings' labels.
#include <gtest/gtest.h>

#include <expat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cir/CirReader.h"
#include "map/draw/DrawingNames.h"
#include "map/draw/MapDrawing.h"
#include "paint/SvgPainter.h"

namespace {

using TTexts = std::vector<std::string>;

// Coordinates stay as the SVG has them, Y downwards. R carries no sign; a negative CIR radius
// shows as Dashed.
struct TSvgCircle {
  double X, Y, R;
  bool Dashed;
  bool Clipped;
};

struct TSvgWell {
  std::vector<TSvgCircle> Circles;
  std::vector<std::vector<std::pair<double, double>>> Traces;
  int Tics = 0;
  TTexts TicLabels;
  TTexts Names;
  TTexts Notes;
  TTexts TraceStrokes;  // colour and dash pattern of each trace
};

// Groups with the same data-name end up in one entry, so tests that count wells need distinct
// names.
struct TSvgMap {
  std::string Width, Height;
  std::map<std::string, TSvgWell> Wells;  // by data-name, UTF-8
  TTexts RingLabels;
  TTexts Bearings;
};

// 0xD8 becomes C3 98: the top two bits go into the first byte, the lower six into the second.
// Bytes 0x80 to 0x9F differ between Latin-1 and Windows-1252, which is why the euro test spells
// out its expected bytes.
std::string Utf8FromLatin1(const std::string& Bytes) {
  std::string Utf8;
  for (const unsigned char Byte : Bytes) {
    if (Byte < 0x80) {
      Utf8 += static_cast<char>(Byte);
    } else {
      Utf8 += static_cast<char>(0xC0 | (Byte >> 6));
      Utf8 += static_cast<char>(0x80 | (Byte & 0x3F));
    }
  }
  return Utf8;
}

// A separator at the very end adds no empty part, but two in a row do. Empty text gives no parts.
std::vector<std::string> Split(const std::string& Text, char Separator) {
  std::vector<std::string> Parts;
  std::istringstream Stream(Text);
  for (std::string Part; std::getline(Stream, Part, Separator);)
    Parts.push_back(Part);
  return Parts;
}

// Gives 0 for missing or unreadable text instead of throwing, so a lost attribute shows up as a
// wrong coordinate.
double Number(const std::string& Text) { return std::strtod(Text.c_str(), nullptr); }

// Expat's callbacks fill Svg; the text of a label element is gathered until its end tag.
struct TSvgReading {
  TSvgMap Svg;
  // Points into Svg.Wells, whose entries stay in place when others are added to the map.
  TSvgWell* Well = nullptr;
  // The list that the open label's text will go to; null while no label is being read.
  TTexts* TextTo = nullptr;
  std::string Text;
  int Depth = 0;
  int TextDepth = 0;

  // Sorts an element by its tag or class. Marks such as circles, traces and tics count only while
  // a well group is current, and a label only picks its list here; its text is stored by End.
  void Start(const std::string& Name, const std::map<std::string, std::string>& Attributes) {
    ++Depth;
    const auto Value = [&](const char* Key) {
      const auto Found = Attributes.find(Key);
      return Found == Attributes.end() ? std::string() : Found->second;
    };
    const std::string Class = Value("class");
    TTexts* Labels = nullptr;
    if (Name == "svg") {
      Svg.Width = Value("width");
      Svg.Height = Value("height");
    } else if (Name == "g") {
      // The entry is created even if nothing is drawn in the group, so an empty well can still be
      // looked up. A group of another class clears Well, so its contents are not credited to the
      // well before it.
      Well = Class == "well" ? &Svg.Wells[Value("data-name")] : nullptr;
    } else if (Class == "ring-label") {
      Labels = &Svg.RingLabels;
    } else if (Class == "bearing") {
      Labels = &Svg.Bearings;
    } else if (Well && Class == "nogo") {
      // Only the presence of the dash and clip attributes is recorded, not their values.
      Well->Circles.push_back({Number(Value("cx")), Number(Value("cy")), Number(Value("r")),
                               Attributes.count("stroke-dasharray") == 1, Attributes.count("clip-path") == 1});
    } else if (Well && Class == "trace") {
      // Joining the colour and the dash pattern makes two traces equal only when both agree; a
      // solid line leaves the second half empty.
      Well->TraceStrokes.push_back(Value("stroke") + " " + Value("stroke-dasharray"));
      auto& Trace = Well->Traces.emplace_back();
      for (const std::string& Station : Split(Value("points"), ' ')) {
        const std::vector<std::string> XY = Split(Station, ',');
        // at() throws if a station lacks its comma, rather than reading past the parts.
        Trace.emplace_back(Number(XY.at(0)), Number(XY.at(1)));
      }
    } else if (Well && Class == "tic") {
      ++Well->Tics;
    } else if (Well && Class == "tic-label") {
      Labels = &Well->TicLabels;
    } else if (Well && Class == "well-name") {
      Labels = &Well->Names;
    } else if (Well && Class == "legend-note") {
      Labels = &Well->Notes;
    }
    if (Labels) {
      TextTo = Labels;
      // Remembers the label's own depth, so the end tag of an element nested in it does not close
      // the text early.
      TextDepth = Depth;
      Text.clear();
    }
  }

  // Compares before stepping back: Start raised Depth before noting it, so the label's end tag
  // sees the same number.
  void End() {
    if (TextTo && Depth == TextDepth) {
      TextTo->push_back(Text);
      TextTo = nullptr;
    }
    --Depth;
  }
};

// The SVG read back by expat, an XML reader of its own, which also checks that it is well formed.
TSvgMap ReadSvg(const std::string& Document) {
  TSvgReading Reading;
  XML_Parser Parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(Parser, &Reading);
  XML_SetElementHandler(
      Parser,
      [](void* Data, const XML_Char* Name, const XML_Char** Attributes) {
        std::map<std::string, std::string> Map;
        for (int i = 0; Attributes[i]; i += 2)
          Map[Attributes[i]] = Attributes[i + 1];
        static_cast<TSvgReading*>(Data)->Start(Name, Map);
      },
      [](void* Data, const XML_Char*) { static_cast<TSvgReading*>(Data)->End(); });
  XML_SetCharacterDataHandler(Parser, [](void* Data, const XML_Char* Text, int Length) {
    auto* State = static_cast<TSvgReading*>(Data);
    if (State->TextTo)
      State->Text.append(Text, static_cast<std::size_t>(Length));
  });
  // The check below only records a failure and goes on, because the parser must still be freed and
  // the function has to return a map. What was read up to the error is returned.
  const bool Parsed = XML_Parse(Parser, Document.data(), static_cast<int>(Document.size()), 1) == XML_STATUS_OK;
  EXPECT_TRUE(Parsed) << XML_ErrorString(XML_GetErrorCode(Parser)) << " at line "
                      << XML_GetCurrentLineNumber(Parser);
  XML_ParserFree(Parser);
  return Reading.Svg;
}

// Goes through the real drawing code, so the tests see the finished document and not the painter's
// calls.
std::string DrawSvg(const TCirMap& Map) {
  TSvgPainter Painter(800, 500);
  DrawMap(Map, Painter);
  return Painter.Document();
}

// Read once, before main, and shared as a constant; tests that need a change work on a copy. An
// exception here would end the program before any test starts.
const TCirMap TwoWells = ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");

// Numbers are compared exactly, not within a tolerance: the decimals written to the SVG must read
// back as the same doubles.
TEST(SvgMap, EachWellsCirclesTraceAndTicsAsTheCirFileHasThem) {
  const TSvgMap Svg = ReadSvg(DrawSvg(TwoWells));
  EXPECT_EQ(Svg.Width, "800");
  EXPECT_EQ(Svg.Height, "500");
  ASSERT_EQ(Svg.Wells.size(), TwoWells.Wells.size());
  for (const TMapWell& Well : TwoWells.Wells) {
    SCOPED_TRACE(Well.Name);
    // Checked first, because at() on a missing name would throw instead of naming the well that
    // failed.
    ASSERT_EQ(Svg.Wells.count(Utf8FromLatin1(Well.Name)), 1u);
    const TSvgWell& Drawn = Svg.Wells.at(Utf8FromLatin1(Well.Name));
    // Drawing coordinates are the CIR file's plot units with y downwards.
    ASSERT_EQ(Drawn.Circles.size(), Well.Circles.size());
    for (std::size_t i = 0; i < Well.Circles.size(); ++i) {
      EXPECT_EQ(Drawn.Circles[i].X, Well.Circles[i].X);
      EXPECT_EQ(Drawn.Circles[i].Y, -Well.Circles[i].Y);
      EXPECT_EQ(Drawn.Circles[i].R, std::abs(Well.Circles[i].Radius));
      // The sign of a CIR radius only selects the dashes; the size drawn is its absolute value.
      EXPECT_EQ(Drawn.Circles[i].Dashed, Well.Circles[i].Radius < 0);
      EXPECT_TRUE(Drawn.Circles[i].Clipped);
    }
    ASSERT_EQ(Drawn.Traces.size(), 1u);
    // Built with Y negated and compared as a whole, so a missing, extra or reordered station fails
    // too.
    std::vector<std::pair<double, double>> Stations;
    for (const auto& Point : Well.Points)
      Stations.emplace_back(Point.X, -Point.Y);
    EXPECT_EQ(Drawn.Traces[0], Stations);
    EXPECT_EQ(Drawn.Tics, static_cast<int>(Well.Tics.size()));
  }
  EXPECT_EQ(Svg.Wells.at("Plan #3 (Rev A)").TicLabels, TTexts({"600", "720"}));
  // The label drops the bracketed part, while data-name keeps the full name.
  EXPECT_EQ(Svg.Wells.at("Plan #3 (Rev A)").Names, TTexts{"Plan #3"});
  EXPECT_EQ(Svg.Wells.at("B-2").Names, TTexts{"B-2"});
}

TEST(SvgMap, RingsLabelledInReportUnitsAndTheFourBearings) {
  const TSvgMap Svg = ReadSvg(DrawSvg(TwoWells));
  // The farthest well point lies 15 plot units out: 300 report units, six rings of 50.
  EXPECT_EQ(Svg.RingLabels, TTexts({"50", "100", "150", "200", "250", "300"}));
  for (const char* Letter : {"N", "E", "S", "W"})
    EXPECT_NE(std::find(Svg.Bearings.begin(), Svg.Bearings.end(), Letter), Svg.Bearings.end()) << Letter;
}

TEST(SvgMap, NamesWithMarkupAndLatin1BytesStayReadable) {
  TCirMap Map = TwoWells;
  Map.Wells[1].Name = "D\xD8LE <2> & \"3\"";
  // XML 1.0 forbids this control character even when escaped. If it reached the document, expat
  // would refuse it and ReadSvg would record the failure.
  Map.Header.Client = "\x01Quarlex";
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  // Expat has already undone the escaping, so the name is compared with its plain markup
  // characters.
  EXPECT_EQ(Svg.Wells.count("D\xC3\x98LE <2> & \"3\""), 1u);
}

// The files' texts are Windows-1252: the euro sign's byte 0x80 is written as U+20AC, and a byte the
// code page leaves unassigned as a blank.
TEST(SvgMap, TheEuroSignIsWrittenAsItself) {
  TCirMap Map = TwoWells;
  // 0x81 has no character in Windows-1252; the expected name therefore ends in a blank.
  Map.Wells[1].Name = "\x80 5\x81";
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  EXPECT_EQ(Svg.Wells.count("\xE2\x82\xAC 5 "), 1u);
}

// The name must not depend on the trace: a well that has lost its points is still labelled.
TEST(SvgMap, AWellWithoutPointsHasNoTrace) {
  TCirMap Map = TwoWells;
  Map.Wells[1].Points.clear();
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  EXPECT_TRUE(Svg.Wells.at("B-2").Traces.empty());
  EXPECT_EQ(Svg.Wells.at("B-2").Names, TTexts{"B-2"});
}

TEST(SvgMap, TwentyEightWellsTwentyEightStrokes) {
  TCirMap Map;
  for (int i = 0; i < 28; ++i) {
    TMapWell& Well = Map.Wells.emplace_back();
    Well.Name = "W" + std::to_string(i);
    // Two stations a plot unit apart give every well a real line, and the names W0 to W27 keep
    // their entries separate.
    Well.Points = {{1.0 + i * 0.5, 0}, {1.0 + i * 0.5, 1}};
  }
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  std::set<std::string> Strokes;
  for (const auto& [Name, Well] : Svg.Wells) {
    ASSERT_EQ(Well.TraceStrokes.size(), 1) << Name;
    // The set merges equal strokes, so its size falls below 28 as soon as two wells look alike.
    Strokes.insert(Well.TraceStrokes[0]);
  }
  EXPECT_EQ(Strokes.size(), 28);
}

// A CIR file of the given well blocks ("$Circle" onwards) under an empty header.
TCirMap CirWithWells(const std::string& Wells) {
  // Every line, header and blocks alike, ends in CR LF. The file name is only a label for the
  // parser, as the text comes from memory.
  return ParseCir("$SurvProg\r\n\r\n$Head\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\"\r\n\"20\",\"2\"\r\n\"\",\"\"\r\n" + Wells,
                  "wells.cir");
}

// Notes is the full list expected for W; an empty list means that the legend must stay silent.
struct TNoteRow {
  const char* Case;
  std::string Well;  // a well block named W
  TTexts Notes;
};

void PrintTo(const TNoteRow& Row, std::ostream* Out) { *Out << Row.Case; }

class LegendNotes : public testing::TestWithParam<TNoteRow> {};

// Beside a well that sets the map: points out to 5 plot units, so the frame is 12.5 units square. A
// well with no station inside the map has no name on it either, where nothing of it is drawn.
TEST_P(LegendNotes, SayWhatTheMapCannotShow) {
  const TCirMap Map = CirWithWells("$Circle\r\n0,\"All Circles\"\r\n$Well\r\n2,\"A\"\r\n5,0\r\n0,5\r\n"
                                   "$Tics\r\n0\r\n" + GetParam().Well);
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  const TTexts& Notes = Svg.Wells.at("W").Notes;
  EXPECT_EQ(Notes, GetParam().Notes);
  EXPECT_EQ(Svg.Wells.at("A").Notes, TTexts());
  if (!Notes.empty() && Notes.front().starts_with("no station inside the map")) {
    EXPECT_EQ(Svg.Wells.at("W").Names, TTexts());
  }
}

// In the third row the circle of radius 1 lies inside the map and is not counted, which leaves
// two. In the fifth, 499.99 falls just short of the limit and -600 is negative, so both are
// "others". A circle at x = 20 with radius 16 reaches in to x = 4, inside 6.25, and silences the
// note about stations; the one at x = 40 stops at 24 and does not.
INSTANTIATE_TEST_SUITE_P(
    Table, LegendNotes,
    testing::Values(
        TNoteRow{"nothing in the file",
                 "$Circle\r\n0,\"All Circles\"\r\n$Well\r\n0,\"W\"\r\n$Tics\r\n0\r\n",
                 {"no station inside the map"}},
        TNoteRow{"one circle round the whole map",
                 "$Circle\r\n1,\"All Circles\"\r\n1,1,-500\r\n$Well\r\n0,\"W\"\r\n$Tics\r\n0\r\n",
                 {"no station inside the map; 1 circle covers the whole map"}},
        TNoteRow{"a trace and two circles round the whole map",
                 "$Circle\r\n3,\"All Circles\"\r\n0,0,450\r\n2,2,1\r\n3,0,400\r\n$Well\r\n1,\"W\"\r\n2,2\r\n"
                 "$Tics\r\n0\r\n",
                 {"2 circles cover the whole map"}},
        // A blank separation gives a circle of the distance plus 9999.9 report units: 499.995 and more.
        TNoteRow{"circles without error model",
                 "$Circle\r\n2,\"All Circles\"\r\n0,0,499.995000\r\n1,0,527.300000\r\n$Well\r\n0,\"W\"\r\n"
                 "$Tics\r\n0\r\n",
                 {"no station inside the map; 2 circles without error model cover the whole map"}},
        TNoteRow{"one circle without error model and others",
                 "$Circle\r\n3,\"All Circles\"\r\n0,0,499.995000\r\n1,0,499.990000\r\n2,0,-600\r\n"
                 "$Well\r\n1,\"W\"\r\n2,2\r\n$Tics\r\n0\r\n",
                 {"1 circle without error model and 2 others cover the whole map"}},
        TNoteRow{"a circle reaching into the map", "$Circle\r\n1,\"All Circles\"\r\n20,0,16\r\n$Well\r\n0,\"W\"\r\n"
                 "$Tics\r\n0\r\n",
                 {}},
        TNoteRow{"a circle wholly outside the map", "$Circle\r\n1,\"All Circles\"\r\n40,0,16\r\n$Well\r\n0,\"W\"\r\n"
                 "$Tics\r\n0\r\n",
                 {"no station inside the map"}}));

}  // namespace

namespace {

// A filled polygon is one element with its fill and opacity and no outline; a sheet has no pages.
TEST(SvgMap, APolygonIsFilledWithoutOutlineAndTheSheetHasNoPages) {
  // Drives the painter directly, without a map, so the element can be compared with nothing else
  // around it.
  TSvgPainter Painter(100, 100);
  const TPoint Triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  Painter.Begin({0, 0, 10, 10});
  Painter.Polygon(Triangle, {{255, 0, 0}, 0.5}, Role::NoGoArea);
  EXPECT_FALSE(Painter.HasPages());
  // The refused page must leave the sheet usable: End still follows, and the polygon is looked for
  // afterwards.
  EXPECT_THROW(Painter.NewPage({0, 0, 10, 10}), std::logic_error);
  Painter.End();
  // Matches the text itself, so attribute order and number format are fixed as well. The corner
  // (0, 10) appears as 0,-10 because Y is turned over.
  EXPECT_NE(Painter.Document().find("<polygon class=\"nogo-area\" points=\"0,0 10,0 0,-10\" fill=\"#ff0000\" "
                                    "fill-opacity=\"0.5\" stroke=\"none\"/>"),
            std::string::npos)
      << Painter.Document();
}

}  // namespace
