// The map presenter.
#include "map/window/MapPresenter.h"

#include <algorithm>
#include <sstream>

#include <sstream>

#include "map/desktop/UserGuide.h"
#include "map/window/MapSave.h"
#include "survey/FileSystem.h"
#include "survey/os/Os.h"

// Holds a map window's state and turns the user's actions and the file's changes into calls on the
// screen. Reads come in through LookAtFile and ShowRead, which put a new Source_ in place; source,
// view, size, zoom and cursor together make what Ask requests from the drawing thread. That thread
// leaves its picture in Arrived_, under ArrivedMutex_, and wakes the screen; PictureArrived takes
// it and Paint says how to show it. While Blank_ is set, nothing read passes for the file's, and
// drawing and the commands that need a map are held back. ShowUnread belongs before UseSettings.
TMapPresenter::TMapPresenter(TMapScreen& Screen, TWindowSource Source, std::string Path, TView First,
                             TBatchOptions Reading, TFileEyes& Eyes)
    : Screen_(Screen), Path_(std::move(Path)), First_(First), Reading_(std::move(Reading)),
      Source_(std::make_shared<const TWindowSource>(std::move(Source))), Tabs_(Source_->Scan.has_value()), Eyes_(Eyes),
      Drawer_(std::make_unique<TBackgroundPicture>(
          [this](uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels) {
            {
              // This runs on the drawing thread. The lock covers the one slot only and is released
              // before the screen is woken; a newer picture takes the place of one not fetched
              // yet.
              const std::lock_guard Lock(ArrivedMutex_);
              Arrived_ = TArrived{Number, Width, Height, std::move(Pixels)};
            }
            Screen_.WakeForPicture();
          })) {
  // Show may refuse a view the file does not offer; First_ keeps it for the first read after a
  // blank window.
  Tabs_.Show(First);
  Cursor_.Offer(*Source_);
  File_.Read(Eyes_.TimeOfDay());
}

// The store is kept by address, so it must outlive the presenter's use of it. Without this call
// nothing is remembered and the list of recent files stays empty.
void TMapPresenter::UseSettings(TSettingsStore& Store, bool ViewGiven) {
  Settings_ = &Store;
  Recent_.emplace(Store);
  // A view the file does not offer, or a name of another program's, is no view to show.
  if (const std::optional<std::string> Name = ReadRemembered(Store).View; Name && !ViewGiven) {
    if (const std::optional<TView> View = ViewOf(*Name); View && *View != TView::All) {
      // Kept in First_ too: in a window still blank the file's views are not known yet, and
      // ShowRead turns to First_ when they are.
      First_ = *View;
      ShowView(*View);
    }
  }
  // The file the window was started on is the newest, once it could be read.
  if (File_.EverRead())
    Recent_->Add(Path_);
  ShowRecentFiles();
}

TWindowPlace TMapPresenter::OpeningPlace(int Width, int Height, bool SizeGiven,
                                         const std::vector<TMonitorArea>& Monitors) const {
  const std::optional<TWindowPlace> Remembered = Settings_ ? ReadRemembered(*Settings_).Place : std::nullopt;
  // The :: picks the free function; the bare name would find this method again. Width and Height
  // are passed a second time, as the size asked for, only when the user gave one.
  return ::OpeningPlace(Remembered, Width, Height, SizeGiven ? std::optional(std::pair{Width, Height}) : std::nullopt,
                        Monitors);
}

void TMapPresenter::Closing(const TWindowPlace& Place) {
  if (Settings_)
    RememberPlace(*Settings_, Place);
}

void TMapPresenter::Start() {
  ShowTabs();
  ShowRecentFiles();
  Say({});
}

// Takes back the constructor's claim that the file was read. Blank_ then keeps the empty source,
// which only stands in for a map, from being drawn.
void TMapPresenter::ShowUnread(const std::string& Why) {
  File_ = {};
  File_.Unreadable(Why);
  Blank_ = true;
  ShowFileState(Why);
}

void TMapPresenter::Watch(int SettleMilliseconds) {
  // Set before the first look, because LookAtFile keeps the timer running by it. The settle time
  // is kept for OpenFile, which starts the watch again on another path.
  Watching_ = true;
  WatchSettle_ = SettleMilliseconds;
  // The map shown was read before the watch began, perhaps in the middle of a write.
  AwaitFirstRead(SettleMilliseconds);
  if (!Screen_.WatchFile(Path_))
    Say(Path_ + ": its folder cannot be watched; the map is not redrawn when the file changes");
}

