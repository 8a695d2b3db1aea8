// The map on screen, drawn by the raster painter; from a report, tabs for the map, the ladder
// plot, the SF plot and the closest-approach table. Over the drawing area the wheel zooms about the
// pointer (a chart's depths, with Shift its values), a drag pans, and "Fit to window" (F, or a
// double click) shows the whole view again, each view on its own; the title block and legends stay.
// The last picture moves and scales at once while a sharp one is drawn on a thread of its own.
// Ctrl+S saves the whole view shown as kestovar-map writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QTabBar>
#include <QWidget>

#include "cir/CirMap.h"
#include "map/window/BackgroundPicture.h"
#include "map/window/MapViewSteps.h"
#include "map/window/ViewTabs.h"

class TMapView : public QWidget {
public:
  explicit TMapView(TWindowSource Source, QWidget* Parent = nullptr);

  void FitToWindow();
  // Shows Source in place of the one shown, each view at the same zoom and pan; the map alone when
  // Source holds no scan.
  void SetSource(TWindowSource Source);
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

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
  // What a picture shows.
  struct TShown {
    std::shared_ptr<const TWindowSource> Source;
    TView Shown;
    QSize Size;
    TDrawingZoom Zoom;
    bool operator==(const TShown&) const = default;
  };
  // Asks for the sharp picture of what is to be shown now, unless it is asked already.
  void Ask();
  // Asks, and shows the last picture meanwhile.
  void Redraw();
  void Take(uint64_t Number, QImage Picture);
  void SetZoom(const TDrawingZoom& Zoom);
  TShown Now() const;

  TViewTabs Tabs_;
  std::shared_ptr<const TWindowSource> Source_;
  TViewPlaces Places_;
  std::optional<QPoint> DragFrom_;
  QImage Picture_;
  std::optional<TShown> PictureShows_;
  TShown Asked_;
  uint64_t AskedNumber_ = 0;
  // Last: its thread hands pictures to this widget, so it stops before the members above go.
  std::unique_ptr<TBackgroundPicture> Drawer_;
};

class TMapWindow : public QMainWindow {
public:
  // Opens on First when it is offered, on the map otherwise.
  TMapWindow(TWindowSource Source, const QString& Title, TView First = TView::Map);

  TMapView& MapView() const { return *View_; }
  // One tab a view; hidden when the map is all there is.
  QTabBar& Tabs() const { return *Tabs_; }
  // Shows Source, as TMapView::SetSource, with the tabs it offers.
  void SetSource(TWindowSource Source);
  // Back to the status bar's usual hint.
  void ShowHint();
  // Saves the view shown under a name the user picks: PNG, SVG, PDF or DXF by its extension.
  void SaveMap();
  // Where SaveMap gets the name from instead of the save dialog (tests); an empty name is a cancel.
  void SetSaveNamePicker(std::function<QString()> Picker) { PickSaveName_ = std::move(Picker); }

private:
  // The tab bar made anew from the view's tabs.
  void ShowTabs();

  TMapView* View_;
  QTabBar* Tabs_;
  std::function<QString()> PickSaveName_;
};
