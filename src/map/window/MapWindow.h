// The map on screen, drawn by the raster painter; from a report, tabs for the map, the ladder
// plot, the SF plot and the closest-approach table. Over the drawing area the wheel zooms about the
// pointer (a chart's depths, with Shift its values), a drag pans, and "Fit to window" (F, or a
// double click) shows the whole view again, each view on its own; the title block and legends stay.
// The last picture moves and scales at once while a sharp one is drawn on a thread of its own.
// Ctrl+S saves the whole view shown as kestovar-map writes it, Ctrl+Shift+S every view as one PDF;
// Ctrl+C copies the view shown, Ctrl+P prints it. While its file cannot be read, every view says so
// across its picture. The pointer over a station shows its readout in a tooltip and the status bar
// and outlines it; a click on a chart sets the depth cursor, which every view shows (and every
// save, copy and print), Up/Down step through the station depths (Page Up/Down ten), Ctrl+G asks for
// a depth, Escape clears it, Ctrl+Shift+C copies its readout.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include "cir/CirMap.h"
#include "map/window/BackgroundPicture.h"
#include "map/window/DepthCursor.h"
#include "map/window/MapReload.h"
#include "map/window/MapViewSteps.h"
#include "map/window/PointerGesture.h"
#include "map/window/ShownFile.h"
#include "map/window/StationHover.h"
#include "map/window/ViewTabs.h"

class QPrinter;

class TMapView : public QWidget {
public:
  explicit TMapView(TWindowSource Source, QWidget* Parent = nullptr);

  void FitToWindow();
  // Shows Source in place of the one shown, each view at the same zoom and pan; the map alone when
  // Source holds no scan.
  void SetSource(TWindowSource Source);
  // Shows nothing until SetSource: the file has not been read.
  void Clear();
  bool Blank() const { return Blank_; }
  const TWindowSource& Source() const { return *Source_; }
  const TCirMap& Map() const { return Source_->Map; }
  const TViewTabs& Tabs() const { return Tabs_; }
  // Shows View, at its own zoom and pan, when it is offered.
  void ShowView(TView View);
  // The shown view's zoom and pan.
  const TDrawingZoom& Zoom() const { return Tabs_.Zoom(); }
  // The view shown at the widget's size: where its drawing area lies, what the pointer does to it.
  TViewOnScreen OnScreen();
  // Whether the picture shown is the sharp one of the map, the view and the size shown.
  bool Sharp() const;
  // The notice across the top of every view (UTF-8); none when empty.
  void SetNotice(const std::string& Notice);
  const std::string& Notice() const { return Notice_; }

  // The depth cursor, which every view shows; a change says its readout's first line in the status.
  const TDepthCursor& Cursor() const { return Cursor_; }
  void SetCursorDepth(double Depth);
  void ClearCursor();
  // Steps the cursor through the station depths (Steps deeper; negative: shallower).
  void StepCursor(int Steps);
  // What the pointer is over.
  const THover& Hover() const { return Hover_; }
  // Where the view's status texts go: a readout, the cursor's line, or empty for the usual hint.
  void SetStatusSink(std::function<void(const std::string&)> Sink) { Status_ = std::move(Sink); }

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
  // What a picture shows.
  struct TShown {
    std::shared_ptr<const TWindowSource> Source;
    TView Shown;
    QSize Size;
    TDrawingZoom Zoom;
    std::optional<double> At;
    bool operator==(const TShown&) const = default;
  };
  // Asks for the sharp picture of what is to be shown now, unless it is asked already.
  void Ask();
  // Asks, and shows the last picture meanwhile.
  void Redraw();
  void Take(uint64_t Number, QImage Picture);
  void SetZoom(const TDrawingZoom& Zoom);
  TShown Now() const;
  // The last picture; until the sharp one comes, its drawing area moved to the zoom shown.
  void PaintPicture(QPainter& Painter);
  // Whether the source has a depth cursor (a report's has, a CIR file's has not, which the status
  // then says; nor has a window whose file is not read yet).
  bool HasCursor();
  // The cursor changed: the picture redrawn, the status told.
  void CursorMoved();
  // The pointer at At: the station under it told and outlined, or no more.
  void HoverAt(QPoint At);
  void ForgetHover();

