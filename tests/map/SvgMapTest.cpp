// The SVG map read back as XML: each well's no-go circles at their CIR centres and radii, its
// trace through its well points, its tics, and the distance rings' labels.
#include <gtest/gtest.h>

#include <QString>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "cir/CirReader.h"
#include "map/MapDrawing.h"
#include "map/SvgPainter.h"

namespace {

// Draws maps with TSvgPainter, parses the document back as XML and compares what it holds with the
// map that went in. DrawSvg makes the text, and ReadSvg sorts its elements by class into a
// TSvgMap, with one TSvgWell for each data-name, by which the tests look wells up. The maps come
// from the two-wells file, from changed copies of it, from code, or from CIR text put together by
// CirWithWells.
struct TSvgCircle {
  double X, Y, R;
  bool Dashed;
  bool Clipped;
};

struct TSvgWell {
  std::vector<TSvgCircle> Circles;
  std::vector<std::vector<std::pair<double, double>>> Traces;
  int Tics = 0;
  QStringList TicLabels;
  QStringList Names;
  QStringList Notes;
  QStringList TraceStrokes;  // colour and dash pattern of each trace
};

struct TSvgMap {
  QString Width, Height;
  std::map<QString, TSvgWell> Wells;  // by data-name
  QStringList RingLabels;
  QStringList Bearings;
};

TSvgMap ReadSvg(const std::string& Document) {
  TSvgMap Svg;
  QXmlStreamReader Xml(QByteArray::fromStdString(Document));
  TSvgWell* Well = nullptr;
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    const auto Attributes = Xml.attributes();
    const QString Class = Attributes.value("class").toString();
    const QString Name = Xml.name().toString();
    if (Name == "svg") {
      Svg.Width = Attributes.value("width").toString();
      Svg.Height = Attributes.value("height").toString();
    } else if (Name == "g") {
      // Elements are credited to the last g opened, and a g of another class ends that; closing
      // tags are not followed. The pointer stays good while further wells are added, because
      // std::map does not move its elements. Two groups with one data-name would fill the same
      // TSvgWell.
      Well = Class == "well" ? &Svg.Wells[Attributes.value("data-name").toString()] : nullptr;
    } else if (Class == "ring-label") {
      Svg.RingLabels << Xml.readElementText();
    } else if (Class == "bearing") {
      Svg.Bearings << Xml.readElementText();
    } else if (Well && Class == "nogo") {
      Well->Circles.push_back({Attributes.value("cx").toDouble(), Attributes.value("cy").toDouble(),
                               Attributes.value("r").toDouble(), Attributes.hasAttribute("stroke-dasharray"),
                               Attributes.hasAttribute("clip-path")});
    } else if (Well && Class == "trace") {
      Well->TraceStrokes << Attributes.value("stroke").toString() + " " + Attributes.value("stroke-dasharray").toString();
      auto& Trace = Well->Traces.emplace_back();
      // A missing or unreadable number becomes 0, and an empty points attribute gives one station
      // at 0,0, not an empty trace.
      for (const QString& Station : Attributes.value("points").toString().split(' ')) {
        const QStringList XY = Station.split(',');
        Trace.emplace_back(XY.value(0).toDouble(), XY.value(1).toDouble());
      }
    } else if (Well && Class == "tic") {
      ++Well->Tics;
    } else if (Well && Class == "tic-label") {
      Well->TicLabels << Xml.readElementText();
    } else if (Well && Class == "well-name") {
      Well->Names << Xml.readElementText();
    } else if (Well && Class == "legend-note") {
      Well->Notes << Xml.readElementText();
    }
  }
  // atEnd is also true after a parse error, so a malformed document ends the loop early and this
  // check is what tells it from a short one.
  EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
  return Svg;
}

std::string DrawSvg(const TCirMap& Map) {
  TSvgPainter Painter(800, 500);
  DrawMap(Map, Painter);
  return Painter.Document();
}

// Read once before the tests start, and const: tests that need another map change a copy.
const TCirMap TwoWells = ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");

TEST(SvgMap, EachWellsCirclesTraceAndTicsAsTheCirFileHasThem) {
  const TSvgMap Svg = ReadSvg(DrawSvg(TwoWells));
  EXPECT_EQ(Svg.Width, "800");
  EXPECT_EQ(Svg.Height, "500");
  ASSERT_EQ(Svg.Wells.size(), TwoWells.Wells.size());
  for (const TMapWell& Well : TwoWells.Wells) {
    SCOPED_TRACE(Well.Name);
    ASSERT_EQ(Svg.Wells.count(QString::fromLatin1(Well.Name.c_str())), 1u);
    const TSvgWell& Drawn = Svg.Wells.at(QString::fromLatin1(Well.Name.c_str()));
    // Drawing coordinates are the CIR file's plot units with y downwards.
    ASSERT_EQ(Drawn.Circles.size(), Well.Circles.size());
    // Compared exactly, so the numbers in the SVG must read back to the same doubles. A negative
    // radius in the CIR file stands for a dashed circle of the same size: -3 is expected as r 3
    // with a dash pattern.
    for (std::size_t i = 0; i < Well.Circles.size(); ++i) {
      EXPECT_EQ(Drawn.Circles[i].X, Well.Circles[i].X);
      EXPECT_EQ(Drawn.Circles[i].Y, -Well.Circles[i].Y);
      EXPECT_EQ(Drawn.Circles[i].R, std::abs(Well.Circles[i].Radius));
      EXPECT_EQ(Drawn.Circles[i].Dashed, Well.Circles[i].Radius < 0);
      EXPECT_TRUE(Drawn.Circles[i].Clipped);
    }
    ASSERT_EQ(Drawn.Traces.size(), 1u);
    std::vector<std::pair<double, double>> Stations;
    for (const auto& Point : Well.Points)
      Stations.emplace_back(Point.X, -Point.Y);
    EXPECT_EQ(Drawn.Traces[0], Stations);
    EXPECT_EQ(Drawn.Tics, static_cast<int>(Well.Tics.size()));
  }
  EXPECT_EQ(Svg.Wells.at("Plan #3 (Rev A)").TicLabels, QStringList({"600", "720"}));
  // The group carries the full name, Plan #3 (Rev A), while the name drawn on the map leaves out
  // the part in brackets.
  EXPECT_EQ(Svg.Wells.at("Plan #3 (Rev A)").Names, QStringList{"Plan #3"});
  EXPECT_EQ(Svg.Wells.at("B-2").Names, QStringList{"B-2"});
}