void TMapPresenter::AwaitFirstRead(int SettleMilliseconds) {
  // The old watch has to go first: ReadFile makes a new one, with this path and settle time, only
  // where there is none.
  Watched_.reset();
  // Nothing passes for the file's until its first read under the settle rule, on the view shown now.
  if (!Blank_) {
    First_ = Tabs_.Shown();
    File_ = {};
    File_.Unreadable(AwaitingFirstRead(Path_, SettleMilliseconds));
    // Set before ReadFile below, which would otherwise tell the new watch that the map read
    // earlier is already shown.
    Blank_ = true;
    // Before ShowFileState, since forgetting a station may put the hint into the status bar, where
    // the notice has to stand.
    ForgetHover();
    ShowFileState(File_.Notice());
  }
  ReadFile(SettleMilliseconds);
}

void TMapPresenter::FileChanged() { LookAtFile(); }

void TMapPresenter::TimerFired() { LookAtFile(); }

void TMapPresenter::ReadFile() { ReadFile(DefaultSettleMilliseconds); }

// The settle time counts only when the watch is made here; a watch that exists keeps its own. So
// F5 in a watching window does not change the time the watch was started with.
void TMapPresenter::ReadFile(int SettleMilliseconds) {
  if (!Watched_) {
    Watched_.emplace(Path_, Reading_, SettleMilliseconds, Eyes_);
    // Reached with a map on screen at the first F5 of a window that does not watch: the new watch
    // learns that this map is shown, and when it was read.
    if (!Blank_)
      Watched_->AlreadyShown(!Source_->Map.Wells.empty(), File_.ReadAt().value_or(""));
  }
  LookAtFile();
}

// Change notices, the timer and F5 all end here, so a read is judged by the same rule whatever
// caused the look. Before the first ReadFile there is no watch, and nothing happens.
void TMapPresenter::LookAtFile() {
  if (!Watched_)
    return;
  const TWatchedMap::TChange Change = Watched_->Look();
  // The status bar tells what the read shown said, not what the reads it replaced said.
  const std::string Messages = Watched_->TakeMessages();
  switch (Change) {
  case TWatchedMap::TChange::None:
    break;
  case TWatchedMap::TChange::Shown:
    // TakeShown is dereferenced unchecked, which holds only right after Look has answered Shown.
    ShowRead(*Watched_->TakeShown(), Messages);
    break;
  case TWatchedMap::TChange::Notice:
    // Blank_ and Source_ stay as they are: a map already shown remains on screen, with the notice
    // telling that it is no longer the file's.
    File_.Unreadable(Watched_->Why());
    ShowFileState(File_.Notice());
    break;
  }
  // A share's change notices may come late or never: the timer looks besides.
  if (Watching_ || Watched_->Waiting())
    Screen_.StartTimer(Watched_->LookEveryMilliseconds());
  else
    Screen_.StopTimer();
}

void TMapPresenter::ShowRead(TLoadedMap Loaded, const std::string& Messages) {
  // Taken before SetSource, which clears Blank_.
  const bool Unread = Blank_;
  // The levels and the judging are carried over from the source being replaced, so that rules and
  // a comparison outlast each new read of the file.
  SetSource({std::move(Loaded), Source_->Levels, Source_->Judging});
  // The view asked for at the start, now that the file offers its views.
  if (Unread)
    Tabs_.Show(First_);
  ShowTabs();
  Redraw();
  File_.Read(Watched_->ReadAt());
  ShowFileState(LastMessageLine(Messages));
}

