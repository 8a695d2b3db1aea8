// What a map presenter needs of its window's toolkit, and nothing more: the map area's pixels, the
// status bar, the tooltip, the tabs, the pointer's shape, the picture shown, the dialogs, the
// clipboard, the printer, the file watch, a timer, the title, the recent files' menu, the system's
// recent documents and the browser. The Qt window and the Windows window each
// implement it; the tests implement it with a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/desktop/RecentFiles.h"
#include "map/files/MapFiles.h"
#include "map/window/CopyAndPrint.h"
#include "paint/Geometry.h"

// The map area: its size in the pixels the toolkit's events come in, how many of them make a
// device-independent pixel (1 for Qt, the display's dots per inch over 96 on Windows), and how many
// device pixels each of them is (Qt's device pixel ratio; 1 on Windows).
struct TMapArea {
  int Width = 0, Height = 0;
  double PixelsPerDip = 1;
  double DeviceRatio = 1;
};

// What a save dialog is asked, and what it answers: the types offered, the one chosen at first and
// the name suggested; the name given (empty: cancelled) and the type chosen.
struct TSaveQuestion {
  std::string Title, Suggested;
  std::vector<TMapFormat> Types;
  TMapFormat Selected;
};
struct TSaveAnswer {
  std::string Name;
  TMapFormat Chosen;
};

// What the open dialog is asked: its title, the folder it starts in (none: the system's choice) and
// the filters it offers, each a name and its patterns ("Reports", "*.txt"; "*" for all files).
struct TOpenFilter {
  std::string Name, Pattern;
};
struct TOpenQuestion {
  std::string Title;
  std::string Folder;
  std::vector<TOpenFilter> Filters;
};

// Arrow: nothing under the pointer to pan; Hand: the drawing area, which a drag pans; Grab: a pan
// going on.
enum class TPointerShape { Arrow, Hand, Grab };

class TMapScreen {
public:
  virtual ~TMapScreen() = default;

  virtual TMapArea Area() const = 0;
  // The map area is to be painted again (TMapPresenter::Paint tells what).
  virtual void Invalidate() = 0;
  // Texts are UTF-8.
  virtual void SetStatus(const std::string& Text) = 0;
  // The tooltip beside At (map area pixels); hidden when Text is empty.
  virtual void SetTooltip(const std::string& Text, TPoint At) = 0;
  // One tab for each name, in place of those shown; the tabs hidden when there is one.
  virtual void ShowTabs(const std::vector<std::string>& Names) = 0;
  // The tab selected, without telling TMapPresenter::PickTab.
  virtual void SelectTab(std::size_t Tab) = 0;
  virtual void SetPointer(TPointerShape Shape) = 0;

  // Called on the drawing thread: a picture is waiting; the window's thread is to call
  // TMapPresenter::PictureArrived.
  virtual void WakeForPicture() = 0;
  // The picture the map area shows from now on (RGBA rows), kept as the toolkit keeps pictures.
  virtual void TakePicture(int Width, int Height, std::vector<uint8_t> Pixels) = 0;

  virtual TSaveAnswer AskSaveName(const TSaveQuestion& Question) = 0;
  // The file picked (UTF-8 path); nothing when cancelled.
  virtual std::optional<std::string> AskOpenName(const TOpenQuestion& Question) = 0;
  // A message box with the text and an OK button, as the window's title names it.
  virtual void ShowMessage(const std::string& Text) = 0;
  // The About box: AboutText (AboutText.h) for the window's toolkit, and a button that copies
  // AboutVersionText to the clipboard.
  virtual void ShowAbout() = 0;
  // The file shown is Path from now on: the window's title names it.
  virtual void ShowFileName(const std::string& Path) = 0;
  // The File menu's Recent files: these entries, newest first (TMapPresenter::OpenRecent opens
  // one), then the rows of TMapMenu::RecentFiles.
  virtual void ShowRecentFiles(const std::vector<TRecentItem>& Items) = 0;
  // The system's own list of recent documents gets Path (Windows' jump lists; nothing elsewhere).
  virtual void AddToSystemRecent(const std::string& Path) = 0;
  // Opens the file in the user's browser: false when the system could not.
  virtual bool OpenInBrowser(const std::string& Path) = 0;
  // The folder of the running program (UTF-8), where its user's guide is looked for.
  virtual std::string ProgramFolder() const = 0;
  // The depth typed, Initial in the box at first; nothing when cancelled.
  virtual std::optional<std::string> AskDepth(const std::string& Initial) = 0;
  // False when the clipboard could not be had.
  virtual bool PutViewOnClipboard(const TCopiedView& Copied) = 0;
  virtual bool PutTextOnClipboard(const std::string& Text) = 0;
  // The printer the user picks, printing the document Name; nothing when cancelled, or when no
  // printer could be had (Why then says so).
  virtual std::unique_ptr<TPagePrinter> AskPrinter(const std::string& Name, std::string& Why) = 0;

  // From now on TMapPresenter::FileChanged is called whenever the file at Path or its folder
  // changes; false when they cannot be watched.
  virtual bool WatchFile(const std::string& Path) = 0;
  // TMapPresenter::TimerFired in Milliseconds, once, unless started again or stopped before.
  virtual void StartTimer(int Milliseconds) = 0;
  virtual void StopTimer() = 0;
  virtual void Close() = 0;
};
