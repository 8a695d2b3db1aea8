// The map window.
#include "map/window/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyleHints>
#include <QTime>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>

#include "map/window/HandOn.h"
#include "map/window/MapSave.h"

// Tabs_ is declared before Source_ and so is set up first: it reads Source.Scan while Source is
// still whole, before the move into Source_ empties it. The members' order in the class has to
// stay so.
TMapView::TMapView(TWindowSource Source, QWidget* Parent)
    : QWidget(Parent), Tabs_(Source.Scan.has_value()), Source_(std::make_shared<const TWindowSource>(std::move(Source))),
      Drawer_(std::make_unique<TBackgroundPicture>(
          [this](uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels) {
            // Pixels holds Height tight rows of Width x 4 bytes. Copying them gives the image
            // memory of its own, since Pixels is gone once this callback returns.
            QImage Picture(Width, Height, QImage::Format_RGBA8888);
            for (int Row = 0; Row < Height; ++Row)
              std::memcpy(Picture.scanLine(Row), Pixels.data() + static_cast<std::size_t>(Row) * Width * 4,
                          static_cast<std::size_t>(Width) * 4);
            // The picture comes from the drawing thread, but the members Take changes belong to
            // the widget's thread. The queued call carries it over, and Qt drops a call still
            // waiting when the widget is destroyed.
            QMetaObject::invokeMethod(
                this, [this, Number, Picture] { Take(Number, Picture); }, Qt::QueuedConnection);
          })) {
  setMinimumSize(320, 240);
  // The cursor tells where a drag pans.
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintEvent must cover the whole widget
  // itself, which its white fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Cursor_.Offer(*Source_);
}

// Made anew at each call from the present tab, cursor and size, so it should not be kept across a
// change of these. Places_ remembers the costly part, which is why this method is not const.
TViewOnScreen TMapView::OnScreen() {
  return {Places_.Of(Source_, Tabs_.Shown(), Cursor_.Depth()), width(), height()};
}

// The station under the pointer has moved from under it: it is found again when the pointer moves.
void TMapView::SetZoom(const TDrawingZoom& Zoom) {
  // A wheel turn outside the drawing area gives the same zoom back and ends here, with no new
  // picture asked for.
  if (Zoom == Tabs_.Zoom())
    return;
  // The zoom goes in first: Redraw reads it back through Now() to decide what to ask for.
  Tabs_.SetZoom(Zoom);
  ForgetHover();
  Redraw();
}

// The key by which pictures are told apart. Source is compared as a pointer, so a newly set source
// counts as a change even if its contents are equal. Anything new that alters the picture has to
// join TShown, or Ask will not notice it.
TMapView::TShown TMapView::Now() const { return {Source_, Tabs_.Shown(), size(), Tabs_.Zoom(), Cursor_.Depth()}; }

bool TMapView::Sharp() const { return PictureShows_ && *PictureShows_ == Now(); }

void TMapView::Redraw() {
  Ask();
  update();
}

// Called from every paint as well as from every change, so it must cost nothing when the answer is
// already on its way. Without the comparison, each finished picture would repaint, and each
// repaint would ask again without end.
void TMapView::Ask() {
  if (Blank_)
    return;
  const TShown Shown = Now();
  // AskedNumber_ starts at zero, which makes the first call ask whatever Asked_ holds by then.
  if (!(Shown == Asked_) || AskedNumber_ == 0) {
    // Asked_ and AskedNumber_ change together, because Take uses Asked_ as the description of the
    // picture with that number.
    Asked_ = Shown;
    AskedNumber_ = Drawer_->Request({Source_, Tabs_.Shown(), width(), height(), Tabs_.Zoom(), Cursor_.Depth()});
  }
}

void TMapView::Take(uint64_t Number, QImage Picture) {
  // Only the latest request counts. If picture 4 arrives after a zoom has asked for number 5, it
  // is dropped, and the last picture stays until 5 comes.
  if (Number != AskedNumber_)
    return;
  Picture_ = std::move(Picture);
  PictureShows_ = Asked_;
  update();
}

// A default zoom is the whole view. Only the shown tab's zoom is reset; the others keep theirs.
void TMapView::FitToWindow() { SetZoom({}); }