bool TMapPresenter::OpenFile(const std::string& Path) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Path, Messages, Reading_);
  if (!Loaded) {
    Screen_.ShowMessage(LastMessageLine(Messages.str()));
    return false;
  }
  // Nothing of the window changes before this point: a file that cannot be read gives a message
  // and leaves the old map, path and cursor in place.
  Path_ = Path;
  const TView Shown = Tabs_.Shown();
  // Another file keeps the rules; a comparison was the file's.
  SetSource({std::move(*Loaded), Source_->Levels,
             JudgingOf(Source_->Judging ? Source_->Judging->Rules : std::nullopt)});
  // Another file: every view whole again, on the view that was shown where the file offers it.
  Tabs_ = TViewTabs(Source_->Scan.has_value());
  // Shown was saved above because the new Tabs_ knows nothing of the old one's view or zooms.
  Tabs_.Show(Shown);
  Cursor_.Clear();
  Screen_.ShowFileName(Path_);
  if (Recent_) {
    Recent_->Add(Path_);
    // Settings_ needs no check of its own: UseSettings sets it together with Recent_.
    RememberOpenFolder(*Settings_, FolderOf(Path_));
  }
  ShowRecentFiles();
  Screen_.AddToSystemRecent(Path_);
  ShowTabs();
  // The read above tells only whether the file can be read: it may have caught a report still being
  // written, so what is shown waits for the settle rule, as F5 and the watch do.
  if (Watching_)
    Watch(WatchSettle_);
  else
    AwaitFirstRead(DefaultSettleMilliseconds);
  return true;
}

// Takes one existing file with a report's or a CIR file's extension. Several files at once are
// refused, and so are other extensions, though the Open dialog offers all files.
bool TMapPresenter::TakesDrop(const std::vector<std::string>& Paths) {
  if (Paths.size() != 1 || !FileExists(Paths.front()))
    return false;
  const std::string Extension = ExtensionOf(Paths.front());
  return Extension == "txt" || Extension == "cir";
}

void TMapPresenter::Drop(const std::vector<std::string>& Paths) {
  if (TakesDrop(Paths))
    OpenFile(Paths.front());
}

void TMapPresenter::Open() {
  // The folder of the file shown is only the fallback; the folder a file was last opened from goes
  // first.
  std::string Folder = FolderOf(Path_);
  if (Settings_)
    if (const std::optional<std::string> Used = ReadRemembered(*Settings_).OpenFolder)
      Folder = *Used;
  if (const std::optional<std::string> Picked =
          Screen_.AskOpenName({"Open", Folder, {{"Reports", "*.txt"}, {"CIR files", "*.cir"}, {"All files", "*"}}}))
    OpenFile(*Picked);
}

void TMapPresenter::OpenRecent(std::size_t Index) {
  // The path is copied, because OpenFile adds to this very list while it runs and must not hold a
  // reference into it.
  if (Recent_ && Index < Recent_->Paths().size())
    OpenFile(std::string(Recent_->Paths()[Index]));
}

void TMapPresenter::ShowRecentFiles() { Screen_.ShowRecentFiles(Recent_ ? Recent_->Items() : std::vector<TRecentItem>{}); }

void TMapPresenter::ClearRecentFiles() {
  if (Recent_)
    Recent_->Clear();
  ShowRecentFiles();
}

void TMapPresenter::ShowUserGuide() {
  const TGuideSearch Guide = FindUserGuide(Screen_.ProgramFolder());
  if (!Guide.Found)
    Screen_.ShowMessage(GuideNotFoundText(Guide));
  else if (!Screen_.OpenInBrowser(*Guide.Found))
    Screen_.ShowMessage("The user's guide, " + *Guide.Found + ", could not be opened in a browser.");
}

// Puts a whole new object in place and never alters the old one, which the drawing thread may
// still be reading through its own shared pointer. It asks for no picture: the callers do that
// once their tabs are right.
void TMapPresenter::SetSource(TWindowSource Source) {
  // Before the move on the next line, which may leave Source without its scan.
  Tabs_.Offer(Source.Scan.has_value());
  Source_ = std::make_shared<const TWindowSource>(std::move(Source));
  Blank_ = false;
  Cursor_.Offer(*Source_);
  // Last, as it may bring back the hint, which is chosen by the new Source_.
  ForgetHover();
}

void TMapPresenter::ShowFileState(const std::string& Status) {
  // The notice's picture is kept by its width alone, so a changed text at the same width would go
  // on showing the old picture if it were not dropped here.
  Notice_ = {};
  Screen_.Invalidate();
  Say(Status);
}

void TMapPresenter::Say(const std::string& Text) {
  // An empty text means that there is nothing to tell, and the hint for the file shown comes back.
  Status_ = Text.empty() ? MapWindowHintFor(*Source_) : Text;
  Screen_.SetStatus(Status_);
}

