// The map window on Windows: the system's own window, menu bar, tab strip, status bar and tooltip
// over the map presenter (MapPresenter.h), which decides everything the window does; this file only
// shows it. The menu bar and the keys (an accelerator table, so that they work wherever the focus
// is) are built from the command table (MapCommands.h). Sharp at any display scaling: the map
// area's pictures are drawn at the display's pixels, the bars in the system's font for the window's
// pixel density, both again when the window moves to a monitor of another density. Watching, it
// hears of its file through its folder's change notifications.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "map/files/MapFiles.h"
#include "map/window/MapPresenter.h"
#include "survey/os/WindowsDisplay.h"
#include "survey/os/WindowsFileDrop.h"

class TWinMapWindow : private TMapScreen {
public:
  // Creates the window on Source, read from the file Path (read again with Reading), on First when
  // that is offered; its map area MapSize device-independent pixels when given (on a denser
  // display as many more pixels). Shown by Show(). Raises EKestovarError when the system gives no
  // window.
  TWinMapWindow(HINSTANCE Instance, TWindowSource Source, const std::string& Path, std::optional<TMapSize> MapSize,
                TView First = TView::Map, TBatchOptions Reading = {});
  ~TWinMapWindow() override;
  TWinMapWindow(const TWinMapWindow&) = delete;
  TWinMapWindow& operator=(const TWinMapWindow&) = delete;

  TMapPresenter& Presenter() { return Presenter_; }
  const TMapPresenter& Presenter() const { return Presenter_; }
  HWND Handle() const { return Window_; }
  void Show(int ShowCommand);
  // What the message loop waits on besides messages: the folder's change notification, if watched.
  HANDLE ChangeSignal() const { return Change_; }
  // The change notification fired.
  void FolderChanged();
  // Turns a key of the command table into its command, whichever of the window's controls has the
  // focus: true when it did, and Message is done with.
  bool TranslateKey(MSG& Message) const;

  HWND TabStrip() const { return TabStrip_; }
  HWND StatusBar() const { return StatusBar_; }
  HWND Tooltip() const { return Tooltip_; }
  // The pixel density the window is laid out for, in dots per inch.
  UINT Dpi() const { return Dpi_; }
  // The map area's size in pixels, at the client area's left, MapTop() pixels down.
  SIZE MapArea() const;
  // The height of the tab strip above the map area; 0 when it is hidden.
  int MapTop() const;

  // Where the dialogs' answers come from instead of the dialogs (tests); no printer is a cancel,
  // and so is no depth.
  void SetSaveDialog(std::function<TSaveAnswer(const TSaveQuestion&)> Dialog) { SaveDialog_ = std::move(Dialog); }
  void SetPrintDialog(std::function<std::unique_ptr<TPagePrinter>()> Dialog) { PrintDialog_ = std::move(Dialog); }
  void SetDepthAsker(std::function<std::optional<std::string>()> Asker) { AskDepth_ = std::move(Asker); }
  void SetOpenDialog(std::function<std::optional<std::string>(const TOpenQuestion&)> Dialog) {
    OpenDialog_ = std::move(Dialog);
  }
  // Where the message boxes' texts go instead of the boxes (tests).
  void SetMessageBox(std::function<void(const std::string&)> Box) { MessageBox_ = std::move(Box); }
  // The File menu's Recent files, and what the system asks while files are dragged over the window.
  HMENU RecentMenu() const { return Recent_; }
  IDropTarget& DropTarget() { return Drop_->Target(); }
  // Shows the window where it opens (TMapPresenter::OpeningPlace): SizeGiven when the command line
  // gave its map area's size.
  void ShowPlaced(bool SizeGiven);

private:
  TMapArea Area() const override;
  void Invalidate() override;
  void SetStatus(const std::string& Text) override;
  void SetTooltip(const std::string& Text, TPoint At) override;
  void ShowTabs(const std::vector<std::string>& Names) override;
  void SelectTab(std::size_t Tab) override { TabCtrl_SetCurSel(TabStrip_, static_cast<int>(Tab)); }
  void SetPointer(TPointerShape Shape) override { Pointer_ = Shape; }
  void WakeForPicture() override;
  void TakePicture(int Width, int Height, std::vector<uint8_t> Pixels) override;
  TSaveAnswer AskSaveName(const TSaveQuestion& Question) override;
  std::optional<std::string> AskDepth(const std::string& Initial) override;
  std::optional<std::string> AskOpenName(const TOpenQuestion& Question) override;
  void ShowMessage(const std::string& Text) override;
  void ShowAbout() override;
  void ShowFileName(const std::string& Path) override;
  void ShowRecentFiles(const std::vector<TRecentItem>& Items) override;
  void AddToSystemRecent(const std::string& Path) override;
  bool OpenInBrowser(const std::string& Path) override;
  std::string ProgramFolder() const override;
  bool PutViewOnClipboard(const TCopiedView& Copied) override;
  bool PutTextOnClipboard(const std::string& Text) override;
  std::unique_ptr<TPagePrinter> AskPrinter(const std::string& Name, std::string& Why) override;
  bool WatchFile(const std::string& Path) override;
  void StartTimer(int Milliseconds) override;
  void StopTimer() override;
  void Close() override;

  LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  void Paint();
  // The last picture on Memory, as it is or its drawing area moved as Plan says.
  void PaintPicture(HDC Memory, const TMapPaint& Plan);
  void PaintRing(HDC Memory, const THoverRing& Ring);
  void PaintNotice(HDC Memory, SIZE Area);
  // Places the tab strip and the status bar in the client area.
  void Layout();
  // The bars' font and the window's icons at Dpi, and the bars placed again.
  void ScaleTo(UINT Dpi);
  // Sizes the window so that its map area is Area pixels.
  void SetMapArea(SIZE Area);
  TSaveAnswer RunSaveDialog(const TSaveQuestion& Question);
  // A pointer's place in the client area, as the map area's pixels.
  TPoint InArea(LPARAM Client) const;

  HWND Window_ = nullptr;
  HINSTANCE Instance_ = nullptr;
  UINT Dpi_ = USER_DEFAULT_SCREEN_DPI;
  HFONT Font_ = nullptr;
  TWindowIcons Icons_;
  HWND StatusBar_ = nullptr;
  HWND TabStrip_ = nullptr;
  HWND Tooltip_ = nullptr;
  HACCEL Keys_ = nullptr;
  HANDLE Change_ = nullptr;
  TPointerShape Pointer_ = TPointerShape::Arrow;
  // Whether the window has asked to hear when the pointer leaves it.
  bool TrackingLeave_ = false;
  std::function<TSaveAnswer(const TSaveQuestion&)> SaveDialog_;
  std::function<std::unique_ptr<TPagePrinter>()> PrintDialog_;
  std::function<std::optional<std::string>()> AskDepth_;
  std::function<std::optional<std::string>(const TOpenQuestion&)> OpenDialog_;
  std::function<void(const std::string&)> MessageBox_;
  // The File menu's Recent files, and the full paths of its entries, which the status bar shows.
  HMENU Recent_ = nullptr;
  std::vector<std::string> RecentPaths_;
  // A report or CIR file dropped on the window opens; anything else is refused.
  std::unique_ptr<TFileDropTarget> Drop_;
  // The picture shown, as the screen holds pixels.
  HBITMAP Picture_ = nullptr;
  SIZE PictureSize_{};
  // Where each paint is put together before it goes on the screen, so that nothing flickers.
  HBITMAP Back_ = nullptr;
  SIZE BackSize_{};
  // Last: the drawing thread it runs posts to the window above.
  TMapPresenter Presenter_;
};

// Handles the window's messages and its folder's changes until it closes: the exit status.
int RunMapWindow(TWinMapWindow& Window);
// Handles what comes within Milliseconds (tests): the exit status once the window has closed.
std::optional<int> PumpMapWindow(TWinMapWindow& Window, DWORD Milliseconds);
