// The example report converted by the reader and the writer, then read back by the CIR reader:
// every well, name and number comes back as the writer put it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "convert/Actions.h"
#include "cir/CirReader.h"
#include "cir/CirWriter.h"
#include "cir/PlotWell.h"
#include "support/PlotLists.h"
#include "reader/Reader.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"
#include "survey/Numbers.h"

namespace {

// A number as the CIR file holds it: four significant digits, six decimals, read back by the
// report's own number rule.
double AsWritten(double Value) { return ReadNumber(FormatFixed(Value, 4, 6, '.'), '.'); }

// Splits at CR LF only; a lone CR or LF stays inside its line. The rest after the last break is
// added even when empty, so "A\r\n" gives "A" and "", and an empty text gives one empty line.
std::vector<std::string> LinesOf(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  for (std::size_t End = Text.find("\r\n"); End != std::string::npos; End = Text.find("\r\n", Start)) {
    Lines.push_back(Text.substr(Start, End - Start));
    Start = End + 2;
  }
  Lines.push_back(Text.substr(Start));
  return Lines;
}

// Builds the map the file should hold from the form's boxes and the wells in memory, without
// looking at the file.
TCirMap ExpectedMap(const TFakeWindow& Window, TCWell* Root) {
  TCirMap Map;
  Map.SurveyProgram = LinesOf(Window.GetSurveyProgram());
  const auto Edit = [&](TControl Control) { return Window.GetEditText(Control); };
  // Filled by position, so the order must follow the header's fields; the eighth value is a fixed
  // text, not a box.
  Map.Header = {Edit(TControl::EClient), Edit(TControl::EWell),    Edit(TControl::EField),
                Edit(TControl::ERig),    Edit(TControl::EMapNum),  Edit(TControl::EPlanNum),
                Edit(TControl::EScale),  "2",                      Edit(TControl::EFrom),
                Edit(TControl::ETo)};
  for (TCWell* Well = Root; Well; Well = Well->NextWell) {
    // A well without stations gets no entry, so the expected list can be shorter than the chain.
    if (!Well->FirstStation)
      continue;
    TWellPlot Plotted;
    // The route must be the one the test passes to WriteCirFile, or the two sides could compute
    // different plots.
    const TPlotLists Plot = PlotLists(Well->FirstStation, 20, TPlotRoute::FastWithFallback, Plotted);
    TMapWell& Expected = Map.Wells.emplace_back();
    Expected.Name = Well->WellName;
    // Each number takes the same trip through text as in the file, so the maps can be compared for
    // exact equality.
    for (const auto& C : Plot.Circles)
      Expected.Circles.push_back({AsWritten(C.X), AsWritten(C.Y), AsWritten(C.Radius)});
    for (const auto& P : Plot.Points)
      Expected.Points.push_back({AsWritten(P.X), AsWritten(P.Y)});
    for (const auto& T : Plot.Tics)
      Expected.Tics.push_back({AsWritten(T.X), AsWritten(T.Y), AsWritten(T.X2), AsWritten(T.Y2), AsWritten(T.Zero),
                               AsWritten(T.Depth)});
  }
  return Map;
}

TEST(CirRoundTrip, TheExampleReportComesBackWellForWell) {
  TTempDir Dir;
  // The report is copied to a temporary folder so that the output does not land among the
  // examples.
  const std::string Report = Dir / "np04-tc-report.txt";
  std::filesystem::copy_file(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt", Report);
  TFakeWindow Window;
  TFormState Form(Window);
  Window.SetEditText(TControl::eRondFile, Report);
  // The boxes must be filled before reading and writing: the test sets only the report's path, and
  // the output path is later taken from its own box.
  PrefillFromReport(Form);
  TWellChain Chain;
  ASSERT_TRUE(ReadData(Form, Chain.Root()));
  ASSERT_EQ(WriteCirFile(Form, Chain.Root(), TPlotRoute::FastWithFallback), 1);

  const TCirMap Map = ReadCirFile(Window.GetEditText(TControl::eDXFFile));
  EXPECT_EQ(Map, ExpectedMap(Window, Chain.Root()));
  // Guards the indexing of the first well below.
  ASSERT_GE(Map.Wells.size(), 2u);
  EXPECT_EQ(Map.Header.Field, "\xC5sgard West");
  EXPECT_EQ(Map.Wells[0].Name, "ALPHA-1 (Offset Design: ALPHA-1 Plan 2)");
  // Fixed values catch an error that the writer and ExpectedMap would share through PlotLists; the
  // stored file below does so for the whole map.
  EXPECT_EQ(Map.Wells[0].Circles[0], (TMapCircle{13.2, 11.68, 1.975}));
  EXPECT_EQ(Map, ReadCirFile(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir"));
}

}  // namespace