void TMapPresenter::ShowTabs() {
  std::vector<std::string> Names;
  std::size_t Shown = 0;
  for (const TView View : Tabs_.Views()) {
    // The number of names gathered so far is the index this view is about to get: 2 for the third
    // tab.
    if (View == Tabs_.Shown())
      Shown = Names.size();
    Names.push_back(std::string(KindOf(View).Tab));
  }
  // The strip is built again only when its names change, not at every read or change of view; the
  // selection below is sent each time.
  if (Names != TabNames_)
    Screen_.ShowTabs(TabNames_ = Names);
  Screen_.SelectTab(Shown);
  Screen_.Invalidate();
}

void TMapPresenter::ShowView(TView View) {
  if (!Tabs_.Show(View))
    return;
  if (Settings_)
    RememberView(*Settings_, ViewName(View));
  ForgetHover();
  ShowTabs();
  Redraw();
}

void TMapPresenter::ShowNeighbourView(int Step) {
  const std::vector<TView>& Views = Tabs_.Views();
  const auto Count = static_cast<int>(Views.size());
  const auto At = static_cast<int>(std::find(Views.begin(), Views.end(), Tabs_.Shown()) - Views.begin());
  // Wraps round at both ends. With 4 views, a step of -1 from the first gives -1 % 4 = -1, then -1
  // + 4 = 3, the last; a step of 1 from the last gives 4 % 4 = 0.
  ShowView(Views[static_cast<std::size_t>(((At + Step) % Count + Count) % Count)]);
}

void TMapPresenter::PickTab(std::size_t Tab) {
  if (Tab < Tabs_.Views().size())
    ShowView(Tabs_.Views()[Tab]);
}

// Gathers what a picture depends on, for Ask and Sharp to compare. Anything new that changes the
// picture belongs here and in Ask's request, or the old picture would pass for sharp.
TMapPresenter::TShown TMapPresenter::Now() const {
  const TMapArea Area = Screen_.Area();
  return {Source_, Tabs_.Shown(), Area.Width, Area.Height, Tabs_.Zoom(), Cursor_.Depth()};
}

bool TMapPresenter::Sharp() const { return !Blank_ && PictureShows_ && *PictureShows_ == Now(); }

TViewOnScreen TMapPresenter::OnScreen() {
  const TMapArea Area = Screen_.Area();
  return {Places_.Of(Source_, Tabs_.Shown(), Cursor_.Depth()), Area.Width, Area.Height};
}

void TMapPresenter::Ask() {
  if (Blank_)
    return;
  const TShown Shown = Now();
  // A window without an area yet asks for nothing; Paint asks again once there is one.
  if (Shown.Width <= 0 || Shown.Height <= 0)
    return;
  // The same request is not sent twice, which would make the drawing thread give up its work and
  // start over; so Paint may call this each time. Number 0 stands for nothing asked yet.
  if (!(Shown == Asked_) || AskedNumber_ == 0) {
    Asked_ = Shown;
    AskedNumber_ = Drawer_->Request({Source_, Tabs_.Shown(), Shown.Width, Shown.Height, Tabs_.Zoom(), Cursor_.Depth()});
  }
}

void TMapPresenter::Redraw() {
  Ask();
  Screen_.Invalidate();
}

void TMapPresenter::Resized() { Redraw(); }

void TMapPresenter::PictureArrived() {
  std::optional<TArrived> Arrived;
  {
    const std::lock_guard Lock(ArrivedMutex_);
    // Only the swap is done under the lock, so that the drawing thread does not wait while the
    // screen takes the picture.
    Arrived.swap(Arrived_);
  }
  // A wake may find the slot already emptied by an earlier one, or a picture whose request has
  // been overtaken; both are passed over.
  if (!Arrived || Arrived->Number != AskedNumber_)
    return;
  Screen_.TakePicture(Arrived->Width, Arrived->Height, std::move(Arrived->Pixels));
  // The numbers match, so Asked_ is exactly what this picture was drawn for.
  PictureShows_ = Asked_;
  Screen_.Invalidate();
}

