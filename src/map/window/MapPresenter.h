// Everything a map window decides, apart from any toolkit: the file shown and its reading again,
// the views' tabs and each view's zoom, the picture asked for and the one shown (drawn on a thread
// of its own, the last one moved and scaled at once meanwhile), the depth cursor, the hover, the
// pointer's gesture, the notice of a file that cannot be read, the status bar's texts, when a
// watched file is read again, another file opened or dropped, what it remembers from run to run,
// and the commands of MapCommands.h. Its window is a TMapScreen: it
// hands the presenter its input as plain events in map area pixels and paints what Paint says.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "convert/BatchConvert.h"
#include "map/desktop/RecentFiles.h"
#include "map/desktop/RememberedPlaces.h"
#include "map/files/WatchedMap.h"
#include "map/window/BackgroundPicture.h"
#include "map/window/WindowCursor.h"
#include "map/window/MapCommands.h"
#include "map/window/MapScreen.h"
#include "map/window/ViewOnScreen.h"
#include "map/window/PointerGesture.h"
#include "map/window/ShownFile.h"
#include "map/window/StationHover.h"
#include "map/window/ViewTabs.h"

// The ring round the station under the pointer: its middle and radius, map area pixels, and how
// many pixels a device-independent pixel of its lines is.
struct THoverRing {
  TPoint At;
  double Radius;
  double Scale;
};

// What the map area shows, painted in this order: white; the last picture at its top left corner
// (when Picture); when Moved, inside Inside white again and the picture moved so; the ring; the
// notice across the top (NoticePicture).
struct TMapPaint {
  bool Picture = false;
  std::optional<TPictureMove> Moved;
  TPixelRect Inside;
  std::optional<THoverRing> Ring;
};

class TMapPresenter {
public:
  // The window on Source, read from the file Path (read again with Reading, under the settle rule
  // with Eyes' looks and clock); it opens on First when that is offered, on the map otherwise.
  // Screen must outlive it; Start once the screen is ready.
  TMapPresenter(TMapScreen& Screen, TWindowSource Source, std::string Path, TView First = TView::Map,
                TBatchOptions Reading = {}, TFileEyes& Eyes = SystemFileEyes());
  TMapPresenter(const TMapPresenter&) = delete;
  TMapPresenter& operator=(const TMapPresenter&) = delete;

  // Where the window keeps what it remembers from one run to the next: the recent files, the view
  // last shown, the folders last used to open and to save, its place on the desktop. Without it the
  // window remembers nothing. Shown at once; ViewGiven: the command line asked for the first view,
  // which then wins over the one remembered.
  void UseSettings(TSettingsStore& Store, bool ViewGiven);
  // Where the window opens, Width x Height being its size as its program makes it (SizeGiven: from
  // the command line, which wins over the size remembered); see OpeningPlace in RememberedPlaces.h.
  TWindowPlace OpeningPlace(int Width, int Height, bool SizeGiven, const std::vector<TMonitorArea>& Monitors) const;
  // The window closes at Place (its frame as it is when not maximized): remembered.
  void Closing(const TWindowPlace& Place);

  // The tabs and the status bar's hint shown.
  void Start();
  // The file could not be read when the window opened: Why across an empty view until it is read.
  void ShowUnread(const std::string& Why);
  // From now on the map follows its file, read whenever it has stood still for SettleMilliseconds
  // after a change: looked at on every change notice and by the timer besides. Until the watch's
  // first read the views are empty, with the notice AwaitingFirstRead.
  void Watch(int SettleMilliseconds = DefaultSettleMilliseconds);

  // The toolkit's events, map area pixels.
  void Wheel(TPoint At, double Notches, bool Values);
  // The left button; Slop is the system's drag distance.
  void Press(TPoint At, double Slop);
  void Move(TPoint At);
  void Release(TPoint At);
  void Leave();
  void DoubleClick();
  void Resized();
  void PickTab(std::size_t Tab);
  // The command's row run, as its key or menu item asks.
  void Run(TMapCommand Command);
  // The watched file or its folder changed; the timer of StartTimer fired: the file is looked at.
  void FileChanged();
  void TimerFired();
  // On the window's thread, after TMapScreen::WakeForPicture.
  void PictureArrived();

  // What to paint now; asks for the sharp picture when it is not asked yet.
  TMapPaint Paint();
  // The notice across the top of the area, Width pixels wide; none without a notice.
  const TPicture* NoticePicture(int Width);

  // The file read again, and what it holds shown: the one place the file is read after the start,
  // always under the settle rule (TWatchedMap): until a read counts as current, the map shown
  // stays with the notice, and the timer looks again.
  void ReadFile();
  // Path (UTF-8) shown in place of the file shown, with its views, followed when the window was
  // watching, and put first in the recent files: as File > Open opens it. It becomes the window's
  // file at once, but its map is shown only once a read counts as current under the settle rule:
  // until then every view is empty with the notice AwaitingFirstRead. A file that cannot be read
  // is told in a box, with the command line's message, and the window stays as it was: false.
  bool OpenFile(const std::string& Path);
  // Whether files dragged over the window would open: one report or CIR file, by its name.
  static bool TakesDrop(const std::vector<std::string>& Paths);
  // Files dropped on the window: opened as with Open when it takes them; else nothing changes.
  void Drop(const std::vector<std::string>& Paths);
  // The entry at Index of the recent files (as ShowRecentFiles listed them) opened.
  void OpenRecent(std::size_t Index);