  TViewTabs Tabs_;
  std::shared_ptr<const TWindowSource> Source_;
  TViewPlaces Places_;
  bool Blank_ = false;
  std::string Notice_;
  QImage NoticePicture_;
  TPointerGesture Gesture_;
  TDepthCursor Cursor_;
  THover Hover_;
  std::function<void(const std::string&)> Status_;
  QImage Picture_;
  std::optional<TShown> PictureShows_;
  TShown Asked_;
  uint64_t AskedNumber_ = 0;
  // Last: its thread hands pictures to this widget, so it stops before the members above go.
  std::unique_ptr<TBackgroundPicture> Drawer_;
};

// What a save dialog is asked, and what it answers: the name typed or picked (empty: cancelled)
// and the type chosen, as one of the offered filters.
struct TSaveQuestion {
  QString Title, Suggested;
  QStringList Filters;
  QString Selected;
};
struct TSaveAnswer {
  QString Name, Filter;
};

class TMapWindow : public QMainWindow {
public:
  // The window on Source, read from the file Path; opens on First when it is offered, on the map
  // otherwise.
  TMapWindow(TWindowSource Source, const std::string& Path, TView First = TView::Map);

  TMapView& MapView() const { return *View_; }
  // One tab a view; hidden when the map is all there is.
  QTabBar& Tabs() const { return *Tabs_; }
  // Shows Source, as TMapView::SetSource, with the tabs it offers.
  void SetSource(TWindowSource Source);
  // The file could not be read when the window opened: it shows Why across an empty view until the
  // file is read.
  void ShowUnread(const std::string& Why);
  // What a reload of the file found: a new map shown, the notice set or taken away, the status bar
  // told.
  void TakeReload(TReloadedMap Reloaded);
  // Back to the status bar's usual hint.
  void ShowHint();
  // Saves the view shown under a name the user picks: PNG, SVG, PDF or DXF by the type chosen.
  void SaveMap();
  // Saves every view as one PDF under a name the user picks.
  void SaveAllViews();
  // Puts the view shown on the clipboard: a picture at the view's device pixels, and SVG.
  void CopyView();
  // Prints the view shown, or every view one page each, on the printer the user picks.
  void Print(bool All);
  // Where the save dialogs' answers come from instead of the dialog (tests).
  void SetSaveDialog(std::function<TSaveAnswer(const TSaveQuestion&)> Dialog) { SaveDialog_ = std::move(Dialog); }
  // Where the printer comes from instead of the print dialog (tests): it sets Printer up, landscape
  // already, and answers whether to print.
  void SetPrintDialog(std::function<bool(QPrinter& Printer)> Dialog) { PrintDialog_ = std::move(Dialog); }
  // Asks for a depth to put the cursor at (Ctrl+G).
  void AskDepth();
  // Where AskDepth gets the text from instead of its dialog (tests); nothing is a cancel.
  void SetDepthAsker(std::function<std::optional<QString>()> Asker) { AskDepth_ = std::move(Asker); }
  // Puts the cursor's readout on the clipboard as text (Ctrl+Shift+C), as --at prints it.
  void CopyReadout();

private:
  // The tab bar made anew from the view's tabs.
  void ShowTabs();
  // The notice of the file's state on every view and, while the file cannot be read, its reason in
  // the status bar.
  void ShowFileState(const std::string& Status);
  // The dialog's answer to Question: a name with the chosen type's extension; empty when cancelled.
  std::string AskSaveName(const TSaveQuestion& Question);
  // View as the window shows it, for copying and printing.
  TDrawing Drawing(TView View, const std::optional<TVerdict>& Verdict) const;

  std::string Path_;
  TView First_;
  TMapView* View_;
  QTabBar* Tabs_;
  TShownFile File_;
  std::function<TSaveAnswer(const TSaveQuestion&)> SaveDialog_;
  std::function<bool(QPrinter&)> PrintDialog_;
  std::function<std::optional<QString>()> AskDepth_;
};
