// The map presenter on a fake screen, with no toolkit: what both map windows do, run in the plain
// suite. The saves and the depth cursor's keys both windows meet (SaveCases.h, CursorCases.h); the
// tabs, Ctrl+Tab round the end and a CIR file's single view; the wheel, the drag and the click on a
// chart; the last picture moved until the sharp one comes; the hover; the watch's settle timer and
// the notice of a file that cannot be read; copying and printing, and what fails there; the
// command table's keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "cir/CirReader.h"
#include "map/draw/DrawingNames.h"
#include "map/files/MapSource.h"
#include "map/window/MapPresenter.h"
#include "map/window/MapSave.h"
#include "support/ClockedEyes.h"
#include "support/FaultText.h"
#include "support/NoPainter.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "survey/os/Os.h"
#include "verdict/AtDepthTable.h"
#include "verdict/SfLevels.h"
#include "verdict/RulesFile.h"
#include "CursorCases.h"
#include "FakeMapScreen.h"
#include "SaveCases.h"

namespace {

TWindowSource SourceOf(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages);
  return {std::move(*Loaded), {}};
}

class MapPresenter : public testing::Test {
protected:
  // A presenter on the report CursorReport() (or Bytes) written to Dir as Name, opening on First.
  TMapPresenter& Open(const std::string& Bytes = CursorReport(), TView First = TView::Map,
                      const std::string& Name = "r.txt") {
    Path = Dir / Name;
    WriteBytes(Path, Bytes);
    Presenter.emplace(Screen, SourceOf(Path), Path, First, TBatchOptions{}, Eyes);
    Presenter->Start();
    return *Presenter;
  }
  void Run(TMapCommand Command) { Presenter->Run(Command); }
  bool Sharp() {
    return Screen.Pump(*Presenter, [this] { return Presenter->Sharp(); });
  }
  // The middle of the drawing area.
  TPoint Middle() {
    const TPixelRect Area = Presenter->OnScreen().Area();
    return {(Area.Left + Area.Right) / 2, (Area.Top + Area.Bottom) / 2};
  }

  TTempDir Dir;
  std::string Path = Dir / "r.txt";
  TFakeMapScreen Screen;
  TClockedEyes Eyes;
  std::optional<TMapPresenter> Presenter;
};

