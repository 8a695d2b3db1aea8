// The map on screen, drawn by the raster painter: the wheel zooms about the pointer, a drag pans,
// and "Fit to window" (F, or a double click) shows the whole sheet again. The last picture moves
// and scales at once while a sharp one is drawn on a thread of its own. Ctrl+S saves the whole map
// as kestovar-map writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QTransform>
#include <QWidget>

#include "cir/CirMap.h"
#include "map/BackgroundPicture.h"

class TMapView : public QWidget {
public:
  explicit TMapView(TCirMap Map, QWidget* Parent = nullptr);

  void FitToWindow();
  // Shows Map in place of the one shown, at the same zoom and pan.
  void SetMap(TCirMap Map);
  const TCirMap& Map() const { return *Map_; }
  const QTransform& View() const { return View_; }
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
    std::shared_ptr<const TCirMap> Map;
    QSize Size;
    QTransform View;
    bool operator==(const TShown&) const = default;
  };
  // Asks for the sharp picture of what is to be shown now, unless it is asked already.
  void Ask();
  // Asks, and shows the last picture meanwhile.
  void Redraw();
  void Take(uint64_t Number, QImage Picture);

  std::shared_ptr<const TCirMap> Map_;
  QTransform View_;  // zoom and shift after the fit, in widget pixels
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
  TMapWindow(TCirMap Map, const QString& Title);

  TMapView& MapView() const { return *View_; }
  // Back to the status bar's usual hint.
  void ShowHint();
  // Saves the map under a name the user picks: PNG, SVG, PDF or DXF by its extension.
  void SaveMap();
  // Where SaveMap gets the name from instead of the save dialog (tests); an empty name is a cancel.
  void SetSaveNamePicker(std::function<QString()> Picker) { PickSaveName_ = std::move(Picker); }

private:
  TMapView* View_;
  std::function<QString()> PickSaveName_;
};
