// The remembered places: written and read back, broken and foreign values read as none, and where
// the window opens: on a monitor that is there, else centred on the primary one; the command
// line's size first.
#include "map/desktop/RememberedPlaces.h"

#include <gtest/gtest.h>

#include "support/MemorySettings.h"
#include "support/TempDir.h"

namespace {

// Each area is left, top, width, height, then whether it is the primary. The second monitor spans
// 1920 to 3200 across and -200 to 784 down, so a negative top can still be on a monitor.
const std::vector<TMonitorArea> TwoMonitors{{{0, 0, 1920, 1040}, true}, {{1920, -200, 1280, 984}, false}};

TEST(RememberedPlaces, ComeBackInTheNextRun) {
  // A real folder, kept until the read: a stored folder that doesn't exist reads back as none.
  TTempDir Folder;
  TMemorySettings Store;
  // The negative top checks that the sign survives being stored as text.
  RememberPlace(Store, {{2000, -100, 900, 600}, true});
  RememberView(Store, "ladder");
  RememberOpenFolder(Store, Folder.Path());
  RememberSaveFolder(Store, Folder.Path());
  const TRemembered Remembered = ReadRemembered(Store);
  EXPECT_EQ(Remembered.Place, (TWindowPlace{{2000, -100, 900, 600}, true}));
  EXPECT_EQ(Remembered.View, "ladder");
  EXPECT_EQ(Remembered.OpenFolder, Folder.Path());
  EXPECT_EQ(Remembered.SaveFolder, Folder.Path());
}

TEST(RememberedPlaces, BrokenOrForeignValuesReadAsNone) {
  // The form read back is five whole numbers with nothing before, between or after them but the
  // commas: left, top, width, height and a maximized flag of 0 or 1. 70000 and -99999 would fit an
  // int, so they check limits on the size and position themselves.
  const char* const Places[] = {"",
                                "100,100,-800,600,0",
                                "100,100,800,0,0",
                                "100,100,800,600",
                                "100,100,800,600,0,7",
                                "100,100,800,600,2",
                                "100,top,800,600,0",
                                "100,100,800.5,600,0",
                                " 100,100,800,600,0",
                                "100,100,800,600,0,",
                                "100,100,99999999999,600,0",
                                "100,100,70000,600,0",
                                "-99999,100,800,600,0"};
  for (const char* Place : Places) {
    TMemorySettings Store;
    Store.Texts = {{"Place", Place}, {"View", ""}, {"OpenFolder", "/no/such/folder"}, {"SaveFolder", ""}};
    const TRemembered Remembered = ReadRemembered(Store);
    EXPECT_FALSE(Remembered.Place) << Place;
    EXPECT_FALSE(Remembered.View);
    EXPECT_FALSE(Remembered.OpenFolder);
    EXPECT_FALSE(Remembered.SaveFolder);
  }
}

// The path exists here, so a check for existence alone would let it through.
TEST(RememberedPlaces, AFileIsNoFolder) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", "");
  TMemorySettings Store;
  RememberOpenFolder(Store, Folder / "plan7.txt");
  EXPECT_FALSE(ReadRemembered(Store).OpenFolder);
}

TEST(RememberedPlaces, TheWindowOpensOnAMonitorThatIsThere) {
  using TSize = std::optional<std::pair<int, int>>;
  // With nothing usable remembered, the window is centred: 800 by 500 on the primary gives (1920 -
  // 800) / 2 = 560 and (1040 - 500) / 2 = 270. Overlapping a monitor is not enough to keep a
  // place: at left -880 a width of 900 leaves 20 pixels showing, and at top -300 the lower half is
  // on the primary, yet both are centred again.
  const struct {
    const char* Name;
    std::optional<TWindowPlace> Remembered;
    // Replaces only the size and clears the maximized flag; a remembered left and top stay.
    TSize Given;
    TWindowPlace Opens;
  } Cases[] = {
      {"the first run: the default size centred on the primary", std::nullopt, std::nullopt,
       {{560, 270, 800, 500}, false}},
      {"as remembered on the primary", TWindowPlace{{100, 50, 900, 600}, true}, std::nullopt,
       {{100, 50, 900, 600}, true}},
      {"as remembered on the second monitor, above the primary's top", TWindowPlace{{2000, -150, 900, 600}, false},
       std::nullopt, {{2000, -150, 900, 600}, false}},
      {"the command line's size wins, not maximized", TWindowPlace{{100, 50, 900, 600}, true}, TSize{{640, 480}},
       {{100, 50, 640, 480}, false}},
      {"the command line's size centred on a first run", std::nullopt, TSize{{640, 480}}, {{640, 280, 640, 480}, false}},
      {"off every monitor: centred, its size kept", TWindowPlace{{5000, 3000, 900, 600}, false}, std::nullopt,
       {{510, 220, 900, 600}, false}},
      {"its title bar above every monitor", TWindowPlace{{100, -300, 900, 600}, false}, std::nullopt,
       {{510, 220, 900, 600}, false}},
      {"only its right edge on a monitor", TWindowPlace{{-880, 100, 900, 600}, false}, std::nullopt,
       {{510, 220, 900, 600}, false}},
      {"larger than the primary: no larger than its work area", TWindowPlace{{9000, 0, 3000, 2000}, true},
       std::nullopt, {{0, 0, 1920, 1040}, true}},
  };
  // 800 and 500 are the default size, used when neither a place nor a size is given.
  for (const auto& Case : Cases)
    EXPECT_EQ(OpeningPlace(Case.Remembered, 800, 500, Case.Given, TwoMonitors), Case.Opens) << Case.Name;
}

}  // namespace
