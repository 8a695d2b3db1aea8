// The map window as a desktop program, on the presenter with a fake screen: File > Open (Ctrl+O),
// a file that cannot be read leaving the window as it was, Reload (F5), a drop, the recent files
// and the remembered view, place and folders across two runs (broken values ignored), the user's
// guide found or not, the About box.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "map/desktop/UserGuide.h"
#include "map/files/MapSource.h"
#include "map/window/MapPresenter.h"
#include "support/ClockedEyes.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "survey/FileSystem.h"
#include "CursorCases.h"
#include "FakeMapScreen.h"

namespace {

// Read once before the tests run. They write it to their own directories and append to copies, so
// the fixture file stays as it is.
const std::string TwoWells = ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");

// Path must name a readable file, since the result is dereferenced at once.
TWindowSource SourceOf(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages);
  return {std::move(*Loaded), {}};
}

// Each call of Start() stands for one run of the program: it builds a new screen and presenter but
// keeps Settings, Eyes and the files in Dir. What a later run knows of an earlier one therefore
// comes through Settings. GoogleTest makes a new fixture for each test, so nothing is remembered
// between tests.
class MapDesktop : public testing::Test {
protected:
  // The body runs after the members are initialized, so Dir exists and both paths are set.
  MapDesktop() {
    WriteBytes(Report, CursorReport());
    WriteBytes(Cir, TwoWells);
  }
  // A run of the window on Path, remembering in Settings; ViewGiven as the command line says.
  TMapPresenter& Start(const std::string& Path, TView First = TView::Map, bool ViewGiven = false) {
    // The old presenter works on the old screen by reference, so it has to go before that screen
    // is replaced.
    Presenter.reset();
    Screen = std::make_unique<TFakeMapScreen>();
    Presenter.emplace(*Screen, SourceOf(Path), Path, First, TBatchOptions{}, Eyes);
    Presenter->Start();
    // The remembered view is applied here, over First. With ViewGiven true, First stays.
    Presenter->UseSettings(Settings, ViewGiven);
    return *Presenter;
  }

  // The order of the members matters. Dir comes first because Report and Cir are built from it.
  // Presenter comes last, so it is destroyed before the screen, clock and settings it uses.
  TTempDir Dir;
  const std::string Report = Dir / "r.txt";
  const std::string Cir = Dir / "two.cir";
  TMemorySettings Settings;
  TClockedEyes Eyes;
  std::unique_ptr<TFakeMapScreen> Screen;
  std::optional<TMapPresenter> Presenter;
};

TEST_F(MapDesktop, OpenShowsTheFileWithItsViews) {
  Start(Report);
  ASSERT_EQ(Presenter->Tabs().Views().size(), 4u);
  Screen->OpenAnswer = Cir;
  Presenter->Run(TMapCommand::Open);
  ASSERT_TRUE(Screen->OpenAsked);
  EXPECT_EQ(Screen->OpenAsked->Title, "Open");
  EXPECT_EQ(Screen->OpenAsked->Folder, FolderOf(Report));
  ASSERT_EQ(Screen->OpenAsked->Filters.size(), 3u);
  EXPECT_EQ(Screen->OpenAsked->Filters[0].Name + " " + Screen->OpenAsked->Filters[0].Pattern, "Reports *.txt");
  EXPECT_EQ(Screen->OpenAsked->Filters[1].Name + " " + Screen->OpenAsked->Filters[1].Pattern, "CIR files *.cir");
  EXPECT_EQ(Screen->OpenAsked->Filters[2].Name + " " + Screen->OpenAsked->Filters[2].Pattern, "All files *");
  EXPECT_EQ(Presenter->Path(), Cir);
  EXPECT_EQ(Screen->FileName, Cir);
  EXPECT_EQ(Presenter->Tabs().Views().size(), 1u);
  EXPECT_EQ(Presenter->Map().Wells.size(), 2u);
  // Only the file opened through the dialog is told to the system, not the one the run started
  // with.
  EXPECT_EQ(Screen->SystemRecent, std::vector<std::string>{Cir});
  EXPECT_TRUE(Screen->Messages.empty());
  // The next dialog starts in the folder last opened from.
  TTempDir Other;
  WriteBytes(Other / "r2.txt", CursorReport());
  Screen->OpenAnswer = Other / "r2.txt";
  Presenter->Run(TMapCommand::Open);
  // The second Open matters for its question alone: the first had to succeed before its folder
  // could be offered.
  Presenter->Run(TMapCommand::Open);
  EXPECT_EQ(Screen->OpenAsked->Folder, Other.Path());
  EXPECT_EQ(Presenter->Tabs().Views().size(), 4u);
}