// The sharp picture as it is; until it comes, the last one, its drawing area moved and scaled from
// its zoom to this one (when the size is the same); nothing of another view.
TMapPaint TMapPresenter::Paint() {
  // A window resized while hidden hears of it first here.
  Ask();
  TMapPaint Paint;
  // Another page of the table is no picture of this one, moved.
  Paint.Picture = !Blank_ && PictureShows_ && PictureShows_->Shown == Tabs_.Shown() &&
                  PictureShows_->Zoom.Page == Tabs_.Zoom().Page;
  // With no picture to show there is nothing to move, and no ring to lay on it.
  if (!Paint.Picture)
    return Paint;
  const TViewOnScreen Screen = OnScreen();
  const TMapArea Area = Screen_.Area();
  // Only pixels drawn at the same size can be moved by the zoom alone; after a resize the last
  // picture is handed on without a move until the new one arrives.
  if (PictureShows_->Width == Area.Width && PictureShows_->Height == Area.Height &&
      !(PictureShows_->Zoom == Tabs_.Zoom())) {
    Paint.Moved = Screen.Move(PictureShows_->Zoom, Tabs_.Zoom());
    // Inside the area's frame line, which stays.
    const TPixelRect Frame = Screen.Area();
    // One pixel in from each side: a frame from 10 to 500 leaves 11 to 499.
    Paint.Inside = {Frame.Left + 1, Frame.Top + 1, Frame.Right - 1, Frame.Bottom - 1};
  }
  // Placed by the present zoom, not the picture's, so that the ring stays on its station while an
  // older picture is moved beneath it.
  if (const std::optional<THoverTarget>& Target = Hover_.Target())
    if (const std::optional<TPoint> At = Screen.Pixel(Tabs_.Zoom(), Tabs_.Shown(), Target->X, Target->Y))
      Paint.Ring = THoverRing{*At, (HoverReach + 1) * Area.PixelsPerDip, Area.PixelsPerDip};
  return Paint;
}

const TPicture* TMapPresenter::NoticePicture(int Width) {
  const std::string Notice = File_.Notice();
  // Null tells the caller that there is no notice to draw, or no width to draw it in.
  if (Notice.empty() || Width <= 0)
    return nullptr;
  if (Notice_.Width != Width)
    Notice_ = ::NoticePicture(Notice, Width, NoticeHeight);
  // Points into Notice_, so it holds only until the next call with another width or the next
  // change of the file's state.
  return &Notice_;
}

// The station under the pointer has moved from under it: it is found again when the pointer moves.
void TMapPresenter::SetZoom(const TDrawingZoom& Zoom) {
  // Without this, a wheel turn or double click that changes nothing would still drop the station
  // under the pointer.
  if (Zoom == Tabs_.Zoom())
    return;
  Tabs_.SetZoom(Zoom);
  ForgetHover();
  Redraw();
}

// The table stays on the page shown.
void TMapPresenter::FitToWindow() { SetZoom({{}, {}, Tabs_.Zoom().Page}); }

void TMapPresenter::TurnTablePage(int Step) {
  if (Tabs_.Shown() != TView::Table)
    return;
  const std::optional<TVerdict> Verdict = VerdictOf(*Source_, Cursor_.Depth());
  // The page kept in the zoom may lie beyond the table's end; the step has to start from the page
  // really shown.
  const std::size_t Shown = ClosestTablePage(*Verdict, Tabs_.Zoom().Page).Page;
  // Only the sign of Step counts. The page is unsigned, so going back takes 1 off only above 0:
  // page 3 gives 2, page 0 stays 0 instead of wrapping to a huge number.
  const TTablePage Page = ClosestTablePage(*Verdict, Step < 0 ? Shown - (Shown > 0) : Shown + 1);
  if (Page.Wells == 0)
    return;
  TDrawingZoom Zoom = Tabs_.Zoom();
  Zoom.Page = Page.Page;
  SetZoom(Zoom);
  // After SetZoom, which may put the hint into the status bar while forgetting the station. It is
  // said even when the page stayed the same.
  Say(TableRowsHeld(Page));
}

void TMapPresenter::Wheel(TPoint At, double Notches, bool Values) {
  if (!Blank_)
    SetZoom(OnScreen().Wheel(Tabs_.Zoom(), Notches, At.X, At.Y, Values));
}

void TMapPresenter::Press(TPoint At, double Slop) {
  // A press outside the drawing area starts no gesture, so moving on from there does not drag the
  // map.
  if (Blank_ || !OnScreen().InArea(At.X, At.Y))
    return;
  Gesture_.Press(At, Slop);
  Screen_.SetPointer(TPointerShape::Hand);
}