TEST(SvgMap, RingsLabelledInReportUnitsAndTheFourBearings) {
  const TSvgMap Svg = ReadSvg(DrawSvg(TwoWells));
  // The farthest well point lies 15 plot units out: 300 report units, six rings of 50.
  EXPECT_EQ(Svg.RingLabels, QStringList({"50", "100", "150", "200", "250", "300"}));
  for (const char* Letter : {"N", "E", "S", "W"})
    EXPECT_TRUE(Svg.Bearings.contains(Letter)) << Letter;
}

TEST(SvgMap, NamesWithMarkupAndLatin1BytesStayReadable) {
  TCirMap Map = TwoWells;
  // D8 followed by a plain letter is not valid UTF-8, and <, & and quotes have a meaning in XML,
  // so the name must be converted and escaped to come back the same from data-name.
  Map.Wells[1].Name = "D\xD8LE <2> & \"3\"";
  // XML 1.0 does not allow character 1, even escaped, so if it reached the document the error
  // check in ReadSvg would fail.
  Map.Header.Client = "\x01Quarlex";
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  EXPECT_EQ(Svg.Wells.count(QString::fromLatin1("D\xD8LE <2> & \"3\"")), 1u);
}

TEST(SvgMap, AWellWithoutPointsHasNoTrace) {
  TCirMap Map = TwoWells;
  Map.Wells[1].Points.clear();
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  EXPECT_TRUE(Svg.Wells.at("B-2").Traces.empty());
  EXPECT_EQ(Svg.Wells.at("B-2").Names, QStringList{"B-2"});
}

TEST(SvgMap, TwentyEightWellsTwentyEightStrokes) {
  TCirMap Map;
  for (int i = 0; i < 28; ++i) {
    TMapWell& Well = Map.Wells.emplace_back();
    Well.Name = "W" + std::to_string(i);
    Well.Points = {{1.0 + i * 0.5, 0}, {1.0 + i * 0.5, 1}};
  }
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  // The set drops repeats, so 28 entries mean that no two wells share both colour and dash
  // pattern; sharing one of the two is allowed.
  QSet<QString> Strokes;
  for (const auto& [Name, Well] : Svg.Wells) {
    ASSERT_EQ(Well.TraceStrokes.size(), 1) << Name.toStdString();
    Strokes << Well.TraceStrokes[0];
  }
  EXPECT_EQ(Strokes.size(), 28);
}

// A CIR file of the given well blocks ("$Circle" onwards) under an empty header.
TCirMap CirWithWells(const std::string& Wells) {
  return ParseCir("$SurvProg\r\n\r\n$Head\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\"\r\n\"20\",\"2\"\r\n\"\",\"\"\r\n" + Wells,
                  "wells.cir");
}

struct TNoteRow {
  const char* Case;
  std::string Well;  // a well block named W
  QStringList Notes;
};

// GoogleTest finds this function by its name and argument type, and prints the case name instead
// of the row's raw bytes.
void PrintTo(const TNoteRow& Row, std::ostream* Out) { *Out << Row.Case; }

class LegendNotes : public testing::TestWithParam<TNoteRow> {};

// Beside a well that sets the map: points out to 5 plot units, so the frame is 12.5 units square.
TEST_P(LegendNotes, SayWhatTheMapCannotShow) {
  const TCirMap Map = CirWithWells("$Circle\r\n0,\"All Circles\"\r\n$Well\r\n2,\"A\"\r\n5,0\r\n0,5\r\n"
                                   "$Tics\r\n0\r\n" + GetParam().Well);
  const TSvgMap Svg = ReadSvg(DrawSvg(Map));
  EXPECT_EQ(Svg.Wells.at("W").Notes, GetParam().Notes);
  EXPECT_EQ(Svg.Wells.at("A").Notes, QStringList());
}

// The frame holds well A's points 5,0 and 0,5 and is 12.5 wide, so it ends at x = 12.5 at most. A
// circle round 20,0 with radius 16 starts at x = 4 and takes in 5,0, so W gets no note; round 40,0
// it starts at x = 24 and misses the map. In the three-circle row only the radii 500 and 400 cover
// the frame, which gives 2. The radius of -500 shows that the sign does not matter for covering.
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
                 "$Circle\r\n3,\"All Circles\"\r\n0,0,500\r\n2,2,1\r\n3,0,400\r\n$Well\r\n1,\"W\"\r\n2,2\r\n"
                 "$Tics\r\n0\r\n",
                 {"2 circles cover the whole map"}},
        TNoteRow{"a circle reaching into the map", "$Circle\r\n1,\"All Circles\"\r\n20,0,16\r\n$Well\r\n0,\"W\"\r\n"
                 "$Tics\r\n0\r\n",
                 {}},
        TNoteRow{"a circle wholly outside the map", "$Circle\r\n1,\"All Circles\"\r\n40,0,16\r\n$Well\r\n0,\"W\"\r\n"
                 "$Tics\r\n0\r\n",
                 {"no station inside the map"}}));

}  // namespace
