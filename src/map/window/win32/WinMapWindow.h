// The map window on Windows, over the system's own window, tab strip and status bar: the raster
// painter's picture of the window's size and view, from a report a tab for each of its views with
// its own zoom and pan; over the drawing area the wheel zooms about the pointer (a chart's depths,
// with Shift its values) and a drag pans, while the title block and legends stay; F or a double
// click fits the view shown, Ctrl+S saves it, Ctrl+Tab moves between the tabs (the keys of
// MapKeys.h, wherever the focus is). The last picture moves and scales at once while
// a sharp one is drawn on a thread of its own. Watching, it follows its file through its folder's
// change notifications.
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
#include "map/window/MapViewSteps.h"
#include "map/window/ViewTabs.h"

class TWinMapWindow {
public:
  // Creates the window, its map area MapSize pixels when given; shown by Show(). A report, when
  // watched, is read again with DecimalSeparator, else with the locale's. Raises EKestovarError when
  // the system gives no window.
  TWinMapWindow(HINSTANCE Instance, TWindowSource Source, const std::string& Path, std::optional<TMapSize> MapSize,
                std::optional<std::string> DecimalSeparator = std::nullopt);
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
  // Saves the view shown.
  void SaveMap();
  // Where SaveMap gets the name from instead of the save dialog (tests); nothing is a cancel.
  void SetSaveNamePicker(std::function<std::optional<std::string>()> Picker) { PickSaveName_ = std::move(Picker); }

  const TCirMap& Map() const { return Source_->Map; }
  const TViewTabs& Tabs() const { return Tabs_; }
  // The view shown's zoom and pan.
  const TDrawingZoom& Zoom() const { return Tabs_.Zoom(); }
  // The view shown at the map area's size: where its drawing area lies (map area pixels), what the
  // pointer does to it.
  TViewOnScreen OnScreen();
  const std::string& StatusText() const { return StatusText_; }
  // The tab strip, shown only for a report.
  HWND TabStrip() const { return TabStrip_; }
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
  void Reload();
  void SetStatus(const std::string& Text);
  void ShowHint();
  std::optional<std::string> RunSaveDialog();

  HWND Window_ = nullptr;
  HWND StatusBar_ = nullptr;
  HWND TabStrip_ = nullptr;
  std::string Path_;
  std::optional<std::string> DecimalSeparator_;
  // Shared with the drawing thread, which may still draw an older one while it is replaced.
  std::shared_ptr<const TWindowSource> Source_;
  TViewTabs Tabs_;
  TViewPlaces Places_;
  std::optional<POINT> DragFrom_;
  std::string StatusText_;
  std::function<std::optional<std::string>()> PickSaveName_;
  HANDLE Change_ = nullptr;
  HACCEL Keys_ = nullptr;
  // The picture shown, rows from the top as a DIB of negative height holds them: blue, green, red,
  // unused.
  std::vector<uint8_t> Picture_;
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