TEST_F(MapDesktop, AFileThatCannotBeReadLeavesTheWindowAsItWas) {
  Start(Report);
  Presenter->ShowView(TView::Ladder);
  // A directory with the right extension passes a check by name and fails only when it is read.
  std::filesystem::create_directory(Dir / "folder.cir");
  for (const std::string& Path : {Dir / "missing.cir", Dir / "folder.cir"}) {
    Screen->OpenAnswer = Path;
    Presenter->Run(TMapCommand::Open);
  }
  ASSERT_EQ(Screen->Messages.size(), 2u);
  EXPECT_NE(Screen->Messages[0].find("missing.cir"), std::string::npos) << Screen->Messages[0];
  EXPECT_NE(Screen->Messages[1].find("folder.cir"), std::string::npos) << Screen->Messages[1];
  EXPECT_EQ(Presenter->Path(), Report);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Ladder);
  EXPECT_EQ(Presenter->Tabs().Views().size(), 4u);
  EXPECT_FALSE(Presenter->Blank());
  EXPECT_EQ(Presenter->Notice(), "");
  // No timer means that no wait for a settled file was begun for either path.
  EXPECT_EQ(Screen->Timer, std::nullopt);
  // Start() leaves the fake's FileName empty, so any text here would come from a failed Open.
  EXPECT_TRUE(Screen->FileName.empty());
  EXPECT_TRUE(Screen->SystemRecent.empty());
  // A cancelled dialog changes nothing either.
  Screen->OpenAnswer.reset();
  Presenter->Run(TMapCommand::Open);
  EXPECT_EQ(Presenter->Path(), Report);
  EXPECT_EQ(Screen->Messages.size(), 2u);
}

// By the settle rule: a file just written is shown once it has stood still, a file gone keeps the
// map shown with the notice.
TEST_F(MapDesktop, ReloadReadsTheFileAgainOnceItStandsStill) {
  Start(Cir);
  // The last $Circle block is appended a second time. The repeated well counts as one more, so two
  // wells become three.
  const std::string Block = TwoWells.substr(TwoWells.rfind("$Circle"));
  WriteBytes(Cir, TwoWells + Block);
  Presenter->Run(TMapCommand::Reload);
  EXPECT_EQ(Presenter->Map().Wells.size(), 2u);
  ASSERT_TRUE(Screen->Timer);
  // The clock is moved by hand, so no real time passes. The file has now stood still for the whole
  // settle time, and the next look may read it.
  Eyes.Clock = DefaultSettleMilliseconds;
  Presenter->TimerFired();
  EXPECT_EQ(Presenter->Map().Wells.size(), 3u);
  EXPECT_EQ(Presenter->Notice(), "");
  std::filesystem::remove(Cir);
  // A missing file needs no settle time: the notice is there without another TimerFired().
  Presenter->Run(TMapCommand::Reload);
  EXPECT_EQ(Presenter->Map().Wells.size(), 3u);
  EXPECT_NE(Presenter->Notice().find("Not current"), std::string::npos) << Presenter->Notice();
}

