// The map window.
#include "map/MapWindow.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>

#include "map/MapDrawing.h"
#include "map/QtPainter.h"

namespace {

// Zoom for one notch of an ordinary wheel (120 eighths of a degree).
constexpr double NotchZoom = 1.25;

}  // namespace

TMapView::TMapView(TCirMap Map, QWidget* Parent) : QWidget(Parent), Map_(std::move(Map)) {
  setMinimumSize(320, 240);
  setMouseTracking(false);
  setCursor(Qt::OpenHandCursor);
}

void TMapView::FitToWindow() {
  View_.reset();
  update();
}

void TMapView::SetMap(TCirMap Map) {
  Map_ = std::move(Map);
  update();
}

void TMapView::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  TQtPainter Drawer(Painter, QRectF(rect()), View_);
  DrawMap(Map_, Drawer);
}

void TMapView::wheelEvent(QWheelEvent* Event) {
  const double Zoom = std::pow(NotchZoom, Event->angleDelta().y() / 120.0);
  const QPointF At = Event->position();
  View_ *= QTransform::fromTranslate(-At.x(), -At.y()) * QTransform::fromScale(Zoom, Zoom) *
           QTransform::fromTranslate(At.x(), At.y());
  update();
  Event->accept();
}

void TMapView::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton)
    return;
  DragFrom_ = Event->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TMapView::mouseMoveEvent(QMouseEvent* Event) {
  if (!DragFrom_)
    return;
  const QPoint To = Event->position().toPoint();
  View_ *= QTransform::fromTranslate(To.x() - DragFrom_->x(), To.y() - DragFrom_->y());
  DragFrom_ = To;
  update();
}

void TMapView::mouseReleaseEvent(QMouseEvent*) {
  DragFrom_.reset();
  setCursor(Qt::OpenHandCursor);
}

void TMapView::mouseDoubleClickEvent(QMouseEvent*) { FitToWindow(); }

TMapWindow::TMapWindow(TCirMap Map, const QString& Title) : View_(new TMapView(std::move(Map), this)) {
  TMapView* View = View_;
  setCentralWidget(View);
  setWindowTitle(Title);
  QToolBar* Tools = addToolBar(QStringLiteral("Map"));
  QAction* Fit = Tools->addAction(QStringLiteral("Fit to window"));
  Fit->setShortcut(Qt::Key_F);
  connect(Fit, &QAction::triggered, View, &TMapView::FitToWindow);
  ShowHint();
  resize(1200, 800);
}

void TMapWindow::ShowHint() {
  statusBar()->showMessage(QStringLiteral("Wheel: zoom   Drag: pan   F or double click: fit to window"));
}
