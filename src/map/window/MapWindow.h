// The map window on Linux: Qt's widgets over the map presenter (MapPresenter.h), which decides
// everything the window does; this file only shows it. A menu bar built from the command table
// (MapCommands.h) with the commands' keys, a tab for each view a report offers, the map area
// the presenter paints, the status bar and the tooltip; the file watch and the settle timer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include "map/window/MapPresenter.h"

class QFileSystemWatcher;
class QMenu;
class QPrinter;

// The map area: the presenter's events from the pointer, its picture painted.
class TMapView : public QWidget {
public:
  explicit TMapView(QWidget* Parent = nullptr);
  TMapPresenter& Presenter() const { return *Presenter_; }
  void SetPresenter(TMapPresenter& Presenter) { Presenter_ = &Presenter; }
  void SetPicture(QImage Picture) { Picture_ = std::move(Picture); }

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

private:
  TMapPresenter* Presenter_ = nullptr;
  QImage Picture_;
};

// What Qt's save dialog is asked, and what it answers: the name typed or picked (empty: cancelled)
// and the type chosen, as one of the offered filters.
struct TQtSaveQuestion {
  QString Title, Suggested;
  QStringList Filters;
  QString Selected;
};
struct TQtSaveAnswer {
  QString Name, Filter;
};

// What Qt's open dialog is asked: its title, folder and filters ("Reports (*.txt)").
struct TQtOpenQuestion {
  QString Title, Folder;
  QStringList Filters;
};

class TMapWindow : public QMainWindow, private TMapScreen {
public:

  // The window on Source, read from the file Path (read again with Reading); opens on First when it
  // is offered, on the map otherwise.
  TMapWindow(TWindowSource Source, const std::string& Path, TView First = TView::Map, TBatchOptions Reading = {});

  TMapPresenter& Presenter() { return Presenter_; }
  TMapView& MapView() const { return *View_; }
  // One tab a view; hidden when the map is all there is.
  QTabBar& Tabs() const { return *Tabs_; }
  // Sizes the window so that its map area is Width x Height pixels.
  void SetMapSize(int Width, int Height);

  // Where the dialogs' answers come from instead of the dialogs (tests): the save dialog's; the
  // printer, which the seam sets up (landscape already) and answers whether to print; the depth
  // typed, nothing being a cancel.
  void SetSaveDialog(std::function<TQtSaveAnswer(const TQtSaveQuestion&)> Dialog) { SaveDialog_ = std::move(Dialog); }
  void SetPrintDialog(std::function<bool(QPrinter& Printer)> Dialog) { PrintDialog_ = std::move(Dialog); }
  void SetDepthAsker(std::function<std::optional<QString>()> Asker) { AskDepth_ = std::move(Asker); }
  void SetOpenDialog(std::function<std::optional<QString>(const TQtOpenQuestion&)> Dialog) {
    OpenDialog_ = std::move(Dialog);
  }
  // Where the message boxes' texts go instead of the boxes (tests).
  void SetMessageBox(std::function<void(const QString&)> Box) { MessageBox_ = std::move(Box); }
  // The File menu's Recent files.
  QMenu& RecentMenu() const { return *Recent_; }

  // Shows the window where it opens (TMapPresenter::OpeningPlace): SizeGiven when the command line
  // gave its map area's size.
  void ShowPlaced(bool SizeGiven);

protected:
  // A report or CIR file dragged over the window: the copy pointer, else "no"; dropped, opened.
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // Its place remembered.
  void closeEvent(QCloseEvent* Event) override;

private:
  TMapArea Area() const override;
  void Invalidate() override;
  void SetStatus(const std::string& Text) override;
  void SetTooltip(const std::string& Text, TPoint At) override;
  void ShowTabs(const std::vector<std::string>& Names) override;
  void SelectTab(std::size_t Tab) override;
  void SetPointer(TPointerShape Shape) override;
  void WakeForPicture() override;
  void TakePicture(int Width, int Height, std::vector<uint8_t> Pixels) override;
  TSaveAnswer AskSaveName(const TSaveQuestion& Question) override;
  std::optional<std::string> AskDepth(const std::string& Initial) override;
  std::optional<std::string> AskOpenName(const TOpenQuestion& Question) override;
  void ShowMessage(const std::string& Text) override;
  void ShowAbout() override;
  void ShowFileName(const std::string& Path) override;
  void ShowRecentFiles(const std::vector<TRecentItem>& Items) override;
  void AddToSystemRecent(const std::string&) override {}
  bool OpenInBrowser(const std::string& Path) override;
  std::string ProgramFolder() const override;
  bool PutViewOnClipboard(const TCopiedView& Copied) override;
  bool PutTextOnClipboard(const std::string& Text) override;
  std::unique_ptr<TPagePrinter> AskPrinter(const std::string& Name, std::string& Why) override;
  bool WatchFile(const std::string& Path) override;
  void StartTimer(int Milliseconds) override;
  void StopTimer() override;
  void Close() override;

  TMapView* View_;
  QTabBar* Tabs_;
  QTimer* Settle_;
  QFileSystemWatcher* Watcher_ = nullptr;
  std::function<TQtSaveAnswer(const TQtSaveQuestion&)> SaveDialog_;
  std::function<bool(QPrinter&)> PrintDialog_;
  std::function<std::optional<QString>()> AskDepth_;
  std::function<std::optional<QString>(const TQtOpenQuestion&)> OpenDialog_;
  std::function<void(const QString&)> MessageBox_;
  QMenu* Recent_ = nullptr;
  // Last: the drawing thread it runs hands pictures to the members above.
  TMapPresenter Presenter_;
};
