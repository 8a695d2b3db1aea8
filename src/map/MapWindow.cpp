// The map window.
#include "map/MapWindow.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>
#include <cstring>

#include "map/MapSave.h"
#include "map/MapViewSteps.h"

namespace {

// Keeps one view transform, changed by wheel, drag and fit, and shows the map through it. Each
// change asks the background drawer for a sharp picture and repaints at once with the last one.
// The finished picture comes back through the event loop to Take, which accepts it only if it
// answers the latest request. The view is only ever an even scale and a shift, so three numbers
// describe it in full.
TRasterView RasterView(const QTransform& View) { return {View.m11(), View.dx(), View.dy()}; }

}  // namespace

TMapView::TMapView(TCirMap Map, QWidget* Parent)
    : QWidget(Parent), Map_(std::make_shared<const TCirMap>(std::move(Map))),
      Drawer_(std::make_unique<TBackgroundPicture>(
          [this](uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels) {
            // Copied row by row into an image of its own, because Pixels is gone once this
            // callback returns.
            QImage Picture(Width, Height, QImage::Format_RGBA8888);
            for (int Row = 0; Row < Height; ++Row)
              std::memcpy(Picture.scanLine(Row), Pixels.data() + static_cast<std::size_t>(Row) * Width * 4,
                          static_cast<std::size_t>(Width) * 4);
            // Queued, so that Take runs on the widget's thread and not on the drawer's.
            QMetaObject::invokeMethod(
                this, [this, Number, Picture] { Take(Number, Picture); }, Qt::QueuedConnection);
          })) {
  setMinimumSize(320, 240);
  setMouseTracking(false);
  setCursor(Qt::OpenHandCursor);
  // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Maps are compared by pointer, so a map given to SetMap counts as new even if its contents are
// equal.
bool TMapView::Sharp() const { return PictureShows_ && *PictureShows_ == TShown{Map_, size(), View_}; }

void TMapView::Redraw() {
  Ask();
  update();
}

void TMapView::Ask() {
  const TShown Now{Map_, size(), View_};
  // Without this check each arriving picture would cause a repaint, whose Ask would request
  // another, without end.
  if (!(Now == Asked_) || AskedNumber_ == 0) {
    Asked_ = Now;
    AskedNumber_ = Drawer_->Request({Map_, width(), height(), RasterView(View_)});
  }
}

void TMapView::Take(uint64_t Number, QImage Picture) {
  // A picture of an earlier request is dropped; for the latest one, Asked_ still says exactly what
  // it shows.
  if (Number != AskedNumber_)
    return;
  Picture_ = std::move(Picture);
  PictureShows_ = Asked_;
  update();
}

void TMapView::FitToWindow() {
  View_.reset();
  Redraw();
}

void TMapView::SetMap(TCirMap Map) {
  // A new object instead of a change in place: a request under way may still share the old map.
  Map_ = std::make_shared<const TCirMap>(std::move(Map));
  Redraw();
}

// The sharp picture as it is; until it comes, the last one moved and scaled from its view to this
// one (the same fit when the size is the same).
void TMapView::paintEvent(QPaintEvent*) {
  // A widget resized while hidden hears of it first here.
  Ask();
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  if (Picture_.isNull())
    return;
  // Undoes the picture's own view, then applies the current one. From zoom 2 and shift 10 to zoom
  // 3 and shift 10, pixel 110 goes back to 50 and lands on 160.
  if (PictureShows_->Size == size())
    Painter.setTransform(PictureShows_->View.inverted() * View_);
  Painter.drawImage(0, 0, Picture_);
}

void TMapView::resizeEvent(QResizeEvent*) { Redraw(); }

void TMapView::wheelEvent(QWheelEvent* Event) {
  // Qt reports 120 for one notch of a common wheel; finer devices give fractions of a notch.
  const double Zoom = NotchesZoom(Event->angleDelta().y() / 120.0);
  const QPointF At = Event->position();
  // Moves the pointer to the origin, scales, and moves it back, so the spot under it stays put:
  // with the pointer at 100 and a zoom of 2, a point at 150 goes to 200.
  View_ *= QTransform::fromTranslate(-At.x(), -At.y()) * QTransform::fromScale(Zoom, Zoom) *
           QTransform::fromTranslate(At.x(), At.y());
  Redraw();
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
  // Each move adds only the step since the last one: from 10 to 13 to 17 the shifts are 3 and 4.
  DragFrom_ = To;
  Redraw();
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
  QAction* Save = Tools->addAction(QStringLiteral("Save map as..."));
  Save->setShortcut(QKeySequence::Save);
  connect(Save, &QAction::triggered, this, &TMapWindow::SaveMap);
  ShowHint();
  resize(1200, 800);
}

void TMapWindow::ShowHint() {
  statusBar()->showMessage(
      QStringLiteral("Wheel: zoom   Drag: pan   F or double click: fit to window   Ctrl+S: save the map"));
}

void TMapWindow::SaveMap() {
  const QString Name =
      PickSaveName_ ? PickSaveName_()
                    : QFileDialog::getSaveFileName(this, QStringLiteral("Save the map"), QString(),
                                                   QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;"
                                                                  "PDF document (*.pdf);;DXF drawing (*.dxf)"));
  if (Name.isEmpty())
    return;
  // The name goes out in the file system's encoding, as SaveMapAs takes a path of plain bytes.
  const std::string Said = SaveMapAs(View_->Map(), QFile::encodeName(Name).toStdString());
  statusBar()->showMessage(QString::fromLocal8Bit(Said.c_str()));
}