void TMapView::SetSource(TWindowSource Source) {
  // Source.Scan is read here, before the next line moves Source away.
  Tabs_.Offer(Source.Scan.has_value());
  Source_ = std::make_shared<const TWindowSource>(std::move(Source));
  // Has to come before Redraw, since Ask returns at once while the view is blank.
  Blank_ = false;
  Cursor_.Offer(*Source_);
  ForgetHover();
  Redraw();
}

// The source, the zooms and the last picture are kept, so Source() can still be read while blank.
// Blank_ alone keeps them from being painted.
void TMapView::Clear() {
  Blank_ = true;
  update();
}

void TMapView::SetNotice(const std::string& Notice) {
  Notice_ = Notice;
  // An empty image has width 0, which differs from the widget's width, so the next paint draws the
  // new text.
  NoticePicture_ = QImage();
  update();
}

void TMapView::ShowView(TView View) {
  if (!Tabs_.Show(View))
    return;
  ForgetHover();
  Redraw();
}

// Not a plain question: for a source without a scan it also writes the reason to the status. A
// blank view answers no silently, as its notice already gives the reason.
bool TMapView::HasCursor() {
  if (Blank_)
    return false;
  if (Source_->Scan)
    return true;
  if (Status_)
    Status_(CursorWithoutReport);
  return false;
}

void TMapView::SetCursorDepth(double Depth) {
  if (!HasCursor())
    return;
  Cursor_.Set(Depth);
  CursorMoved();
}

// Needs no HasCursor check, so Escape gives no complaint on a source without a scan.
void TMapView::ClearCursor() {
  Cursor_.Clear();
  CursorMoved();
}

void TMapView::StepCursor(int Steps) {
  // Step is tried only when the source has a cursor; when it answers false, neither the status nor
  // the picture is touched.
  if (HasCursor() && Cursor_.Step(Steps))
    CursorMoved();
}

// The cursor's depth is part of TShown, so Redraw asks for a new picture. The old one, with the
// cursor's former place, stays until that comes.
void TMapView::CursorMoved() {
  if (Status_)
    Status_(CursorLine(*Source_, Cursor_));
  Redraw();
}