TEST_F(MapPresenter, SavesTheViewAsKestovarMapWritesIt) {
  Open(ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"), TView::Map, "plan.cir");
  std::string Name;
  Screen.SaveDialog = [&Name](const TSaveQuestion& Question) { return TSaveAnswer{Name, Question.Selected}; };
  EXPECT_EQ(FaultText(RunSaveCases(Dir, Presenter->Source(), {"plan.cir"},
                                   [&](const std::string& Picked) {
                                     Name = Picked;
                                     Run(TMapCommand::SaveView);
                                     return Screen.Status;
                                   })),
            "");
}

TEST_F(MapPresenter, TheSaveDialogIsAskedForTheViewShownOrEveryView) {
  Open(CursorReport(), TView::Sf);
  std::optional<TSaveQuestion> Asked;
  Screen.SaveDialog = [&](const TSaveQuestion& Question) {
    Asked = Question;
    return TSaveAnswer{Dir / "every-view", TMapFormat::Pdf};
  };
  Run(TMapCommand::SaveView);
  ASSERT_TRUE(Asked);
  EXPECT_EQ(Asked->Title, "Save view as");
  EXPECT_EQ(Asked->Suggested, Dir / "r-sf.pdf");
  EXPECT_EQ(Asked->Types.size(), std::size(SaveTypes));
  EXPECT_EQ(Asked->Selected, TMapFormat::Pdf);
  Run(TMapCommand::SaveAllViews);
  EXPECT_EQ(Asked->Title, "Save all views as PDF");
  EXPECT_EQ(Asked->Suggested, Dir / "r-all.pdf");
  EXPECT_EQ(Asked->Types, std::vector{TMapFormat::Pdf});
  const std::optional<TVerdict> Verdict = VerdictOf(Presenter->Source());
  EXPECT_TRUE(ReadBytes(Dir / "every-view.pdf") == RenderMap(DrawingOf(Presenter->Source(), TView::All, Verdict),
                                                            TMapFormat::Pdf, DefaultMapSize(TMapFormat::Pdf)));
  EXPECT_EQ(Screen.Status, "Saved " + Dir / "every-view.pdf");
}

TEST_F(MapPresenter, TheCursorKeysStepAskClearAndCopy) {
  Open();
  EXPECT_EQ(Screen.Status, ReportWindowHint);
  Screen.Depth = CommaDepth;
  Run(TMapCommand::AskDepth);
  EXPECT_EQ(Presenter->Cursor().Depth(), std::nullopt);
  EXPECT_EQ(Screen.Status, CommaDepthStatus);
  Screen.Depth = "1000";
  Run(TMapCommand::AskDepth);
  EXPECT_EQ(Presenter->Cursor().Depth(), std::optional(1000.0));
  EXPECT_EQ(Screen.Status, StatusAt1000);
  for (const TCursorStep& Step : CursorSteps) {
    Run(Step.Key == TCursorKey::Down       ? TMapCommand::StepDeeper
        : Step.Key == TCursorKey::Up       ? TMapCommand::StepShallower
        : Step.Key == TCursorKey::PageDown ? TMapCommand::PageDeeper
                                           : TMapCommand::PageShallower);
    EXPECT_EQ(Presenter->Cursor().Depth(), std::optional(Step.Depth));
  }
  Run(TMapCommand::CopyReadout);
  EXPECT_EQ(Screen.CopiedText, AtDepthTable(*Presenter->Source().Scan, 1000, {}, {}));
  EXPECT_EQ(Screen.Status, "Copied the readout at 1000.00");
  Screen.ClipboardWorks = false;
  Run(TMapCommand::CopyReadout);
  EXPECT_EQ(Screen.Status, "The readout could not be put on the clipboard");
  Run(TMapCommand::ClearCursor);
  EXPECT_EQ(Presenter->Cursor().Depth(), std::nullopt);
  EXPECT_EQ(Screen.Status, ReportWindowHint);
  Run(TMapCommand::CopyReadout);
  EXPECT_EQ(Screen.Status, NoCursorToCopy);
}

// On a computer that writes its decimals with a comma, Ctrl+G takes "1000,5" as well as "1000.5".
// A comma locale is set here through the environment, which Windows' regional settings are not
// (there ReadTypedDepth's table stands for it).
#ifndef _WIN32
TEST_F(MapPresenter, CtrlGTakesTheComputersDecimalSeparator) {
  // The report is read first: it writes its numbers with full stops.
  Open();
  const char* Was = std::getenv("LC_ALL");
  const std::string Before = Was ? Was : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  if (DecimalSeparatorFromEnvironment() != ',') {
    setenv("LC_ALL", Before.c_str(), 1);
    GTEST_SKIP() << "no German locale here to write decimals with a comma";
  }
  for (const auto& [Typed, Depth] : {std::pair{"1000,5", 1000.5}, {"1050.25", 1050.25}}) {
    Screen.Depth = Typed;
    Run(TMapCommand::AskDepth);
    EXPECT_EQ(Presenter->Cursor().Depth(), std::optional(Depth)) << Typed;
  }
  Screen.Depth = "1.000,5";
  Run(TMapCommand::AskDepth);
  EXPECT_EQ(Screen.Status, "Expected a reference depth such as 1748.5 or 1748,5: \"1.000,5\"");
  setenv("LC_ALL", Before.c_str(), 1);
}
#endif

TEST_F(MapPresenter, ACirFileHasOneViewAndNoCursor) {
  Open(ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"), TView::Sf, "plan.cir");
  EXPECT_EQ(Screen.Tabs, std::vector<std::string>{"Map"});
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Map);
  EXPECT_EQ(Screen.Status, MapWindowHint);
  Screen.Depth = "1000";
  for (const TMapCommand Command : {TMapCommand::AskDepth, TMapCommand::StepDeeper, TMapCommand::PageShallower}) {
    Screen.Status.clear();
    Run(Command);
    EXPECT_EQ(Presenter->Cursor().Depth(), std::nullopt);
    EXPECT_EQ(Screen.Status, CursorWithoutReport);
  }
  Run(TMapCommand::NextView);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Map);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the end; the tab picked shows its view with its own zoom.
TEST_F(MapPresenter, TheTabsGoRoundAndKeepEachViewsZoom) {
  Open(CursorReport(), TView::Table);
  EXPECT_EQ(Screen.Tabs, (std::vector<std::string>{"Map", "Ladder", "SF", "Table"}));
  EXPECT_EQ(Screen.ShownTab, 3u);
  Run(TMapCommand::NextView);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Map);
  EXPECT_EQ(Screen.ShownTab, 0u);
  Presenter->Wheel(Middle(), 2, false);
  const TDrawingZoom MapZoom = Presenter->Zoom();
  EXPECT_FALSE(MapZoom.Area.IsIdentity());
  Run(TMapCommand::PreviousView);
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Table);
  EXPECT_TRUE(Presenter->Zoom() == TDrawingZoom{});
  Presenter->PickTab(0);
  EXPECT_TRUE(Presenter->Zoom() == MapZoom);
  Presenter->DoubleClick();
  EXPECT_TRUE(Presenter->Zoom() == TDrawingZoom{});
}

