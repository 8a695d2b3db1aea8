// kestovar-map built without Qt: the window is refused with a message that says why, and nothing
// is written; every file format is drawn as in any build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

TEST(MapWithoutQt, TheWindowIsRefused) {
  TTempDir Dir;
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP, {"plan.cir"}, {"DISPLAY=:0"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "plan.cir: This kestovar-map was built without Qt: it cannot show the map in a window; "
                        "write it to a file with -o MAP.png, -o MAP.svg, -o MAP.pdf or -o MAP.dxf.\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "plan.cir");
}

}  // namespace
