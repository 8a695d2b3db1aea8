// Saving from a window, without a window: the name a save dialog suggests from the file and the
// view, the chosen type's extension added to a name typed without one, every view as one PDF.
#include <gtest/gtest.h>

#include <sstream>

#include "map/files/MapSource.h"
#include "map/window/MapSave.h"
#include "support/TempDir.h"

namespace {

// Checks the names and the bytes of a save without opening a window. Tables of paths go through
// SuggestedName and WithExtension, which only work on text. The SaveAllViews fixture then loads
// real files, saves them into a temporary folder and compares what is on disk with a direct
// RenderMap of the same source.
TEST(MapSave, TheNameSuggestedIsTheFilesWithTheViewInItsFolder) {
  const struct {
    const char* Path;
    TView View;
    TMapFormat Format;
    const char* Suggested;
  } Rows[] = {
      {"data/np04-tc-report.txt", TView::Sf, TMapFormat::Pdf, "data/np04-tc-report-sf.pdf"},
      {"/data/np04-tc-report.txt", TView::Map, TMapFormat::Png, "/data/np04-tc-report-map.png"},
      {"np04.cir", TView::Ladder, TMapFormat::Svg, "np04-ladder.svg"},
      {"/plan.v2.txt", TView::All, TMapFormat::Pdf, "/plan.v2-all.pdf"},
      {"data/watch", TView::Table, TMapFormat::Dxf, "data/watch-table.dxf"},
      {"./np04.txt", TView::Sf, TMapFormat::Pdf, "./np04-sf.pdf"},
      {"/home/.plan", TView::Map, TMapFormat::Pdf, "/home/.plan-map.pdf"},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(SuggestedName(Row.Path, Row.View, Row.Format), Row.Suggested) << Row.Path;
}

TEST(MapSave, ANameTypedWithoutExtensionTakesTheChosenTypes) {
  // The extension is looked for after the last slash, so the dot in /tmp.d does not count. A dot
  // at the end is completed, not doubled: "linmap." becomes "linmap.svg". An extension that is no
  // map format, such as .txt, is kept, and the leading dot of .map starts a name, not an
  // extension.
  const struct {
    const char* Typed;
    TMapFormat Chosen;
    const char* Saved;
  } Rows[] = {
      {"/tmp/linmap", TMapFormat::Png, "/tmp/linmap.png"},    {"linmap", TMapFormat::Dxf, "linmap.dxf"},
      {"/tmp/linmap.svg", TMapFormat::Png, "/tmp/linmap.svg"}, {"/tmp/map.txt", TMapFormat::Pdf, "/tmp/map.txt"},
      {"/tmp.d/linmap", TMapFormat::Pdf, "/tmp.d/linmap.pdf"}, {"/tmp/linmap.", TMapFormat::Svg, "/tmp/linmap.svg"},
      {"/tmp/.map", TMapFormat::Png, "/tmp/.map.png"},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(WithExtension(Row.Typed, Row.Chosen), Row.Saved) << Row.Typed;
}

class SaveAllViews : public testing::Test {
protected:
  static TWindowSource SourceOf(const std::string& Path) {
    std::ostringstream Messages;
    // value() throws when the file cannot be loaded, so the test ends here instead of comparing
    // empty maps.
    TLoadedMap Loaded = LoadMap(Path, Messages).value();
    return {std::move(Loaded.Map), std::move(Loaded.Scan), {}};
  }
  static int Pages(const std::string& Pdf) {
    int Count = 0;
    // The space after /Page keeps the page tree's own "/Type /Pages" out of the count.
    for (std::size_t At = Pdf.find("/Type /Page "); At != std::string::npos; At = Pdf.find("/Type /Page ", At + 1))
      ++Count;
    return Count;
  }
  TTempDir Dir;
};

TEST_F(SaveAllViews, AReportGivesTheFourPagesOfViewAllACirFileTheMap) {
  const TWindowSource Report = SourceOf(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
  EXPECT_EQ(SaveAllViewsAs(Report, Dir / "all.pdf"), "Saved " + Dir / "all.pdf");
  // The verdict points into Report's scan, so Report has to outlive it.
  const TVerdict Verdict{&*Report.Scan, Report.Levels};
  const std::string All = ReadBytes(Dir / "all.pdf");
  EXPECT_EQ(All, RenderMap({Report.Map, TView::All, &Verdict}, TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
  EXPECT_EQ(Pages(All), 4);

  const TWindowSource Cir = SourceOf(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");
  EXPECT_EQ(SaveAllViewsAs(Cir, Dir / "cir.pdf"), "Saved " + Dir / "cir.pdf");
  EXPECT_EQ(ReadBytes(Dir / "cir.pdf"), RenderMap({Cir.Map}, TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));

  // A name with another extension is refused, not corrected, and the folder listing below shows
  // that nothing was written for it.
  EXPECT_EQ(SaveAllViewsAs(Report, Dir / "all.png"),
            Dir / "all.png" + ": every view is saved as one PDF file: its extension must be .pdf");
  EXPECT_EQ(ListFolder(Dir.Path()), "all.pdf cir.pdf");
}

}  // namespace