void TMapPresenter::Move(TPoint At) {
  // While a button is held no station is looked for; the gesture decides whether the movement is a
  // drag, and until it does nothing moves.
  if (!Gesture_.Pressed()) {
    Screen_.SetPointer(!Blank_ && OnScreen().InArea(At.X, At.Y) ? TPointerShape::Hand : TPointerShape::Arrow);
    if (!Blank_)
      HoverAt(At);
  } else if (const std::optional<TPoint> Pan = Gesture_.Move(At)) {
    Screen_.SetPointer(TPointerShape::Grab);
    // Done here as well as in SetZoom, which returns early when the drag leaves the zoom as it
    // was.
    ForgetHover();
    SetZoom(OnScreen().Drag(Tabs_.Zoom(), Pan->X, Pan->Y));
  }
}

// A click on a chart puts the cursor at the depth under the pointer.
void TMapPresenter::Release(TPoint At) {
  const bool Click = Gesture_.Release();
  Screen_.SetPointer(!Blank_ && OnScreen().InArea(At.X, At.Y) ? TPointerShape::Hand : TPointerShape::Arrow);
  if (!Click)
    return;
  // A view without a chart gives no value, and a click there does nothing. Whether a cursor may be
  // set at all is left to SetCursorDepth.
  if (const std::optional<TChartPixels> Chart = OnScreen().Chart(Tabs_.Zoom().Range))
    SetCursorDepth(Chart->DepthAt(At.X));
}

void TMapPresenter::Leave() { ForgetHover(); }

void TMapPresenter::DoubleClick() { FitToWindow(); }

void TMapPresenter::HoverAt(TPoint At) {
  const TMapArea Area = Screen_.Area();
  // Goes on only when Update reports a change, so that small movements over the same station
  // neither repaint the window nor write over the status bar.
  if (!Hover_.Update(Source_, Tabs_.Shown(), OnScreen(), Tabs_.Zoom(), At, HoverReach * Area.PixelsPerDip))
    return;
  Screen_.SetTooltip(Hover_.Text(), At);
  Say(Hover_.Text());
  Screen_.Invalidate();
}

void TMapPresenter::ForgetHover() {
  // When no station was held, the status text must stay: it may be a notice or the result of a
  // command, which the hint would replace.
  if (!Hover_.Clear())
    return;
  Screen_.SetTooltip({}, {0, 0});
  Say({});
  Screen_.Invalidate();
}

bool TMapPresenter::Allowed(TCommandNeeds Needs) {
  if (Needs == TCommandNeeds::Nothing)
    return true;
  // Refused without a word, as the window already tells that the file has not been read; only a
  // CIR file gets the message below.
  if (Blank_)
    return false;
  if (Needs == TCommandNeeds::Report && !Source_->Scan) {
    Say(CursorWithoutReport);
    return false;
  }
  // Past this point a command with the Report need may use Source_->Scan without asking again.
  return true;
}

void TMapPresenter::Run(TMapCommand Command) {
  const auto Rows = MapCommands();
  const auto Row =
      std::find_if(Rows.begin(), Rows.end(), [Command](const TMapCommandRow& Each) { return Each.Command == Command; });
  // The need comes from the command's row, so the cases below rely on it. A command without a row
  // does nothing, even if it has a case.
  if (Row == Rows.end() || !Allowed(Row->Needs))
    return;
  switch (Command) {
  case TMapCommand::Open: return Open();
  case TMapCommand::Reload: return ReadFile();
  // A submenu, no command.
  case TMapCommand::RecentFiles: return;
  case TMapCommand::ClearRecentFiles: return ClearRecentFiles();
  case TMapCommand::UserGuide: return ShowUserGuide();
  case TMapCommand::About: return Screen_.ShowAbout();
  case TMapCommand::SaveView: return SaveView();
  case TMapCommand::SaveAllViews: return SaveAllViews();
  case TMapCommand::PrintView: return Print(false);
  case TMapCommand::PrintAllViews: return Print(true);
  case TMapCommand::Close: return Screen_.Close();
  case TMapCommand::CopyView: return CopyView();
  case TMapCommand::CopyReadout: return CopyReadout();
  case TMapCommand::FitToWindow: return FitToWindow();
  case TMapCommand::NextView: return ShowNeighbourView(1);
  case TMapCommand::PreviousView: return ShowNeighbourView(-1);
  case TMapCommand::AskDepth: return AskDepth();
  case TMapCommand::StepDeeper: return StepCursor(1);
  case TMapCommand::StepShallower: return StepCursor(-1);
  case TMapCommand::PageDeeper: return StepCursor(CursorPageSteps);
  case TMapCommand::PageShallower: return StepCursor(-CursorPageSteps);
  case TMapCommand::ClearCursor: return ClearCursor();
  case TMapCommand::CompareWith: return CompareWith();
  case TMapCommand::ShowRules: return ShowRules();
  case TMapCommand::NextTableRows: return TurnTablePage(1);
  case TMapCommand::PreviousTableRows: return TurnTablePage(-1);
  }
}

