// The map window.
#include "map/window/MapWindow.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>

#include "map/window/MapSave.h"

TMapView::TMapView(TWindowSource Source, QWidget* Parent)
    : QWidget(Parent), Tabs_(Source.Scan.has_value()), Source_(std::make_shared<const TWindowSource>(std::move(Source))),
      Drawer_(std::make_unique<TBackgroundPicture>(
          [this](uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels) {
            QImage Picture(Width, Height, QImage::Format_RGBA8888);
            for (int Row = 0; Row < Height; ++Row)
              std::memcpy(Picture.scanLine(Row), Pixels.data() + static_cast<std::size_t>(Row) * Width * 4,
                          static_cast<std::size_t>(Width) * 4);
            QMetaObject::invokeMethod(
                this, [this, Number, Picture] { Take(Number, Picture); }, Qt::QueuedConnection);
          })) {
  setMinimumSize(320, 240);
  // The cursor tells where a drag pans.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TViewOnScreen TMapView::OnScreen() { return {Places_.Of(Source_, Tabs_.Shown()), width(), height()}; }

void TMapView::SetZoom(const TDrawingZoom& Zoom) {
  if (Zoom == Tabs_.Zoom())
    return;
  Tabs_.SetZoom(Zoom);
  Redraw();
}

TMapView::TShown TMapView::Now() const { return {Source_, Tabs_.Shown(), size(), Tabs_.Zoom()}; }

bool TMapView::Sharp() const { return PictureShows_ && *PictureShows_ == Now(); }

void TMapView::Redraw() {
  Ask();
  update();
}

void TMapView::Ask() {
  const TShown Shown = Now();
  if (!(Shown == Asked_) || AskedNumber_ == 0) {
    Asked_ = Shown;
    AskedNumber_ = Drawer_->Request({Source_, Tabs_.Shown(), width(), height(), Tabs_.Zoom()});
  }
}

void TMapView::Take(uint64_t Number, QImage Picture) {
  if (Number != AskedNumber_)
    return;
  Picture_ = std::move(Picture);
  PictureShows_ = Asked_;
  update();
}

void TMapView::FitToWindow() { SetZoom({}); }

void TMapView::SetSource(TWindowSource Source) {
  Tabs_.Offer(Source.Scan.has_value());
  Source_ = std::make_shared<const TWindowSource>(std::move(Source));
  Redraw();
}

void TMapView::ShowView(TView View) {
  if (Tabs_.Show(View))
    Redraw();
}

// The sharp picture as it is; until it comes, the last one, its drawing area moved and scaled from
// its zoom to this one (when the size is the same); nothing of another view.
void TMapView::paintEvent(QPaintEvent*) {
  // A widget resized while hidden hears of it first here.
  Ask();
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  if (Picture_.isNull() || PictureShows_->Shown != Tabs_.Shown())
    return;
  Painter.drawImage(0, 0, Picture_);
  if (PictureShows_->Size != size() || PictureShows_->Zoom == Tabs_.Zoom())
    return;
  const TViewOnScreen Screen = OnScreen();
  const TPictureMove Move = Screen.Move(PictureShows_->Zoom, Tabs_.Zoom());
  const TPixelRect Area = Screen.Area();
  // Inside the area's frame line, which stays.
  const QRectF Inside = QRectF(QPointF(Area.Left, Area.Top), QPointF(Area.Right, Area.Bottom)).adjusted(1, 1, -1, -1);
  Painter.setClipRect(Inside);
  Painter.fillRect(Inside, Qt::white);
  Painter.setTransform(QTransform(Move.ScaleX, 0, 0, Move.ScaleY, Move.X, Move.Y));
  Painter.drawImage(0, 0, Picture_);
}

void TMapView::resizeEvent(QResizeEvent*) { Redraw(); }

void TMapView::wheelEvent(QWheelEvent* Event) {
  // Some systems turn a wheel held with a modifier sideways.
  const QPoint Angle = Event->angleDelta();
  const double Notches = (Angle.y() != 0 ? Angle.y() : Angle.x()) / 120.0;
  const QPointF At = Event->position();
  SetZoom(OnScreen().Wheel(Tabs_.Zoom(), Notches, At.x(), At.y(), Event->modifiers() & Qt::ShiftModifier));
  Event->accept();
}

void TMapView::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !OnScreen().InArea(Event->position().x(), Event->position().y()))
    return;
  DragFrom_ = Event->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TMapView::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint To = Event->position().toPoint();
  if (!DragFrom_) {
    setCursor(OnScreen().InArea(To.x(), To.y()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    return;
  }
  const QPoint From = *DragFrom_;
  DragFrom_ = To;
  SetZoom(OnScreen().Drag(Tabs_.Zoom(), To.x() - From.x(), To.y() - From.y()));
}

void TMapView::mouseReleaseEvent(QMouseEvent* Event) {
  DragFrom_.reset();
  setCursor(OnScreen().InArea(Event->position().x(), Event->position().y()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TMapView::mouseDoubleClickEvent(QMouseEvent*) { FitToWindow(); }

TMapWindow::TMapWindow(TWindowSource Source, const QString& Title, TView First)
    : View_(new TMapView(std::move(Source))), Tabs_(new QTabBar) {
  TMapView* View = View_;
  View->ShowView(First);
  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Layout->addWidget(Tabs_);
  Layout->addWidget(View, 1);
  setCentralWidget(Central);
  ShowTabs();
  connect(Tabs_, &QTabBar::currentChanged, this, [this](int Index) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < View_->Tabs().Views().size())
      View_->ShowView(View_->Tabs().Views()[static_cast<std::size_t>(Index)]);
  });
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
  statusBar()->showMessage(QString::fromUtf8(MapWindowHint.data(), static_cast<qsizetype>(MapWindowHint.size())));
}

void TMapWindow::SetSource(TWindowSource Source) {
  View_->SetSource(std::move(Source));
  ShowTabs();
}

void TMapWindow::ShowTabs() {
  const QSignalBlocker Quiet(Tabs_);
  while (Tabs_->count() > 0)
    Tabs_->removeTab(0);
  const std::vector<TView>& Views = View_->Tabs().Views();
  for (const TView View : Views) {
    Tabs_->addTab(QString::fromStdString(TViewTabs::Name(View)));
    if (View == View_->Tabs().Shown())
      Tabs_->setCurrentIndex(Tabs_->count() - 1);
  }
  Tabs_->setVisible(Views.size() > 1);
}

void TMapWindow::SaveMap() {
  const QString Name =
      PickSaveName_ ? PickSaveName_()
                    : QFileDialog::getSaveFileName(this, QStringLiteral("Save the view"), QString(),
                                                   QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;"
                                                                  "PDF document (*.pdf);;DXF drawing (*.dxf)"));
  if (Name.isEmpty())
    return;
  const std::string Said = SaveMapAs(View_->Source(), View_->Tabs().Shown(), QFile::encodeName(Name).toStdString());
  statusBar()->showMessage(QString::fromLocal8Bit(Said.c_str()));
}
