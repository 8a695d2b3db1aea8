// The map window on Windows, over the system's own window, tab strip and status bar: the raster
// painter's picture of the window's size and view, from a report a tab for each of its views with
// its own zoom and pan; over the drawing area the wheel zooms about the pointer (a chart's depths,
// with Shift its values) and a drag pans, while the title block and legends stay; F or a double
// click fits the view shown, Ctrl+S saves it, Ctrl+Tab moves between the tabs (the keys of
// MapKeys.h, wherever the focus is). The last picture moves and scales at once while
// a sharp one is drawn on a thread of its own. Watching, it follows its file through its folder's
// change notifications. Sharp at any display scaling: its pictures are drawn at the display's
// pixels, its bars in the system's font for the window's pixel density, both again when the window
// moves to a monitor of another density. The pointer over a station shows its readout in a tooltip
// and the status bar and outlines it; a click on a chart sets the depth cursor, which every view
// shows, Up/Down step through the station depths (Page Up/Down ten), Ctrl+G asks for a depth,
// Escape clears it, Ctrl+Shift+C copies its readout.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cir/CirMap.h"
#include "map/window/BackgroundPicture.h"
#include "map/files/MapFiles.h"
#include "map/window/DepthCursor.h"
#include "map/window/HandOn.h"
#include "map/window/MapReload.h"
#include "map/window/MapViewSteps.h"
#include "map/window/PointerGesture.h"
#include "map/window/ShownFile.h"
#include "map/window/StationHover.h"
#include "map/window/ViewTabs.h"
#include "survey/os/WindowsDisplay.h"

// What the save dialog is asked, and what it answers: the types offered, the one chosen at first
// and the name suggested; the name given (empty: cancelled) and the type chosen.
struct TWinSaveQuestion {
  std::string Title, Suggested;
  std::vector<TMapFormat> Types;
  TMapFormat Selected;
};
struct TWinSaveAnswer {
  std::string Name;
  TMapFormat Chosen;
};

class TWinMapWindow {
public:
  // Creates the window, its map area MapSize pixels when given; shown by Show(). The file, when
  // watched, is read again with Reading, as LoadMap reads it. Raises EKestovarError when the system
  // gives no window.
  // (MapSize is at 96 dots per inch: on a denser display the area has as many more pixels.)
  TWinMapWindow(HINSTANCE Instance, TWindowSource Source, const std::string& Path, std::optional<TMapSize> MapSize,
                TBatchOptions Reading = {});
  ~TWinMapWindow();
  TWinMapWindow(const TWinMapWindow&) = delete;
  TWinMapWindow& operator=(const TWinMapWindow&) = delete;

  HWND Handle() const { return Window_; }
  void Show(int ShowCommand);
  // From now on the map follows its file, read again whenever its folder says it changed.
  void Watch();
  // What the message loop waits on besides messages: the folder's change notification, if watched.
  HANDLE ChangeSignal() const { return Change_; }
  // The change notification fired: the file is read once the writer has had a moment.
  void FolderChanged();

  // Shows View, and selects its tab, when it is offered; the map stays otherwise.
  void ShowView(TView View);
  // Shows the view Step tabs to the right (to the left when negative), round the end.
  void ShowNeighbourView(int Step);
  void FitToWindow();
  // Saves the view shown under a name the user picks: PNG, SVG, PDF or DXF by the type chosen.
  void SaveMap();
  // Saves every view as one PDF under a name the user picks.
  void SaveAllViews();
  // Puts the view shown on the clipboard: a picture at the map area's pixels (CF_DIB and PNG), and
  // SVG.
  void CopyView();
  // Prints the view shown, or every view one page each, on the printer the user picks.
  void Print(bool All);
  void Close();
  // The file could not be read when the window opened: it shows Why across an empty view until the
  // file is read, and then View when it is offered.
  void ShowUnread(const std::string& Why, TView View);
  // Where the save dialogs' answers come from instead of the dialog (tests).
  void SetSaveDialog(std::function<TWinSaveAnswer(const TWinSaveQuestion&)> Dialog) {
    SaveDialog_ = std::move(Dialog);
  }
  // Where the printer comes from instead of the print dialog (tests); none is a cancel.
  void SetPrintDialog(std::function<std::unique_ptr<TPagePrinter>()> Dialog) { PrintDialog_ = std::move(Dialog); }

  // The depth cursor, which every view shows; a change says its readout's first line in the status.
  const TDepthCursor& Cursor() const { return Cursor_; }
  void SetCursorDepth(double Depth);
  void ClearCursor();
  // Steps the cursor through the station depths (Steps deeper; negative: shallower).
  void StepCursor(int Steps);
  // Asks for a depth to put the cursor at (Ctrl+G).
  void AskDepth();
  // Where AskDepth gets the text from instead of its dialog (tests); nothing is a cancel.
  void SetDepthAsker(std::function<std::optional<std::string>()> Asker) { AskDepth_ = std::move(Asker); }
  // Puts the cursor's readout on the clipboard as text (Ctrl+Shift+C), as --at prints it.
  void CopyReadout();
  // What the pointer is over, and the tooltip that tells it.
  const THover& Hover() const { return Hover_; }
  HWND Tooltip() const { return Tooltip_; }