// Until the sharp picture comes, the last one is moved as the drag moved the drawing area.
TEST_F(MapPresenter, ADragPansAndTheLastPictureMovesUntilTheSharpOneComes) {
  Open();
  ASSERT_TRUE(Sharp());
  EXPECT_FALSE(Presenter->Paint().Moved);
  const TPoint From = Middle();
  Presenter->Press(From, 4);
  Presenter->Move({From.X + 2, From.Y});
  EXPECT_TRUE(Presenter->Zoom() == TDrawingZoom{});  // within the drag distance: still a click
  Presenter->Move({From.X + 30, From.Y + 40});
  EXPECT_EQ(Screen.Pointer, TPointerShape::Grab);
  Presenter->Release({From.X + 30, From.Y + 40});
  EXPECT_EQ(Presenter->Cursor().Depth(), std::nullopt);
  const TMapPaint Moved = Presenter->Paint();
  ASSERT_TRUE(Moved.Picture && Moved.Moved);
  EXPECT_DOUBLE_EQ(Moved.Moved->ScaleX, 1);
  EXPECT_NEAR(Moved.Moved->X, 30, 1e-9);
  EXPECT_NEAR(Moved.Moved->Y, 40, 1e-9);
  ASSERT_TRUE(Sharp());
  EXPECT_FALSE(Presenter->Paint().Moved);
  EXPECT_EQ(Screen.PicturesTaken, 2);
}

TEST_F(MapPresenter, AClickOnAChartSetsTheCursorAndOffTheAreaNothingPans) {
  Open(CursorReport(), TView::Sf);
  const TPoint At = Middle();
  const double Depth = Presenter->OnScreen().Chart(Presenter->Zoom().Range)->DepthAt(At.X);
  Presenter->Press(At, 4);
  Presenter->Release(At);
  EXPECT_EQ(Presenter->Cursor().Depth(), std::optional(Depth));
  const TPixelRect Area = Presenter->OnScreen().Area();
  Presenter->Press({Area.Right + 20, At.Y}, 4);
  Presenter->Move({Area.Right - 100, At.Y});
  Presenter->Release({Area.Right - 100, At.Y});
  EXPECT_TRUE(Presenter->Zoom() == TDrawingZoom{});
  EXPECT_EQ(Presenter->Cursor().Depth(), std::optional(Depth));
}

TEST_F(MapPresenter, ThePointerOverAStationTellsItAndTheRingFollowsTheDisplaysScale) {
  Open();
  ASSERT_TRUE(Sharp());
  const TScanStation& Stop = Presenter->Source().Scan->Wells[1].Stations[0];
  const std::optional<TPoint> At = Presenter->OnScreen().Pixel({}, TView::Map, Stop.X, Stop.Y);
  ASSERT_TRUE(At);
  Presenter->Move({At->X + 3, At->Y - 2});
  ASSERT_TRUE(Presenter->Hover().Target());
  EXPECT_EQ(Screen.Tooltip, Presenter->Hover().Text());
  EXPECT_EQ(Screen.Status, Presenter->Hover().Text());
  const std::optional<THoverRing> Ring = Presenter->Paint().Ring;
  ASSERT_TRUE(Ring);
  EXPECT_NEAR(Ring->At.X, At->X, 1e-9);
  EXPECT_DOUBLE_EQ(Ring->Radius, HoverReach + 1);
  Presenter->Leave();
  EXPECT_EQ(Screen.Tooltip, "");
  EXPECT_EQ(Screen.Status, ReportWindowHint);
  // At 150 %, the reach and the ring are half as wide again.
  Screen.Size.PixelsPerDip = 1.5;
  Presenter->Move({At->X + HoverReach * 1.4, At->Y});
  ASSERT_TRUE(Presenter->Hover().Target());
  EXPECT_DOUBLE_EQ(Presenter->Paint().Ring->Radius, (HoverReach + 1) * 1.5);
}

// GREEN-3's distance at 1000 in the map shown: which reading of the file the window shows.
std::string FirstDistance(const TMapPresenter& Presenter) {
  return FormatHundredths(Presenter.Source().Scan->Wells.front().Stations.front().Distance);
}