void TMapPresenter::CompareWith() {
  const std::optional<std::string> Picked =
      Screen_.AskOpenName({"Compare with", FolderOf(Path_), {{"Reports", "*.txt"}, {"All files", "*"}}});
  if (!Picked)
    return;
  const std::string& Old = *Picked;
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Old, Messages, Reading_);
  if (!Loaded)
    return Say(LastMessageLine(Messages.str()));
  if (!Loaded->Scan)
    return Say(BaseNameOf(Old) + ": the comparison needs the report: a CIR file holds no separations");
  // Both units are read without a check: the row's Report need vouches for the map's scan, the
  // test above for the older one's.
  const std::string &NewUnit = Source_->Scan->Unit, &OldUnit = Loaded->Scan->Unit;
  if (NewUnit != OldUnit)
    return Say(BaseNameOf(Old) + " gives its lengths in " + (OldUnit.empty() ? "no unit" : OldUnit) + ", the map's in " +
               (NewUnit.empty() ? "no unit" : NewUnit) + ": reports in different units are not compared");
  const TWindowJudging* By = Source_->Judging.get();
  // A copy, because Source_ is constant and shared; SetSource then puts the finished copy in
  // place.
  TWindowSource Compared = *Source_;
  // The rules go on, while an earlier comparison is replaced. By is null where the source has no
  // judging.
  Compared.Judging = JudgingOf(By ? By->Rules : std::nullopt, std::move(Loaded->Scan), BaseNameOf(Old),
                               Loaded->Map.Header.Well, Source_->Map.Header.Well);
  SetSource(std::move(Compared));
  Redraw();
  // Said last, since SetSource may have written the hint; Source_ is the compared one by now.
  Say(AgainstLine(*VerdictOf(*Source_), Source_->Judging->Against));
}

void TMapPresenter::ShowRules() {
  // Taken from the verdict rather than from Source_->Judging, which may be null.
  const TRules Rules = RulesOf(*VerdictOf(*Source_));
  Screen_.ShowMessage(RulesLine(Rules) + (Rules.Path.empty() ? "" : "\n\nFrom " + Rules.Path));
}

// A click on a chart and a typed depth both come through here, and the click has not passed Run's
// check of needs, so the check is made here.
void TMapPresenter::SetCursorDepth(double Depth) {
  if (!Allowed(TCommandNeeds::Report))
    return;
  Cursor_.Set(Depth);
  CursorMoved();
}

void TMapPresenter::ClearCursor() {
  Cursor_.Clear();
  CursorMoved();
}

void TMapPresenter::StepCursor(int Steps) {
  // When Step reports no movement, the status bar and the picture are left alone.
  if (Allowed(TCommandNeeds::Report) && Cursor_.Step(Steps))
    CursorMoved();
}

void TMapPresenter::CursorMoved() {
  Say(CursorLine(*Source_, Cursor_));
  Redraw();
}

void TMapPresenter::AskDepth() {
  const std::optional<std::string> Typed = Screen_.AskDepth(DepthShown(Cursor_));
  // No value means that the question was given up; a text that is no depth gives its error below,
  // and the cursor stays where it was.
  if (!Typed)
    return;
  const TTypedDepth Depth = ReadTypedDepth(*Typed, DecimalSeparatorFromEnvironment());
  if (Depth.Depth)
    SetCursorDepth(*Depth.Depth);
  else
    Say(Depth.Error);
}