  const TCirMap& Map() const { return Source_->Map; }
  const TWindowSource& Source() const { return *Source_; }
  // Whether the view shows nothing: the file has not been read yet.
  bool Blank() const { return Blank_; }
  // The notice across the top of every view (UTF-8); empty when the map shown is the file's.
  std::string Notice() const { return File_.Notice(); }
  const TViewTabs& Tabs() const { return Tabs_; }
  // The view shown's zoom and pan.
  const TDrawingZoom& Zoom() const { return Tabs_.Zoom(); }
  // The view shown at the map area's size: where its drawing area lies (map area pixels), what the
  // pointer does to it.
  TViewOnScreen OnScreen();
  const std::string& StatusText() const { return StatusText_; }
  // The tab strip, shown only for a report.
  HWND TabStrip() const { return TabStrip_; }
  HWND StatusBar() const { return StatusBar_; }
  // The pixel density the window is laid out for, in dots per inch.
  UINT Dpi() const { return Dpi_; }
  // The map area's size in pixels, at the client area's left, MapTop() pixels down.
  SIZE MapArea() const;
  // The height of the tab strip above the map area; 0 when it is hidden.
  int MapTop() const;
  // Whether the picture shown is the sharp one of the map, the view and the size shown.
  bool Sharp() const;
  // Turns a key of the window's key table into its command, whichever of the window's controls has
  // the focus: true when it did, and Message is done with.
  bool TranslateKey(MSG& Message) const;

private:
  struct TShown {
    std::shared_ptr<const TWindowSource> Source;
    TView Shown = TView::Map;
    int Width = 0, Height = 0;
    TDrawingZoom Zoom;
    std::optional<double> At;
    bool operator==(const TShown& Other) const = default;
  };
  struct TArrived {
    uint64_t Number = 0;
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels;
  };

  LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  void Paint();
  // Asks for the sharp picture of what is to be shown now, unless it is asked already.
  void Ask();
  // Asks, and shows the last picture meanwhile.
  void Redraw();
  void TakeArrived();
  void SetZoom(const TDrawingZoom& Zoom);
  // The last picture on Memory, the map area's Area pixels: as it is, its drawing area moved from
  // the zoom it was drawn at to the one shown.
  void PaintLastPicture(HDC Memory, SIZE Area);
  // The tab strip's tabs for the views offered, the shown one selected; hidden for the map alone.
  void ShowTabs();
  // Places the tab strip and the status bar in the client area.
  void Layout();
  // The bars' font and the window's icons at Dpi, and the bars placed again.
  void ScaleTo(UINT Dpi);
  // Sizes the window so that its map area is Area pixels.
  void SetMapArea(SIZE Area);
  void Reload();
  // The notice of the file's state on every view and, while the file cannot be read, its reason in
  // the status bar.
  void ShowFileState(const std::string& Status);
  void SetStatus(const std::string& Text);
  void ShowHint();
  // The dialog's answer to Question: a name with the chosen type's extension; empty when cancelled.
  std::string AskSaveName(const TWinSaveQuestion& Question);
  TWinSaveAnswer RunSaveDialog(const TWinSaveQuestion& Question);
  // The notice across the top of the map area on Memory.
  void PaintNotice(HDC Memory, SIZE Area);
  // View as the window shows it, for copying and printing.
  TDrawing Drawing(TView View, const std::optional<TVerdict>& Verdict) const;
  TShown Now() const;
  // Whether the source has a depth cursor (a report's has, a CIR file's has not, which the status
  // then says).
  bool HasCursor();
  // The cursor changed: the picture redrawn, the status told.
  void CursorMoved();
  // The pointer at At, map area pixels: the station under it told and outlined, or no more.
  void HoverAt(POINT At);
  void ForgetHover();
  // The ring round the station under the pointer, on the map area's picture.
  void PaintHover(HDC Memory);
  // A left button released at At (client pixels): a click on a chart sets the cursor there.
  void Released(POINT At);

  HWND Window_ = nullptr;
  HINSTANCE Instance_ = nullptr;
  UINT Dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT Font_ = nullptr;
  TWindowIcons Icons_;
  HWND StatusBar_ = nullptr;
  HWND TabStrip_ = nullptr;
  std::string Path_;
  TBatchOptions Reading_;
  TShownFile File_;
  bool Blank_ = false;
  // The view asked for while the file could not be read, shown once it is.
  TView First_ = TView::Map;
  // Shared with the drawing thread, which may still draw an older one while it is replaced.
  std::shared_ptr<const TWindowSource> Source_;
  TViewTabs Tabs_;
  TViewPlaces Places_;
  TPointerGesture Gesture_;
  TDepthCursor Cursor_;
  THover Hover_;
  HWND Tooltip_ = nullptr;
  // Whether the window has asked to hear when the pointer leaves it.
  bool TrackingLeave_ = false;
  std::function<std::optional<std::string>()> AskDepth_;
  std::string StatusText_;
  std::function<TWinSaveAnswer(const TWinSaveQuestion&)> SaveDialog_;
  std::function<std::unique_ptr<TPagePrinter>()> PrintDialog_;
  HANDLE Change_ = nullptr;
  HACCEL Keys_ = nullptr;
  // The notice as the map area shows it, rows from the top: blue, green, red, unused.
  std::vector<uint8_t> NoticePicture_;
  int NoticeWidth_ = 0;
  // The picture shown, as the screen holds pixels.
  HBITMAP Picture_ = nullptr;
  // Where each paint is put together before it goes on the screen, so that nothing flickers.
  HBITMAP Back_ = nullptr;
  SIZE BackSize_{};
  std::optional<TShown> PictureShows_;
  TShown Asked_;
  uint64_t AskedNumber_ = 0;
  // The drawing thread leaves its latest picture here and posts a message to fetch it.
  std::mutex ArrivedMutex_;
  std::optional<TArrived> Arrived_;
  // Last: its thread hands pictures to this window, so it stops before the members above go.
  std::unique_ptr<TBackgroundPicture> Drawer_;
};

// Handles the window's messages and its folder's changes until it closes: the exit status.
int RunMapWindow(TWinMapWindow& Window);
// Handles what comes within Milliseconds (tests): the exit status once the window has closed.
std::optional<int> PumpMapWindow(TWinMapWindow& Window, DWORD Milliseconds);