// The slow writers, a truncation, a writer's hold and a file gone, through the watch: nothing but a
// whole report is ever shown, and the notice, across the views and in the status bar, says why the
// map shown is not the file's. The timer looks besides the change notices.
TEST_F(MapPresenter, AWatchedFileIsShownOnlyOnceItIsWhole) {
  const std::string Whole = CursorReport("80.00");
  const std::string InRow = Whole.substr(0, Whole.find("1050.00") + 4);
  const std::size_t LineEnd = Whole.find("\r\n", Whole.size() / 2) + 2;
  const std::string Written = "Not current: " + Path + " is being written. Shown: the map read at 14:00:00";
  const struct {
    const char* What;
    // At each moment (ms), the bytes written first ("-": none, "<gone>": removed), the hold, and
    // then GREEN-3's distance shown and the notice.
    struct TStep {
      int64_t At;
      std::string Bytes;
      bool Held;
      const char* Distance;
      std::string Notice;
    };
    std::vector<TStep> Steps;
  } Cases[] = {
      {"half cut inside a row, a pause of 2 s, the rest",
       {{1000, InRow, false, "90.00", Written},
        {3000, "-", false, "90.00", Written},
        {3500, Whole, false, "90.00", Written},
        {6250, "-", false, "90.00", Written},
        {6500, "-", false, "80.00", ""}}},
      {"half cut at a line end, a pause shorter than the settle time, the rest",
       {{1000, Whole.substr(0, LineEnd), false, "90.00", Written},
        {3750, Whole, false, "90.00", Written},
        {6750, "-", false, "80.00", ""}}},
      {"truncated to 0 bytes",
       {{1000, "", false, "90.00", Written},
        {9750, "-", false, "90.00", Written},
        {10000, "-", false, "90.00",
         "Not current: " + Path + " holds no wellpath. Shown: the map read at 14:00:00"}}},
      {"held open by its writer long after its last write",
       {{1000, Whole, true, "90.00", Written},
        {9000, "-", true, "90.00",
         "Not current: " + Path + " is being written (open in another program since 14:00:09). Shown: the map "
         "read at 14:00:00"},
        {9250, "-", false, "80.00", ""}}},
      {"gone", {{1000, "<gone>", false, "90.00", "Not current: " + Path + ": File not found. Shown: the map read at 14:00:00"}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    // The watch's first read, at 14:00:00, once the file has stood still for the settle time.
    Eyes.Clock = -3000;
    Open();
    Presenter->Watch(3000);
    EXPECT_EQ(Screen.Watched, std::optional(Path));
    EXPECT_EQ(Screen.Timer, std::optional(250));
    Eyes.Clock = 0;
    Presenter->TimerFired();
    ASSERT_FALSE(Presenter->Blank());
    ASSERT_EQ(Presenter->Notice(), "");
    for (const auto& Step : Case.Steps) {
      if (Step.Bytes == "<gone>")
        std::filesystem::remove(Path);
      else if (Step.Bytes != "-")
        WriteBytes(Path, Step.Bytes);
      Eyes.Clock = Step.At;
      Eyes.Held = Step.Held;
      // The timer's looks and the change notices' are the same look.
      if (Step.At % 500 == 0)
        Presenter->TimerFired();
      else
        Presenter->FileChanged();
      EXPECT_EQ(FirstDistance(*Presenter), Step.Distance) << "at " << Step.At;
      EXPECT_EQ(Presenter->Notice(), Step.Notice) << "at " << Step.At;
      if (!Step.Notice.empty()) {
        EXPECT_EQ(Screen.Status, Step.Notice) << "at " << Step.At;
      }
      EXPECT_EQ(Presenter->NoticePicture(640) != nullptr, !Step.Notice.empty()) << "at " << Step.At;
      EXPECT_EQ(Screen.Timer, std::optional(250)) << "at " << Step.At;
    }
    Eyes.Held = false;
  }
}

// A window that watches its file from the start shows nothing of the read made before the watch
// began, which may have met the file half written: until the watch's own first read, every view
// is empty, and the notice, across them and in the status bar, says what the window waits for.
// Then the view it opened on.
TEST_F(MapPresenter, AWatchedWindowShowsNothingUntilItsFirstSettledRead) {
  const std::string Whole = CursorReport("80.00");
  const std::string InRow = Whole.substr(0, Whole.find("1050.00") + 4);
  const std::string Nothing = " Nothing shown: the file has not been read yet.";
  const struct {
    const char* What;
    std::string AtStart;
    // The bytes written at 1000 ms ("-": none), the first moment the watch reads, and the
    // notice meanwhile.
    std::string Then;
    int64_t ReadAt;
    std::string Meanwhile;
  } Cases[] = {
      {"half cut inside a row, the rest a second later", InRow, Whole, 4000, Path + " is being written."},
      {"whole, and left alone", Whole, "-", 3000, Path + " is shown once it has stood still for 3 s."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Eyes.Clock = 0;
    Open(Case.AtStart, TView::Sf);
    ASSERT_FALSE(Presenter->Blank());
    Presenter->Watch(3000);
    const std::string Waiting = "Not current: " + Path + " is shown once it has stood still for 3 s." + Nothing;
    EXPECT_TRUE(Presenter->Blank());
    EXPECT_EQ(Presenter->Notice(), Waiting);
    EXPECT_EQ(Screen.Status, Waiting);
    EXPECT_FALSE(Presenter->Paint().Picture);
    EXPECT_NE(Presenter->NoticePicture(640), nullptr);
    // Nothing of the map read before is there to hover, save or put a cursor on.
    Presenter->Move(Middle());
    EXPECT_FALSE(Presenter->Hover().Target());
    Presenter->SetCursorDepth(1050);
    EXPECT_FALSE(Presenter->Cursor().Depth());
    bool Asked = false;
    Screen.SaveDialog = [&Asked](const TSaveQuestion& Question) {
      Asked = true;
      return TSaveAnswer{{}, Question.Selected};
    };
    Run(TMapCommand::SaveView);
    EXPECT_FALSE(Asked);
    if (Case.Then != "-")
      WriteBytes(Path, Case.Then);
    for (int64_t At = 1000; At < Case.ReadAt; At += 250) {
      Eyes.Clock = At;
      Presenter->TimerFired();
      ASSERT_TRUE(Presenter->Blank()) << "at " << At;
      EXPECT_EQ(Presenter->Notice(), "Not current: " + Case.Meanwhile + Nothing)
          << "at " << At;
      EXPECT_EQ(Screen.Status, Presenter->Notice()) << "at " << At;
      EXPECT_EQ(Screen.Timer, std::optional(250)) << "at " << At;
    }
    Eyes.Clock = Case.ReadAt;
    Presenter->TimerFired();
    ASSERT_FALSE(Presenter->Blank());
    EXPECT_EQ(FirstDistance(*Presenter), "80.00");
    EXPECT_EQ(Presenter->Notice(), "");
    EXPECT_EQ(Presenter->NoticePicture(640), nullptr);
    EXPECT_EQ(Presenter->Tabs().Shown(), TView::Sf);
    EXPECT_TRUE(Sharp());
  }
}

// File > Open reads the file at once only to know that it can be read: what it shows waits for the
// settle rule, on the view shown, with the rules kept and the comparison dropped.
TEST_F(MapPresenter, AnOpenedFileIsShownOnlyOnceItHasStoodStill) {
  const std::string Whole = CursorReport("80.00");
  const std::string InRow = Whole.substr(0, Whole.find("1050.00") + 4);
  const std::string Opened = Dir / "opened.txt";
  const std::string Nothing = " Nothing shown: the file has not been read yet.";
  const struct {
    const char* What;
    std::string AtOpen;
    // The bytes written at 1000 ms ("-": none), the first moment the file is shown, and the
    // notice meanwhile.
    std::string Then;
    int64_t ShownAt;
    std::string Meanwhile;
  } Cases[] = {
      {"whole, and left alone", Whole, "-", 3000, Opened + " is shown once it has stood still for 3 s."},
      {"half cut inside a row, the rest a second later", InRow, Whole, 4000, Opened + " is being written."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Eyes.Clock = 0;
    Open(CursorReport(), TView::Sf);
    WriteBytes(Dir / "old.txt", CursorReport("70.00"));
    Screen.OpenAnswer = Dir / "old.txt";
    Run(TMapCommand::CompareWith);
    ASSERT_NE(VerdictOf(Presenter->Source())->Against, nullptr);
    WriteBytes(Opened, Case.AtOpen);
    Screen.OpenAnswer = Opened;
    Run(TMapCommand::Open);
    EXPECT_EQ(Presenter->Path(), Opened);
    EXPECT_EQ(Screen.FileName, Opened);
    const std::string Waiting = "Not current: " + Opened + " is shown once it has stood still for 3 s." + Nothing;
    EXPECT_TRUE(Presenter->Blank());
    EXPECT_EQ(Presenter->Notice(), Waiting);
    EXPECT_EQ(Screen.Status, Waiting);
    EXPECT_FALSE(Presenter->Paint().Picture);
    EXPECT_EQ(Screen.Timer, std::optional(250));
    if (Case.Then != "-")
      WriteBytes(Opened, Case.Then);
    for (int64_t At = 1000; At < Case.ShownAt; At += 250) {
      Eyes.Clock = At;
      Presenter->TimerFired();
      ASSERT_TRUE(Presenter->Blank()) << "at " << At;
      EXPECT_EQ(Presenter->Notice(), "Not current: " + Case.Meanwhile + Nothing) << "at " << At;
      EXPECT_EQ(Screen.Timer, std::optional(250)) << "at " << At;
    }
    Eyes.Clock = Case.ShownAt;
    Presenter->TimerFired();
    ASSERT_FALSE(Presenter->Blank());
    EXPECT_EQ(FirstDistance(*Presenter), "80.00");
    EXPECT_EQ(Presenter->Notice(), "");
    EXPECT_EQ(Presenter->Tabs().Shown(), TView::Sf);
    EXPECT_EQ(VerdictOf(Presenter->Source())->Against, nullptr);
    EXPECT_EQ(Screen.Timer, std::nullopt);
    EXPECT_TRUE(Sharp());
  }
}

// The wait's notice gives the settle time in seconds, to the millisecond.
TEST(AwaitingFirstRead, GivesTheSettleTimeInSeconds) {
  const struct {
    int Milliseconds;
    const char* Said;
  } Cases[] = {{3000, "w.txt is shown once it has stood still for 3 s."},
               {300, "w.txt is shown once it has stood still for 0.3 s."},
               {2505, "w.txt is shown once it has stood still for 2.505 s."},
               {1, "w.txt is shown once it has stood still for 0.001 s."},
               {600000, "w.txt is shown once it has stood still for 600 s."}};
  for (const auto& Case : Cases)
    EXPECT_EQ(AwaitingFirstRead("w.txt", Case.Milliseconds), Case.Said);
}

// The table's texts of Zoom's page as the window draws it.
std::vector<std::string> TableTexts(const TWindowSource& Source, const TDrawingZoom& Zoom) {
  class TTableTexts : public TNoPainter {
  public:
    void Text(TPoint, std::string_view Text, const TTextStyle&, TRole What) override {
      if (What == Role::Table)
        Texts.emplace_back(Text);
    }
    std::vector<std::string> Texts;
  } Painter;
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  DrawViews(DrawingOf(Source, TView::Table, Verdict, Zoom), Painter);
  return Painter.Texts;
}

// Shift+Page Down and Shift+Page Up turn the pages of a table too long for one: every well's row
// is shown on one page and one only, in the report's order; the status bar and the line below the
// frame say which rows are shown; the turn stops at either end, keeps its page when the view is
// fitted again, and leaves the other views alone.
TEST_F(MapPresenter, TheTableViewTurnsThroughEveryRow) {
  std::vector<std::string> Body;
  std::vector<std::string> Names;
  for (int w = 1; w <= 120; ++w) {
    Names.push_back("W-" + std::to_string(1000 + w).substr(1));
    const std::vector<std::string> Block =
        WellpathBlock(Names.back(), {StationRow("1000.00", "90.00", "100.00", "40.00"),
                                     StationRow("1100.00", "95.00", "150.00", "60.00")});
    Body.insert(Body.end(), Block.begin(), Block.end());
  }
  Open(ReportText({"   Survey program"}, Body), TView::Table);
  // Three pages of 46 rows at the least legible size; the fourth turn stays on the last.
  const struct {
    std::size_t First, Last, Page;
  } Pages[] = {{1, 46, 1}, {47, 92, 2}, {93, 120, 3}, {93, 120, 3}};
  std::vector<std::string> Seen;
  std::size_t Shown = 1;
  for (const auto& Page : Pages) {
    const std::string Held = "Wells " + std::to_string(Page.First) + " to " + std::to_string(Page.Last) + " of 120";
    SCOPED_TRACE(Held);
    if (Page.Page > 1 || !Seen.empty()) {
      Run(TMapCommand::NextTableRows);
      EXPECT_EQ(Screen.Status, Held + " (page " + std::to_string(Page.Page) + " of 3)");
      // Another page is no picture of the one before, moved.
      EXPECT_EQ(Presenter->Paint().Picture, Page.Page == Shown);
    }
    Shown = Page.Page;
    ASSERT_TRUE(Sharp());
    EXPECT_TRUE(Presenter->Paint().Picture);
    const std::vector<std::string> Texts = TableTexts(Presenter->Source(), Presenter->Zoom());
    std::vector<std::string> Rows;
    for (const std::string& Text : Texts)
      if (Text.rfind("W-", 0) == 0)
        Rows.push_back(Text);
    ASSERT_FALSE(Rows.empty());
    EXPECT_EQ(Rows.front(), Names[Page.First - 1]);
    EXPECT_EQ(Rows.size(), Page.Last - Page.First + 1);
    // The last page asked for again adds nothing: only rows that follow those seen are new.
    if (Seen.size() == Page.First - 1)
      Seen.insert(Seen.end(), Rows.begin(), Rows.end());
    // The line below the frame.
    EXPECT_NE(std::find_if(Texts.begin(), Texts.end(),
                           [&Held](const std::string& Text) { return Text.rfind(Held, 0) == 0; }),
              Texts.end());
  }
  EXPECT_EQ(Seen, Names);
  EXPECT_EQ(Screen.Status, "Wells 93 to 120 of 120 (page 3 of 3)");
  Run(TMapCommand::FitToWindow);
  EXPECT_EQ(Presenter->Zoom().Page, 2u);
  Run(TMapCommand::PreviousTableRows);
  EXPECT_EQ(Screen.Status, "Wells 47 to 92 of 120 (page 2 of 3)");
  Run(TMapCommand::PreviousTableRows);
  Run(TMapCommand::PreviousTableRows);
  EXPECT_EQ(Screen.Status, "Wells 1 to 46 of 120 (page 1 of 3)");
  EXPECT_EQ(Presenter->Zoom().Page, 0u);
  Presenter->ShowView(TView::Sf);
  Run(TMapCommand::NextTableRows);
  EXPECT_EQ(Presenter->Zoom().Page, 0u);
  Presenter->ShowView(TView::Table);
  EXPECT_EQ(Presenter->Zoom().Page, 0u);
}

// A reload (F5, Open) is read under the same rule, once the file has stood still; then the timer
// stops, as nothing watches the file.
TEST_F(MapPresenter, AReloadWaitsForTheFileToSettle) {
  Open();
  WriteBytes(Path, CursorReport("80.00"));
  Presenter->ReadFile();
  EXPECT_EQ(FirstDistance(*Presenter), "90.00");
  EXPECT_EQ(Presenter->Notice(), "");
  EXPECT_EQ(Screen.Timer, std::optional(250));
  Eyes.Clock = 2750;
  Presenter->TimerFired();
  EXPECT_EQ(FirstDistance(*Presenter), "90.00");
  Eyes.Clock = 3000;
  Presenter->TimerFired();
  EXPECT_EQ(FirstDistance(*Presenter), "80.00");
  EXPECT_EQ(Screen.Timer, std::nullopt);
}

// A window whose file could not be read shows nothing and saves nothing, until the file is read:
// then the view asked for at the start.
TEST_F(MapPresenter, AnUnreadFileShowsNothingUntilItIsRead) {
  Presenter.emplace(Screen, TWindowSource{TCirMap{}}, Path, TView::Sf, TBatchOptions{}, Eyes);
  Presenter->Start();
  Presenter->ShowUnread(Path + ": File not found.");
  EXPECT_TRUE(Presenter->Blank());
  EXPECT_EQ(Screen.Status, Path + ": File not found.");
  bool Asked = false;
  Screen.SaveDialog = [&Asked](const TSaveQuestion& Question) {
    Asked = true;
    return TSaveAnswer{{}, Question.Selected};
  };
  for (const TMapCommand Command : {TMapCommand::SaveView, TMapCommand::SaveAllViews, TMapCommand::CopyView})
    Run(Command);
  EXPECT_FALSE(Asked);
  EXPECT_FALSE(Screen.CopiedView);
  EXPECT_FALSE(Presenter->Paint().Picture);
  Presenter->Watch(3000);
  WriteBytes(Path, CursorReport());
  Eyes.Clock = 1000;
  Presenter->FileChanged();
  EXPECT_TRUE(Presenter->Blank());
  EXPECT_EQ(Presenter->Notice(), "Not current: " + Path + " is being written. Nothing shown: the file has not been read yet.");
  Eyes.Clock = 4000;
  Presenter->TimerFired();
  EXPECT_FALSE(Presenter->Blank());
  EXPECT_EQ(Presenter->Tabs().Shown(), TView::Sf);
  EXPECT_EQ(Screen.ShownTab, 2u);
  EXPECT_TRUE(Sharp());
}

// The copy is the view shown at the area's device pixels; a clipboard that cannot be had is said.
TEST_F(MapPresenter, CopyingAndPrintingTheView) {
  Open(CursorReport(), TView::Ladder);
  Screen.Size.DeviceRatio = 2;
  Run(TMapCommand::CopyView);
  ASSERT_TRUE(Screen.CopiedView);
  EXPECT_EQ(Screen.CopiedView->Picture.Width, 1600);
  EXPECT_EQ(Screen.Status, "Copied the view: a picture of 1600 x 1200 pixels and SVG");
  Screen.ClipboardWorks = false;
  Run(TMapCommand::CopyView);
  EXPECT_EQ(Screen.Status, "The clipboard could not be had: nothing was copied");

  std::vector<TPicture> Pages;
  int FailAt = -1;
  Screen.Printer = [&] { return std::make_unique<TKeptPages>(Pages, FailAt); };
  Run(TMapCommand::PrintView);
  EXPECT_EQ(Screen.PrintedName, "r.txt - Ladder");
  EXPECT_EQ(Pages.size(), 1u);
  EXPECT_EQ(Screen.Status, "Printed the view");
  Pages.clear();
  Run(TMapCommand::PrintAllViews);
  EXPECT_EQ(Screen.PrintedName, "r.txt - all views");
  EXPECT_EQ(Pages.size(), 4u);
  EXPECT_EQ(Screen.Status, "Printed every view");
  Pages.clear();
  FailAt = 1;
  Run(TMapCommand::PrintAllViews);
  EXPECT_EQ(Screen.Status, "The printer failed: nothing or not all was printed");
}

// Every command has one row, and no two rows one key: a key runs one command on both systems.
TEST(MapCommandTable, EveryCommandHasARowAndEveryKeyOneCommand) {
  std::set<TMapCommand> Commands;
  std::set<std::string> Keys;
  for (const TMapCommandRow& Row : MapCommands()) {
    EXPECT_TRUE(Commands.insert(Row.Command).second) << Row.Label;
    const std::string Key = KeyText(Row.Key);
    EXPECT_TRUE(Key.empty() || Keys.insert(Key).second) << Key;
  }
  EXPECT_EQ(Commands.size(), static_cast<std::size_t>(TMapCommand::PreviousTableRows) + 1);
  EXPECT_EQ(KeyText({TKey::S, true, true}), "Ctrl+Shift+S");
  EXPECT_EQ(KeyText({TKey::PageDown}), "Page Down");
  EXPECT_EQ(KeyText({TKey::Tab, true}), "Ctrl+Tab");
}

TEST_F(MapPresenter, ComparedWithAnOlderReportAlsoAsTheWatchedFileChanges) {
  Open();
  const std::string Old = Dir / "old.txt";
  WriteBytes(Old, CursorReport("80.00"));
  Screen.OpenAnswer = std::nullopt;
  Run(TMapCommand::CompareWith);
  EXPECT_EQ(VerdictOf(Presenter->Source())->Against, nullptr) << "cancelled";
  Screen.OpenAnswer = Old;
  Run(TMapCommand::CompareWith);
  std::optional<TVerdict> Verdict = VerdictOf(Presenter->Source());
  ASSERT_NE(Verdict->Against, nullptr);
  EXPECT_EQ(Verdict->Against->File, "old.txt");
  EXPECT_EQ(Screen.Status, AgainstLine(*Verdict, *Verdict->Against));
  EXPECT_EQ(Screen.Status.substr(0, 17), "Against old.txt: ");
  // The file read again, once it has settled, is compared again.
  const TCirMap Before = Presenter->Map();
  Eyes.Clock = 0;
  Presenter->Watch(3000);
  WriteBytes(Path, CursorReport("80.00"));
  Eyes.Clock = 1000;
  Presenter->FileChanged();
  Eyes.Clock = 4000;
  Presenter->TimerFired();
  EXPECT_FALSE(Presenter->Map() == Before);
  Verdict = VerdictOf(Presenter->Source());
  ASSERT_NE(Verdict->Against, nullptr);
  EXPECT_EQ(Verdict->Against->File, "old.txt");
  // A CIR file holds nothing to compare; the comparison stays.
  WriteBytes(Dir / "plan.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
  Screen.OpenAnswer = Dir / "plan.cir";
  Run(TMapCommand::CompareWith);
  EXPECT_EQ(Screen.Status, "plan.cir: the comparison needs the report: a CIR file holds no separations");
  EXPECT_NE(VerdictOf(Presenter->Source())->Against, nullptr);
}

TEST_F(MapPresenter, ViewRulesTellsTheRulesInForceAndTheirFile) {
  Open();
  Run(TMapCommand::ShowRules);
  EXPECT_EQ(Screen.Messages, std::vector<std::string>{"Rules: Kestovar's defaults"});
  TRules Rules = *ReadRulesText("name = \"ACME\"\nunit = \"ft\"\n[[distance]]\nbelow = 30\n", "acme.toml").Rules;
  Rules.Path = "rules/acme.toml";
  std::ostringstream Messages;
  Presenter.emplace(Screen, TWindowSource{std::move(*LoadMap(Path, Messages)), {}, JudgingOf(Rules)}, Path, TView::Map, TBatchOptions{}, Eyes);
  Presenter->Start();
  Run(TMapCommand::ShowRules);
  ASSERT_EQ(Screen.Messages.size(), 2u);
  EXPECT_EQ(Screen.Messages[1],
            "Rules: ACME (acme.toml: stop < 1.00, caution < 1.50, distance < 30 ft)\n\nFrom rules/acme.toml");
}

TEST_F(MapPresenter, CloseAsksTheScreen) {
  Open();
  Run(TMapCommand::Close);
  EXPECT_TRUE(Screen.Closed);
}

}  // namespace
