// The map on screen: the wheel zooms about the pointer, a drag pans, and "Fit to window" (F, or a
// double click) shows the whole sheet again.
#pragma once

#include <optional>

#include <QMainWindow>
#include <QPoint>
#include <QTransform>
#include <QWidget>

#include "cir/CirMap.h"

class TMapView : public QWidget {
public:
  explicit TMapView(TCirMap Map, QWidget* Parent = nullptr);

  void FitToWindow();
  // Shows Map in place of the one shown, at the same zoom and pan.
  void SetMap(TCirMap Map);
  const TCirMap& Map() const { return Map_; }
  const QTransform& View() const { return View_; }

protected:
  void paintEvent(QPaintEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
  TCirMap Map_;
  QTransform View_;  // zoom and shift after the fit, in widget pixels
  std::optional<QPoint> DragFrom_;
};

class TMapWindow : public QMainWindow {
public:
  TMapWindow(TCirMap Map, const QString& Title);

  TMapView& MapView() const { return *View_; }
  // Back to the status bar's usual hint.
  void ShowHint();

private:
  TMapView* View_;
};