void TMapView::HoverAt(QPoint At) {
  const bool Changed = Hover_.Update(Source_, Tabs_.Shown(), OnScreen(), Tabs_.Zoom(), {double(At.x()), double(At.y())},
                                     HoverReach);
  // Mouse moves come in quickly; the tooltip, the status and the ring are touched only when Update
  // reports a change.
  if (!Changed)
    return;
  const QString Text = QString::fromUtf8(Hover_.Text());
  if (Text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(mapToGlobal(At), Text, this);
  // Off a station the text is empty, which the window's status sink turns into its usual hint.
  if (Status_)
    Status_(Hover_.Text());
  update();
}

void TMapView::ForgetHover() {
  // With no hover to forget, the status is left alone. Otherwise each zoom would replace the
  // cursor's line with the hint.
  if (!Hover_.Clear())
    return;
  QToolTip::hideText();
  if (Status_)
    Status_({});
  update();
}

// The picture, and the notice across its top.
void TMapView::paintEvent(QPaintEvent*) {
  // A widget resized while hidden hears of it first here.
  Ask();
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  if (!Blank_)
    PaintPicture(Painter);
  if (Notice_.empty())
    return;
  // The notice is drawn once for a width and kept: going from 1200 to 900 pixels redraws it, a
  // change of height alone does not.
  if (NoticePicture_.width() != width()) {
    const TPicture Notice = NoticePicture(Notice_, width(), NoticeHeight);
    // A QImage made on outside pixels does not own them, and Notice ends with this block; copy()
    // gives the kept image its own.
    NoticePicture_ = QImage(Notice.Pixels.data(), Notice.Width, Notice.Height, QImage::Format_RGBA8888).copy();
  }
  // PaintPicture may leave its clip and its zoom transform on the painter. Without undoing both,
  // the notice would be moved, scaled or cut off.
  Painter.resetTransform();
  Painter.setClipping(false);
  Painter.drawImage(0, 0, NoticePicture_);
}

// The sharp picture as it is; until it comes, the last one, its drawing area moved and scaled from
// its zoom to this one (when the size is the same); nothing of another view.
void TMapView::PaintPicture(QPainter& Painter) {
  // Take sets Picture_ and PictureShows_ together, so PictureShows_ has a value whenever Picture_
  // is not null.
  if (Picture_.isNull() || PictureShows_->Shown != Tabs_.Shown())
    return;
  // The whole picture goes down unmoved first, which keeps the title block and legends in place;
  // only the drawing area is painted over below.
  Painter.drawImage(0, 0, Picture_);
  const TViewOnScreen Screen = OnScreen();
  // The station under the pointer, ringed in black over white so that it shows on any colour.
  if (const std::optional<THoverTarget>& Target = Hover_.Target())
    if (const std::optional<TPoint> At = Screen.Pixel(Tabs_.Zoom(), Tabs_.Shown(), Target->X, Target->Y)) {
      Painter.setRenderHint(QPainter::Antialiasing);
      // The wider white ring goes first. The black one, half as wide on the same circle, leaves a
      // pixel of white showing on either side.
      for (const auto& [Colour, Width] : {std::pair{Qt::white, 4.0}, {Qt::black, 2.0}}) {
        Painter.setPen(QPen(Colour, Width));
        Painter.drawEllipse(QPointF(At->X, At->Y), HoverReach + 1, HoverReach + 1);
      }
    }
  // Move holds only between pictures of one size, so after a resize the old picture stays at its
  // own pixels. With an equal zoom it already lies right.
  if (PictureShows_->Size != size() || PictureShows_->Zoom == Tabs_.Zoom())
    return;
  // With ScaleX 2 and X -300, for example, the old picture's column 400 is shown at -300 + 2 x 400
  // = 500.
  const TPictureMove Move = Screen.Move(PictureShows_->Zoom, Tabs_.Zoom());
  const TPixelRect Area = Screen.Area();
  // Inside the area's frame line, which stays.
  const QRectF Inside = QRectF(QPointF(Area.Left, Area.Top), QPointF(Area.Right, Area.Bottom)).adjusted(1, 1, -1, -1);
  // Set before the transform, so that the clip is in widget pixels and does not move with the
  // picture.
  Painter.setClipRect(Inside);
  // Zooming out or panning leaves parts of the area that the old picture does not reach; they show
  // white, not a second, unmoved copy.
  Painter.fillRect(Inside, Qt::white);
  Painter.setTransform(QTransform(Move.ScaleX, 0, 0, Move.ScaleY, Move.X, Move.Y));
  Painter.drawImage(0, 0, Picture_);
}

void TMapView::resizeEvent(QResizeEvent*) { Redraw(); }

void TMapView::wheelEvent(QWheelEvent* Event) {
  // Accepted even when blank, so that the wheel does not go on to the parent widget.
  Event->accept();
  if (Blank_)
    return;
  // Some systems turn a wheel held with a modifier sideways.
  const QPoint Angle = Event->angleDelta();
  // Qt gives 120 units for one notch, and finer wheels give less: 60 is half a notch. The sideways
  // angle is used only when the upright one is zero.
  const double Notches = (Angle.y() != 0 ? Angle.y() : Angle.x()) / 120.0;
  const QPointF At = Event->position();
  SetZoom(OnScreen().Wheel(Tabs_.Zoom(), Notches, At.x(), At.y(), Event->modifiers() & Qt::ShiftModifier));
}

void TMapView::mousePressEvent(QMouseEvent* Event) {
  const QPointF At = Event->position();
  // A press outside the drawing area never reaches Gesture_, so moving on from there hovers and
  // does not pan.
  if (Blank_ || Event->button() != Qt::LeftButton || !OnScreen().InArea(At.x(), At.y()))
    return;
  // The system's drag distance tells a click with a slight tremor from a drag.
  Gesture_.Press({At.x(), At.y()}, QApplication::styleHints()->startDragDistance());
}

void TMapView::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint To = Event->position().toPoint();
  if (!Gesture_.Pressed()) {
    setCursor(!Blank_ && OnScreen().InArea(To.x(), To.y()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (!Blank_)
      HoverAt(To);
    return;
  }
  // Pan is applied to the zoom as it stands after the earlier moves, so it is a step and not the
  // whole way from the press.
  if (const std::optional<TPoint> Pan = Gesture_.Move({double(To.x()), double(To.y())})) {
    setCursor(Qt::ClosedHandCursor);
    // SetZoom forgets the hover only when the zoom changes; a drag that cannot pan further would
    // otherwise leave the tooltip up.
    ForgetHover();
    SetZoom(OnScreen().Drag(Tabs_.Zoom(), Pan->X, Pan->Y));
  }
}

// A click on a chart puts the cursor at the depth under the pointer.
void TMapView::mouseReleaseEvent(QMouseEvent* Event) {
  const QPointF At = Event->position();
  if (Event->button() != Qt::LeftButton)
    return;
  const bool Click = Gesture_.Release();
  setCursor(OnScreen().InArea(At.x(), At.y()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
  if (!Click)
    return;
  // Chart is empty for the map and the table, so a click there sets no cursor.
  if (const std::optional<TChartPixels> Chart = OnScreen().Chart(Tabs_.Zoom().Range))
    SetCursorDepth(Chart->DepthAt(At.x()));
}

void TMapView::leaveEvent(QEvent*) { ForgetHover(); }

// Qt's default would handle this as another press; overriding it means the second press starts no
// gesture.
void TMapView::mouseDoubleClickEvent(QMouseEvent*) { FitToWindow(); }

namespace {

QString Qt8(const std::string& Utf8) { return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size())); }

// The dialog's filter of Type: "PNG picture (*.png)".
QString FilterOf(const TSaveType& Type) {
  return QString::fromUtf8(Type.Name.data(), static_cast<qsizetype>(Type.Name.size())) + " (*." +
         QString::fromUtf8(Type.Extension.data(), static_cast<qsizetype>(Type.Extension.size())) + ")";
}

// The format of the dialog's filter Filter; the first one offered for none.
TMapFormat FormatOfFilter(const QString& Filter) {
  // The dialog gives back only the filter's text, so the type is found by building each text
  // again; both sides have to come from FilterOf.
  for (const TSaveType& Type : SaveTypes)
    if (FilterOf(Type) == Filter)
      return Type.Format;
  return FirstSaveFormat;
}

// Qt's own save dialog, its default suffix following the type chosen, so that the name it checks
// for an earlier file is the one saved.
TSaveAnswer RunSaveDialog(QWidget* Parent, const TSaveQuestion& Question) {
  QFileDialog Dialog(Parent, Question.Title);
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  Dialog.setNameFilters(Question.Filters);
  Dialog.selectNameFilter(Question.Selected);
  Dialog.selectFile(Question.Suggested);
  const auto Follow = [&Dialog](const QString& Filter) {
    Dialog.setDefaultSuffix(QString::fromUtf8(SaveTypeOf(FormatOfFilter(Filter)).Extension.data()));
  };
  // filterSelected tells only of later changes, so the suffix for the type selected at the start
  // is set by hand.
  Follow(Question.Selected);
  QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog, Follow);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return {};
  return {Dialog.selectedFiles().front(), Dialog.selectedNameFilter()};
}

// Qt's printer, painted on by Painter: its printable area at its own pixels.
class TQtPrinter : public TPagePrinter {
public:
  // Keeps references only: the printer and the painter must outlive it, and the painter must
  // already have begun on that printer.
  TQtPrinter(QPrinter& Printer, QPainter& Painter) : Printer_(Printer), Painter_(Painter) {}
  TPrinterPage Page() const override {
    const QRect Page = Printer_.pageLayout().paintRectPixels(Printer_.resolution());
    return {Page.width(), Page.height(), Printer_.resolution()};
  }
  bool Print(const TPicture& Picture) override {
    // Beginning to paint opens the first page, so newPage is called only between pictures: three
    // pictures take two calls. Calling it at the start would put out an empty sheet.
    if (!First_ && !Printer_.newPage())
      return false;
    First_ = false;
    const TPrinterPage Area = Page();
    // Stretched over the whole printable area, so a picture of other proportions than Page() would
    // come out distorted.
    Painter_.drawImage(QRect(0, 0, Area.Width, Area.Height),
                       QImage(Picture.Pixels.data(), Picture.Width, Picture.Height, QImage::Format_RGBA8888));
    return true;
  }

private:
  QPrinter& Printer_;
  QPainter& Painter_;
  bool First_ = true;
};

}  // namespace

TMapWindow::TMapWindow(TWindowSource Source, const std::string& Path, TView First)
    : Path_(Path), First_(First), View_(new TMapView(std::move(Source))), Tabs_(new QTabBar) {
  File_.Read(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
  TMapView* View = View_;
  // Does nothing when First is not offered yet; TakeReload tries it again once an unread file has
  // been read.
  View->ShowView(First);
  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Layout->addWidget(Tabs_);
  Layout->addWidget(View, 1);
  setCentralWidget(Central);
  ShowTabs();
  // Qt sends index -1 when no tab is left, hence the lower bound. This is the way from a tab to
  // the view; ShowTabs is the way back.
  connect(Tabs_, &QTabBar::currentChanged, this, [this](int Index) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < View_->Tabs().Views().size())
      View_->ShowView(View_->Tabs().Views()[static_cast<std::size_t>(Index)]);
  });
  setWindowTitle(Qt8(Path) + QStringLiteral(" - kestovar-map"));

  const auto Action = [this](const char* Text, const QKeySequence& Keys, auto Run) {
    QAction* Made = new QAction(QString::fromUtf8(Text), this);
    Made->setShortcut(Keys);
    connect(Made, &QAction::triggered, this, Run);
    return Made;
  };
  QAction* Save = Action("Save view as...", QKeySequence::Save, [this] { SaveMap(); });
  QAction* SaveAll = Action("Save all views as PDF...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            [this] { SaveAllViews(); });
  QAction* PrintView = Action("Print view...", QKeySequence::Print, [this] { Print(false); });
  QAction* PrintAll = Action("Print all views...", QKeySequence(), [this] { Print(true); });
  QAction* Close = Action("Close", QKeySequence::Close, [this] { close(); });
  QAction* Copy = Action("Copy view", QKeySequence::Copy, [this] { CopyView(); });
  QAction* Fit = Action("Fit to window", QKeySequence(Qt::Key_F), [View] { View->FitToWindow(); });
  QAction* Depth = Action("Depth cursor...", QKeySequence(Qt::CTRL | Qt::Key_G), [this] { AskDepth(); });
  QAction* CopyText =
      Action("Copy readout", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyReadout(); });
  QMenu* File = menuBar()->addMenu(QStringLiteral("&File"));
  File->addActions({Save, SaveAll});
  File->addSeparator();
  File->addActions({PrintView, PrintAll});
  File->addSeparator();
  File->addAction(Close);
  menuBar()->addMenu(QStringLiteral("&Edit"))->addActions({Copy, CopyText});
  menuBar()->addMenu(QStringLiteral("&View"))->addActions({Fit, Depth});
  QToolBar* Tools = addToolBar(QStringLiteral("Map"));
  Tools->addActions({Fit, Save, Copy, PrintView, Depth});
  // The cursor's steps belong to the view whichever control has the focus.
  const std::pair<QKeySequence, int> Steps[] = {{Qt::Key_Down, 1},
                                                {Qt::Key_Up, -1},
                                                {Qt::Key_PageDown, CursorPageSteps},
                                                {Qt::Key_PageUp, -CursorPageSteps}};
  // Added to the window itself and to no menu, so these shortcuts work anywhere in the window
  // without being listed.
  for (const auto& [Key, Count] : Steps) {
    auto* Step = new QAction(this);
    Step->setShortcut(Key);
    connect(Step, &QAction::triggered, View, [View, Count] { View->StepCursor(Count); });
    addAction(Step);
  }
  auto* Clear = new QAction(this);
  Clear->setShortcut(Qt::Key_Escape);
  connect(Clear, &QAction::triggered, View, &TMapView::ClearCursor);
  addAction(Clear);
  View->SetStatusSink([this](const std::string& Text) {
    if (Text.empty())
      ShowHint();
    else
      statusBar()->showMessage(QString::fromUtf8(Text));
  });
  ShowHint();
  resize(1200, 800);
}