TEST_F(MapDesktop, ADropOpensOneReportOrCirFile) {
  WriteBytes(Dir / "notes.doc", "");
  std::filesystem::create_directory(Dir / "folder.cir");
  // The names alone do not decide: folder.cir is a directory and gone.cir does not exist, and both
  // are refused. Two good files together are refused as well, and so is an empty drop.
  const struct {
    std::vector<std::string> Paths;
    bool Taken;
  } Cases[] = {
      {{Cir}, true},          {{Report}, true},           {{Dir / "notes.doc"}, false}, {{Dir / "folder.cir"}, false},
      {{Cir, Report}, false}, {{Dir / "gone.cir"}, false}, {{}, false},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(TMapPresenter::TakesDrop(Case.Paths), Case.Taken) << testing::PrintToString(Case.Paths);
  Start(Report);
  // A refused drop opens none of its files, not even the first, which would be taken on its own.
  Presenter->Drop({Cir, Report});
  EXPECT_EQ(Presenter->Path(), Report);
  Presenter->Drop({Cir});
  EXPECT_EQ(Presenter->Path(), Cir);
  EXPECT_EQ(Screen->FileName, Cir);
}

TEST_F(MapDesktop, RecentFilesAcrossTwoRuns) {
  Start(Report);
  Screen->OpenAnswer = Cir;
  Presenter->Run(TMapCommand::Open);
  // The file a run starts with is listed too, and the newest comes first.
  ASSERT_EQ(Screen->RecentFiles.size(), 2u);
  EXPECT_EQ(BaseNameOf(Screen->RecentFiles[0].Path), "two.cir");
  EXPECT_EQ(BaseNameOf(Screen->RecentFiles[1].Path), "r.txt");

  std::filesystem::remove(Report);
  Start(Cir);
  // Cir was already in the list, so starting on it again adds no second entry.
  ASSERT_EQ(Screen->RecentFiles.size(), 2u);
  EXPECT_EQ(Screen->RecentFiles[0].Text, "two.cir");
  EXPECT_EQ(Screen->RecentFiles[1].Text, "r.txt (missing)");
  EXPECT_FALSE(Screen->RecentFiles[1].Enabled);
  WriteBytes(Report, CursorReport());
  // The entry was listed as missing, but the file is back on disk, so it opens and moves to the
  // front.
  Presenter->OpenRecent(1);
  EXPECT_EQ(BaseNameOf(Presenter->Path()), "r.txt");
  EXPECT_EQ(BaseNameOf(Screen->RecentFiles[0].Path), "r.txt");
  Presenter->Run(TMapCommand::ClearRecentFiles);
  EXPECT_TRUE(Screen->RecentFiles.empty());
  // Clearing removed even the file that is open. A new run then lists its own file again, hence
  // one entry.
  Start(Cir);
  EXPECT_EQ(Screen->RecentFiles.size(), 1u);
}

TEST_F(MapDesktop, TheViewLastShownComesBackUnlessTheCommandLineNamesOne) {
  Start(Report);
  Presenter->ShowView(TView::Sf);
  // Closing() was not called in between, so the view is remembered without it.
  Start(Report);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Sf);
  EXPECT_EQ(Screen->ShownTab, 2u);
  Start(Report, TView::Table, true);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Table);
  // A CIR file offers the map alone.
  Presenter->ShowView(TView::Ladder);
  Start(Cir);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Map);
  // A stored name has to match exactly: even the trailing space in "Ladder " makes it invalid.
  // Start() then shows its default first view, the map.
  for (const char* Broken : {"", "all", "Ladder ", "42"}) {
    Settings.Texts["View"] = Broken;
    Start(Report);
    EXPECT_EQ(Presenter->Tabs().Shown(), TView::Map) << Broken;
  }
}