  // What the window shows.
  const TWindowSource& Source() const { return *Source_; }
  const TCirMap& Map() const { return Source_->Map; }
  const std::string& Path() const { return Path_; }
  const TViewTabs& Tabs() const { return Tabs_; }
  const TDrawingZoom& Zoom() const { return Tabs_.Zoom(); }
  // Whether the view shows nothing: the file has not been read yet.
  bool Blank() const { return Blank_; }
  // The notice across the top of every view (UTF-8); empty when the map shown is the file's.
  std::string Notice() const { return File_.Notice(); }
  const TDepthCursor& Cursor() const { return Cursor_; }
  const THover& Hover() const { return Hover_; }
  const std::string& Status() const { return Status_; }
  // The view shown at the area's size.
  TViewOnScreen OnScreen();
  // Whether the picture shown is the sharp one of the map, the view and the size shown; never while
  // the view shows nothing.
  bool Sharp() const;

  // What the commands do, by name.
  void ShowView(TView View);
  // The view Step tabs to the right (to the left when negative), round the end.
  void ShowNeighbourView(int Step);
  void FitToWindow();
  // On the table's view, the table's next page of rows (the previous when Step is negative), as far
  // as there are; the status bar says which rows it holds.
  void TurnTablePage(int Step);
  void SetCursorDepth(double Depth);
  void ClearCursor();
  void StepCursor(int Steps);

private:
  struct TShown {
    std::shared_ptr<const TWindowSource> Source;
    TView Shown = TView::Map;
    int Width = 0, Height = 0;
    TDrawingZoom Zoom;
    std::optional<double> At;
    bool operator==(const TShown&) const = default;
  };
  struct TArrived {
    uint64_t Number = 0;
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels;
  };

  TShown Now() const;
  void Ask();
  void Redraw();
  void SetZoom(const TDrawingZoom& Zoom);
  void SetSource(TWindowSource Source);
  // Text in the status bar; the usual hint for none.
  void Say(const std::string& Text);
  void ShowTabs();
  void ShowFileState(const std::string& Status);
  // The file read again once it has stood still for SettleMilliseconds (the first reading's).
  void ReadFile(int SettleMilliseconds);
  // Every view empty, with the notice AwaitingFirstRead, until the file's first read under the
  // settle rule, which then shows the view shown now.
  void AwaitFirstRead(int SettleMilliseconds);
  // The watch's or the reload's look at the file, and what it found shown.
  void LookAtFile();
  void ShowRead(TLoadedMap Loaded, const std::string& Messages);
  void CursorMoved();
  void HoverAt(TPoint At);
  void ForgetHover();
  bool Allowed(TCommandNeeds Needs);
  void Open();
  void ShowRecentFiles();
  void ClearRecentFiles();
  void ShowUserGuide();
  void SaveView();
  void SaveAllViews();
  void CopyView();
  void Print(bool All);
  void AskDepth();
  void CopyReadout();
  // File > Compare with...: the report picked becomes the one the file is compared against, also
  // as the watched file changes; the status bar sums up what changed, or why it cannot be compared.
  void CompareWith();
  // View > Rules: the rules in force and the file they came from, in a message box.
  void ShowRules();
  std::string AskSaveName(TSaveQuestion Question);
  TDrawing Drawing(TView View, const std::optional<TVerdict>& Verdict) const;

  TMapScreen& Screen_;
  std::string Path_;
  TSettingsStore* Settings_ = nullptr;
  std::optional<TRecentFiles> Recent_;
  TView First_;
  TBatchOptions Reading_;
  // Shared with the drawing thread, which may still draw an older one while it is replaced.
  std::shared_ptr<const TWindowSource> Source_;
  TViewTabs Tabs_;
  TViewPlaces Places_;
  TShownFile File_;
  TFileEyes& Eyes_;
  // The file read under the settle rule, once the window watches it or reads it again.
  std::optional<TWatchedMap> Watched_;
  bool Watching_ = false;
  // The settle time the watch was started with.
  int WatchSettle_ = DefaultSettleMilliseconds;
  bool Blank_ = false;
  TPointerGesture Gesture_;
  TDepthCursor Cursor_;
  THover Hover_;
  std::string Status_;
  std::vector<std::string> TabNames_;
  TPicture Notice_;
  std::optional<TShown> PictureShows_;
  TShown Asked_;
  uint64_t AskedNumber_ = 0;
  // The drawing thread leaves its latest picture here.
  std::mutex ArrivedMutex_;
  std::optional<TArrived> Arrived_;
  // Last: its thread hands pictures to this presenter, so it stops before the members above go.
  std::unique_ptr<TBackgroundPicture> Drawer_;
};