void TMapWindow::ShowHint() { statusBar()->showMessage(Qt8(MapWindowHintFor(View_->Source()))); }

void TMapWindow::SetSource(TWindowSource Source) {
  View_->SetSource(std::move(Source));
  // The tabs are read from the view, so the view must have its new source first.
  ShowTabs();
}

void TMapWindow::ShowUnread(const std::string& Why) {
  // The constructor has already noted the file as read; starting from a fresh state takes that
  // back before the failure is noted.
  File_ = {};
  File_.Unreadable(Why);
  View_->Clear();
  ShowFileState(Why);
}

void TMapWindow::TakeReload(TReloadedMap Reloaded) {
  // Asked before SetSource, which ends the blank state; afterwards the first good reading could
  // not be told from a later one.
  const bool Unread = View_->Blank();
  // A reload brings only the map, so the levels are carried over from the source shown until now.
  if (Reloaded.Loaded)
    SetSource({std::move(*Reloaded.Loaded), View_->Source().Levels});
  // The view asked for at the start, now that the file offers its views.
  if (Unread && !View_->Blank()) {
    // Only on the first good reading: later reloads leave the user on the tab picked since.
    // SetSource built the tabs before this switch, so they are made again to mark the right one.
    View_->ShowView(First_);
    ShowTabs();
  }
  if (Reloaded.Failed)
    File_.Unreadable(Reloaded.Status);
  else
    File_.Read(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
  ShowFileState(Reloaded.Status);
}

void TMapWindow::ShowFileState(const std::string& Status) {
  View_->SetNotice(File_.Notice());
  if (Status.empty())
    ShowHint();
  else
    statusBar()->showMessage(QString::fromLocal8Bit(Status.c_str()));
}

void TMapWindow::ShowTabs() {
  // Removing and adding tabs would send currentChanged and switch the view to whichever tab was
  // current in between.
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

std::string TMapWindow::AskSaveName(const TSaveQuestion& Question) {
  // An answer from SaveDialog_ goes through the same steps below as the real dialog's: an empty
  // name cancels, and the filter sets the extension.
  const TSaveAnswer Answer = SaveDialog_ ? SaveDialog_(Question) : RunSaveDialog(this, Question);
  if (Answer.Name.isEmpty())
    return {};
  return WithExtension(QFile::encodeName(Answer.Name).toStdString(), FormatOfFilter(Answer.Filter));
}

void TMapWindow::SaveMap() {
  if (View_->Blank())
    return;
  QStringList Filters;
  for (const TSaveType& Type : SaveTypes)
    Filters << FilterOf(Type);
  // The view is fixed before the dialog opens. The source and the cursor are read after it, so a
  // reload that arrives while the dialog is open is what gets saved.
  const TView Shown = View_->Tabs().Shown();
  const QString Suggested = QFile::decodeName(SuggestedName(Path_, Shown, FirstSaveFormat).c_str());
  const std::string Name =
      AskSaveName({QStringLiteral("Save view as"), Suggested, Filters, FilterOf(SaveTypeOf(FirstSaveFormat))});
  if (!Name.empty())
    statusBar()->showMessage(
        QString::fromLocal8Bit(SaveMapAs(View_->Source(), Shown, Name, View_->Cursor().Depth()).c_str()));
}

void TMapWindow::SaveAllViews() {
  if (View_->Blank())
    return;
  const QString Pdf = FilterOf(SaveTypeOf(TMapFormat::Pdf));
  const QString Suggested = QFile::decodeName(SuggestedName(Path_, TView::All, TMapFormat::Pdf).c_str());
  // PDF is the only filter offered, so the answer's filter leads AskSaveName to the .pdf
  // extension.
  const std::string Name = AskSaveName({QStringLiteral("Save all views as PDF"), Suggested, {Pdf}, Pdf});
  if (!Name.empty())
    statusBar()->showMessage(
        QString::fromLocal8Bit(SaveAllViewsAs(View_->Source(), Name, View_->Cursor().Depth()).c_str()));
}

// Takes the view's own zoom and the file's notice along, unlike the save methods, which pass no
// zoom.
TDrawing TMapWindow::Drawing(TView View, const std::optional<TVerdict>& Verdict) const {
  return DrawingOf(View_->Source(), View, Verdict, View_->Tabs().ZoomOf(View), File_.DrawnNotice());
}

void TMapWindow::CopyView() {
  if (View_->Blank())
    return;
  const QGuiApplication* Application = qGuiApp;
  const std::optional<TVerdict> Verdict = VerdictOf(View_->Source(), View_->Cursor().Depth());
  // The :: picks the free function; without it the name would mean this member, which takes no
  // arguments.
  const TCopiedView Copied =
      ::CopyView(Drawing(View_->Tabs().Shown(), Verdict), View_->width(), View_->height(), View_->devicePixelRatioF());
  QImage Picture(Copied.Picture.Width, Copied.Picture.Height, QImage::Format_RGBA8888);
  for (int Row = 0; Row < Copied.Picture.Height; ++Row)
    std::memcpy(Picture.scanLine(Row),
                Copied.Picture.Pixels.data() + static_cast<std::size_t>(Row) * Copied.Picture.Width * 4,
                static_cast<std::size_t>(Copied.Picture.Width) * 4);
  // One clipboard entry carries both forms, and the program pasted into takes the one it knows.
  // The clipboard owns Data once it is set.
  auto* Data = new QMimeData;
  Data->setImageData(Picture);
  Data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(Copied.Svg));
  Application->clipboard()->setMimeData(Data);
  statusBar()->showMessage(QStringLiteral("Copied the view: a picture of %1 x %2 pixels and SVG")
                               .arg(Copied.Picture.Width)
                               .arg(Copied.Picture.Height));
}

void TMapWindow::Print(bool All) {
  if (View_->Blank())
    return;
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setPageOrientation(QPageLayout::Landscape);
  const bool Go = PrintDialog_ ? PrintDialog_(Printer) : QPrintDialog(&Printer, this).exec() == QDialog::Accepted;
  if (!Go)
    return;
  // Worked out once, after the dialog, so that all pages show the same cursor and the same map.
  const std::optional<TVerdict> Verdict = VerdictOf(View_->Source(), View_->Cursor().Depth());
  std::vector<TDrawing> Drawings;
  for (const TView View : PrintedViews(View_->Tabs(), All))
    Drawings.push_back(Drawing(View, Verdict));
  QPainter Painter;
  bool Printed = Painter.begin(&Printer);
  if (Printed) {
    TQtPrinter Pages(Printer, Painter);
    Printed = PrintDrawings(Drawings, Pages);
    // end() stands first so that it runs even after a failed page; with the operands swapped, a
    // failure would skip it. The job counts as printed only when both succeed.
    Printed = Painter.end() && Printed;
  }
  statusBar()->showMessage(!Printed ? QStringLiteral("The printer failed: nothing or not all was printed")
                           : All    ? QStringLiteral("Printed every view")
                                    : QStringLiteral("Printed the view"));
}

void TMapWindow::AskDepth() {
  // Empty means cancelled, while an empty text that was confirmed still goes to ReadTypedDepth.
  std::optional<QString> Typed;
  if (AskDepth_) {
    Typed = AskDepth_();
  } else {
    bool Given = false;
    const QString Text =
        QInputDialog::getText(this, QString::fromUtf8(DepthQuestionTitle), QString::fromUtf8(DepthQuestionLabel),
                              QLineEdit::Normal, Qt8(DepthShown(View_->Cursor())), &Given);
    if (Given)
      Typed = Text;
  }
  if (!Typed)
    return;
  const TTypedDepth Depth = ReadTypedDepth(Typed->toStdString());
  // Text that gives no depth leaves the cursor where it was and shows the reason. Whether the
  // source has a cursor at all is checked in SetCursorDepth.
  if (Depth.Depth)
    View_->SetCursorDepth(*Depth.Depth);
  else
    statusBar()->showMessage(QString::fromStdString(Depth.Error));
}

void TMapWindow::CopyReadout() {
  const std::string Text = CursorText(View_->Source(), View_->Cursor());
  // With nothing to copy, the clipboard keeps what it had.
  if (Text.empty()) {
    statusBar()->showMessage(QString::fromUtf8(NoCursorToCopy));
    return;
  }
  QApplication::clipboard()->setText(QString::fromUtf8(Text));
  statusBar()->showMessage(Qt8(ReadoutCopied(View_->Cursor())));
}