TEST_F(MapDesktop, ThePlaceComesBackOnAMonitorThatIsThere) {
  const std::vector<TMonitorArea> Monitor{{{0, 0, 1920, 1040}, true}};
  Start(Report);
  // With nothing remembered the window is centred: (1920 - 1200) / 2 = 360 and (1040 - 800) / 2 =
  // 120.
  EXPECT_EQ(Presenter->OpeningPlace(1200, 800, false, Monitor), (TWindowPlace{{360, 120, 1200, 800}, false}));
  Presenter->Closing({{100, 60, 900, 700}, true});
  Start(Report);
  EXPECT_EQ(Presenter->OpeningPlace(1200, 800, false, Monitor), (TWindowPlace{{100, 60, 900, 700}, true}));
  // --size wins, and the window is not maximized.
  EXPECT_EQ(Presenter->OpeningPlace(640, 480, true, Monitor), (TWindowPlace{{100, 60, 640, 480}, false}));
  // A negative width, a word for a number and a last field that is no 0 or 1. One bad field
  // discards the whole text, so the good corner 100,60 is not used either. Settings are read at
  // each call, so no new Start() is needed.
  for (const char* Broken : {"100,60,-900,700,0", "100,60,nine,700,0", "100,60,900,700,yes"}) {
    Settings.Texts["Place"] = Broken;
    EXPECT_EQ(Presenter->OpeningPlace(1200, 800, false, Monitor), (TWindowPlace{{360, 120, 1200, 800}, false}))
        << Broken;
  }
  // Off every monitor: centred on the primary, its size kept.
  Settings.Texts["Place"] = "9000,9000,900,700,0";
  // (1920 - 900) / 2 = 510 and (1040 - 700) / 2 = 170.
  EXPECT_EQ(Presenter->OpeningPlace(1200, 800, false, Monitor), (TWindowPlace{{510, 170, 900, 700}, false}));
}

TEST_F(MapDesktop, TheSaveDialogStartsInTheFolderLastSavedTo) {
  TTempDir Saved;
  Start(Cir);
  std::vector<std::string> Suggested;
  Screen->SaveDialog = [&](const TSaveQuestion& Question) {
    Suggested.push_back(Question.Suggested);
    return TSaveAnswer{Saved / "map.svg", TMapFormat::Svg};
  };
  Presenter->Run(TMapCommand::SaveView);
  Start(Cir);
  // Start() made a new screen, so the dialog has to be set again. This one answers with an empty
  // TSaveAnswer, as only its question is of interest.
  Screen->SaveDialog = [&](const TSaveQuestion& Question) {
    Suggested.push_back(Question.Suggested);
    return TSaveAnswer{};
  };
  Presenter->Run(TMapCommand::SaveView);
  ASSERT_EQ(Suggested.size(), 2u);
  // Before any save the folder is that of the file shown. Afterwards only the folder changes, and
  // the suggested name stays the same.
  EXPECT_EQ(FolderOf(Suggested[0]), FolderOf(Cir));
  EXPECT_EQ(FolderOf(Suggested[1]), Saved.Path());
  EXPECT_EQ(BaseNameOf(Suggested[1]), BaseNameOf(Suggested[0]));
}

TEST_F(MapDesktop, HelpOpensTheGuideOrSaysWhereItLooked) {
  Start(Cir);
  std::filesystem::create_directories(Dir / "bin");
  Screen->Programs = Dir / "bin";
  Presenter->Run(TMapCommand::UserGuide);
  ASSERT_EQ(Screen->Messages.size(), 1u);
  // The expected text is built from the same search, so it names the places where the guide was
  // looked for.
  EXPECT_EQ(Screen->Messages[0], GuideNotFoundText(FindUserGuide(Dir / "bin")));
  EXPECT_TRUE(Screen->Browsed.empty());
  WriteBytes(Dir / "bin/kestovar-guide.html", "<html></html>");
  Presenter->Run(TMapCommand::UserGuide);
  ASSERT_EQ(Screen->Browsed.size(), 1u);
  EXPECT_EQ(Screen->Browsed[0], *FindUserGuide(Dir / "bin").Found);
  // Still the one message from before: opening the guide adds none.
  EXPECT_EQ(Screen->Messages.size(), 1u);
  // The guide is still found from here on, so the second message comes from the browser failing,
  // not from the search.
  Screen->BrowserWorks = false;
  Presenter->Run(TMapCommand::UserGuide);
  ASSERT_EQ(Screen->Messages.size(), 2u);
  EXPECT_NE(Screen->Messages[1].find("could not be opened"), std::string::npos);
  Presenter->Run(TMapCommand::About);
  EXPECT_EQ(Screen->AboutBoxes, 1);
}

}  // namespace