void TMapPresenter::CopyReadout() {
  const std::string Text = CursorText(*Source_, Cursor_);
  if (Text.empty())
    Say(NoCursorToCopy);
  else
    Say(Screen_.PutTextOnClipboard(Text) ? ReadoutCopied(Cursor_) : "The readout could not be put on the clipboard");
}

// The question is taken by value because its suggested name may change: the file name is kept and
// only its folder gives way to the one last saved to.
std::string TMapPresenter::AskSaveName(TSaveQuestion Question) {
  // In the folder last saved to, where there is one.
  if (Settings_)
    if (const std::optional<std::string> Used = ReadRemembered(*Settings_).SaveFolder)
      Question.Suggested = PathInFolder(*Used, BaseNameOf(Question.Suggested));
  const TSaveAnswer Answer = Screen_.AskSaveName(Question);
  if (Answer.Name.empty())
    return {};
  // Remembered as soon as a name is given, before anything is written, so a save that fails still
  // moves the next suggestion there.
  if (Settings_)
    RememberSaveFolder(*Settings_, FolderOf(Answer.Name));
  return WithExtension(Answer.Name, Answer.Chosen);
}

// Saves from the source in memory, with the cursor but without handing on the zoom, unlike copying
// and printing, which draw through Drawing.
void TMapPresenter::SaveView() {
  std::vector<TMapFormat> Types;
  for (const TSaveType& Type : SaveTypes)
    Types.push_back(Type.Format);
  const std::string Name =
      AskSaveName({"Save view as", SuggestedName(Path_, Tabs_.Shown(), FirstSaveFormat), Types, FirstSaveFormat});
  if (!Name.empty())
    Say(SaveMapAs(*Source_, Tabs_.Shown(), Name, Cursor_.Depth()));
}

void TMapPresenter::SaveAllViews() {
  const std::string Name = AskSaveName(
      {"Save all views as PDF", SuggestedName(Path_, TView::All, TMapFormat::Pdf), {TMapFormat::Pdf}, TMapFormat::Pdf});
  if (!Name.empty())
    Say(SaveAllViewsAs(*Source_, Name, Cursor_.Depth()));
}

// Uses the view's own zoom and the file's notice, so that a copy or print shows what the window
// shows. A TDrawing points to its verdict, so the caller must keep Verdict alive until the drawing
// is painted.
TDrawing TMapPresenter::Drawing(TView View, const std::optional<TVerdict>& Verdict) const {
  return DrawingOf(*Source_, View, Verdict, Tabs_.ZoomOf(View), File_.DrawnNotice());
}

void TMapPresenter::CopyView() {
  const TMapArea Area = Screen_.Area();
  const std::optional<TVerdict> Verdict = VerdictOf(*Source_, Cursor_.Depth());
  // An area of 800 x 600 at a ratio of 1.5 gives a picture of 1200 x 900 pixels, and SVG of 800 x
  // 600.
  const TCopiedView Copied = ::CopyView(Drawing(Tabs_.Shown(), Verdict), Area.Width, Area.Height, Area.DeviceRatio);
  Say(Screen_.PutViewOnClipboard(Copied) ? "Copied the view: a picture of " + std::to_string(Copied.Picture.Width) +
                                               " x " + std::to_string(Copied.Picture.Height) + " pixels and SVG"
                                         : "The clipboard could not be had: nothing was copied");
}

void TMapPresenter::Print(bool All) {
  std::string Why;
  const std::string Views = All ? "all views" : std::string(KindOf(Tabs_.Shown()).Tab);
  const std::unique_ptr<TPagePrinter> Printer = Screen_.AskPrinter(BaseNameOf(Path_) + " - " + Views, Why);
  if (!Printer) {
    // An empty Why means that the user gave up the dialog, which needs no message.
    if (!Why.empty())
      Say(Why + ": nothing was printed");
    return;
  }
  // One verdict serves all the pages and is declared before the drawings, so that it outlives
  // them.
  const std::optional<TVerdict> Verdict = VerdictOf(*Source_, Cursor_.Depth());
  std::vector<TDrawing> Drawings;
  for (const TView View : PrintedViews(Tabs_, All))
    Drawings.push_back(Drawing(View, Verdict));
  Say(!PrintDrawings(Drawings, *Printer) ? "The printer failed: nothing or not all was printed"
      : All                              ? "Printed every view"
                                         : "Printed the view");
}
