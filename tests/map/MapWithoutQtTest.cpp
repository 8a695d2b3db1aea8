// kestovar-map built without Qt: PNG and the window are refused with a message that says why, and
// nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Runs kestovar-map on a copied CIR file and checks the exit status and the full error text for
// each request that needs Qt: a PNG with its ending in small or capital letters, and the window,
// which is asked for by giving no output file.
TEST(MapWithoutQt, PngAndTheWindowAreRefused) {
  TTempDir Dir;
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  const std::string NoFiles =
      "This kestovar-map was built without Qt: it draws SVG, PDF and DXF files, not PNG.\n";
  const struct {
    std::vector<std::string> Arguments;
    std::string Stderr;
  } Cases[] = {
      {{"plan.cir", "-o", "map.png"}, "map.png: " + NoFiles},
      {{"plan.cir", "-o", "map.PNG", "--size", "600x400"}, "map.PNG: " + NoFiles},
      {{"plan.cir"},
       "plan.cir: This kestovar-map was built without Qt: it cannot show the map in a window; "
       "write it to a file with -o MAP.svg, -o MAP.pdf or -o MAP.dxf.\n"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, Case.Arguments, {"DISPLAY=:0"});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Stderr, Case.Stderr);
  }
  // Looked at after all the runs, so a file left behind by any of them would show.
  EXPECT_EQ(ListFolder(Dir.Path()), "plan.cir");
}

}  // namespace
