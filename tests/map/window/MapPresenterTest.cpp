// The map presenter on a fake screen, with no toolkit: what both map windows do, run in the plain
// suite. The saves and the depth cursor's keys both windows meet (SaveCases.h, CursorCases.h); the
// tabs, Ctrl+Tab round the end and a CIR file's single view; the wheel, the drag and the click on a
// chart; the last picture moved until the sharp one comes; the hover; the watch's settle timer and
// the notice of a file that cannot be read; copying and printing, and what fails there; the
// command table's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "cir/CirReader.h"
#include "map/files/MapSource.h"
#include "map/window/MapPresenter.h"
#include "map/window/MapSave.h"
#include "support/FaultText.h"
#include "support/TempDir.h"
#include "verdict/AtDepthTable.h"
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
    Presenter.emplace(Screen, SourceOf(Path), Path, First);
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

// The watch's changes start the settle timer again; only its firing reads the file.
TEST_F(MapPresenter, AWatchedFileIsReadOnceItSettlesAndAMissingOneIsNoticed) {
  Open();
  Presenter->Watch();
  EXPECT_EQ(Screen.Watched, std::optional(Path));
  WriteBytes(Path, CursorReport("80.00"));
  Presenter->FileChanged();
  EXPECT_EQ(Screen.Timer, std::optional(SettleMilliseconds));
  const TCirMap Before = Presenter->Map();
  Presenter->FileChanged();
  EXPECT_TRUE(Presenter->Map() == Before);
  Presenter->TimerFired();
  EXPECT_EQ(Screen.Timer, std::nullopt);
  EXPECT_FALSE(Presenter->Map() == Before);
  EXPECT_EQ(Presenter->Notice(), "");

  std::filesystem::remove(Path);
  Presenter->TimerFired();
  const std::string Start = "Not current: " + Path + ": File not found. Shown: the map read at ";
  EXPECT_EQ(Presenter->Notice().substr(0, Start.size()), Start);
  EXPECT_EQ(Screen.Status, Path + ": File not found.");
  const TPicture* Notice = Presenter->NoticePicture(640);
  ASSERT_NE(Notice, nullptr);
  EXPECT_EQ(Notice->Width, 640);
  EXPECT_EQ(Notice->Height, NoticeHeight);
  WriteBytes(Path, CursorReport());
  Presenter->TimerFired();
  EXPECT_EQ(Presenter->Notice(), "");
  EXPECT_EQ(Presenter->NoticePicture(640), nullptr);
  // What the conversion said last, as at the first reading.
  EXPECT_EQ(Screen.Status.find("File not found"), std::string::npos);
}

// A window whose file could not be read shows nothing and saves nothing, until the file is read:
// then the view asked for at the start.
TEST_F(MapPresenter, AnUnreadFileShowsNothingUntilItIsRead) {
  Presenter.emplace(Screen, TWindowSource{TCirMap{}}, Path, TView::Sf);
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
  WriteBytes(Path, CursorReport());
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
  EXPECT_EQ(Commands.size(), static_cast<std::size_t>(TMapCommand::ClearCursor) + 1);
  EXPECT_EQ(KeyText({TKey::S, true, true}), "Ctrl+Shift+S");
  EXPECT_EQ(KeyText({TKey::PageDown}), "Page Down");
  EXPECT_EQ(KeyText({TKey::Tab, true}), "Ctrl+Tab");
}

TEST_F(MapPresenter, CloseAsksTheScreen) {
  Open();
  Run(TMapCommand::Close);
  EXPECT_TRUE(Screen.Closed);
}

}  // namespace
