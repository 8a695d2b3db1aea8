// The map window: Qt's side of the presenter's screen.
#include "map/window/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleHints>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>

#include "map/desktop/AboutText.h"
#include "map/window/MapSave.h"

namespace {

// Passes Qt's events to the presenter and carries out what the presenter asks through the
// TMapScreen overrides. Texts cross as UTF-8 through Qt8, file names through QFile's encodeName
// and decodeName. A picture comes in by TakePicture, is kept in the view as a QImage, and is
// painted when Invalidate brings on paintEvent, following the plan that the presenter gives at
// that moment. The dialogs give way to the functions set by the window's setters, where these are
// set. The constructor ties view, tabs, timer and menus to the presenter before starting it.
QString Qt8(const std::string& Utf8) { return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size())); }

TPoint PointOf(QPointF At) { return {At.x(), At.y()}; }

// RGBA rows as Qt holds a picture.
QImage ImageOf(int Width, int Height, const uint8_t* Pixels) {
  // The inner QImage only borrows Pixels; copy() gives the result its own memory, so it may
  // outlive the caller's buffer. Rows follow one another without padding: 100 pixels take 400
  // bytes.
  return QImage(Pixels, Width, Height, Width * 4, QImage::Format_RGBA8888).copy();
}

// The dialog's filter of Format: "PNG picture (*.png)".
QString FilterOf(TMapFormat Format) {
  const TSaveType& Type = SaveTypeOf(Format);
  // This text is also what FormatOfFilter compares, so two formats must not give the same one.
  return Qt8(std::string(Type.Name)) + " (*." + Qt8(std::string(Type.Extension)) + ")";
}

// The format of the dialog's filter Filter; the first one offered for none.
TMapFormat FormatOfFilter(const QString& Filter) {
  for (const TSaveType& Type : SaveTypes)
    if (FilterOf(Type.Format) == Filter)
      return Type.Format;
  // A cancelled dialog's answer has an empty filter, which matches no type and ends here.
  return FirstSaveFormat;
}

// Qt's own save dialog, its default suffix following the type chosen, so that the name it checks
// for an earlier file is the one saved.
TQtSaveAnswer RunSaveDialog(QWidget* Parent, const TQtSaveQuestion& Question) {
  QFileDialog Dialog(Parent, Question.Title);
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  Dialog.setNameFilters(Question.Filters);
  Dialog.selectNameFilter(Question.Selected);
  Dialog.selectFile(Question.Suggested);
  const auto Follow = [&Dialog](const QString& Filter) {
    Dialog.setDefaultSuffix(QString::fromUtf8(SaveTypeOf(FormatOfFilter(Filter)).Extension.data()));
  };
  // The signal is connected only afterwards and tells of later choices, so the suffix of the
  // filter selected at the start is set by hand.
  Follow(Question.Selected);
  QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog, Follow);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return {};
  // The name comes with the filter in force at the end, from which AskSaveName gets the format
  // back.
  return {Dialog.selectedFiles().front(), Dialog.selectedNameFilter()};
}

// Qt's printer and the painter on it: its printable area at its own pixels.
class TQtPrinter : public TPagePrinter {
public:
  TQtPrinter() : Printer(QPrinter::HighResolution) { Printer.setPageOrientation(QPageLayout::Landscape); }
  // Apart from the constructor because the printer's settings must be final before painting
  // begins: AskPrinter calls it after the print dialog. A failure is kept in Begun_ and shows when
  // Print returns false.
  bool Begin() { return Begun_ = Painter_.begin(&Printer); }
  TPrinterPage Page() const override {
    // Pixels at the printer's own resolution, the painter's units: a printable width of 10 inches
    // at 1200 dots per inch gives 12000.
    const QRect Page = Printer.pageLayout().paintRectPixels(Printer.resolution());
    return {Page.width(), Page.height(), Printer.resolution()};
  }
  bool Print(const TPicture& Picture) override {
    // Painter_.begin has already opened the first page, so a new one is asked for from the second
    // picture on; asking before the first would put out an empty sheet.
    if (!Begun_ || (!First_ && !Printer.newPage()))
      return false;
    First_ = false;
    const TPrinterPage Area = Page();
    // The picture is stretched to the whole printable area, so it keeps its proportions only if it
    // was drawn with those of Page(). The QImage borrows the pixels just for this call.
    Painter_.drawImage(QRect(0, 0, Area.Width, Area.Height),
                       QImage(Picture.Pixels.data(), Picture.Width, Picture.Height, QImage::Format_RGBA8888));
    return true;
  }
  bool Finish() override { return Painter_.end(); }

  QPrinter Printer;

private:
  // Declared after Printer and so destroyed before it: a painter must not outlive the device it
  // paints on.
  QPainter Painter_;
  bool Begun_ = false, First_ = true;
};

// The key as Qt's shortcuts name it; Shift+Tab is Qt's Backtab.
QList<QKeySequence> SequencesOf(const TMapKey& Key) {
  if (Key.Key == TKey::None)
    return {};
  const Qt::KeyboardModifiers Held =
      (Key.Ctrl ? Qt::ControlModifier : Qt::NoModifier) | (Key.Shift ? Qt::ShiftModifier : Qt::NoModifier);
  const auto Of = [Held](Qt::Key Code) { return QKeySequence(QKeyCombination(Held, Code)); };
  switch (Key.Key) {
  // With Shift held, the key may be reported as Backtab or as Tab, so both are bound.
  case TKey::Tab: return Key.Shift ? QList{Of(Qt::Key_Backtab), Of(Qt::Key_Tab)} : QList{Of(Qt::Key_Tab)};
  case TKey::Up: return {Of(Qt::Key_Up)};
  case TKey::Down: return {Of(Qt::Key_Down)};
  case TKey::PageUp: return {Of(Qt::Key_PageUp)};
  case TKey::PageDown: return {Of(Qt::Key_PageDown)};
  case TKey::Escape: return {Of(Qt::Key_Escape)};
  case TKey::F1: return {Of(Qt::Key_F1)};
  case TKey::F5: return {Of(Qt::Key_F5)};
  // Whatever has no case above is taken for a letter whose value is its capital's character code:
  // 'S' - 'A' is 18, and Qt::Key_A + 18 is Qt::Key_S. A new key that is not a letter needs its own
  // case.
  default: return {Of(static_cast<Qt::Key>(Qt::Key_A + (static_cast<char>(Key.Key) - 'A')))};
  }
}

}  // namespace

// The event handlers use Presenter_ without a null check, so SetPresenter must come before the
// first event; TMapWindow calls it first thing in its constructor's body.
TMapView::TMapView(QWidget* Parent) : QWidget(Parent) {
  setMinimumSize(320, 240);
  // The pointer's shape tells where a drag pans.
  setMouseTracking(true);
  // Qt then leaves the background alone, so paintEvent has to cover the whole area itself, as its
  // first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMapView::paintEvent(QPaintEvent*) {
  const TMapPaint Plan = Presenter_->Paint();
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  // Picture_ is null until the first TakePicture; until then the area stays white.
  if (Plan.Picture && !Picture_.isNull()) {
    Painter.drawImage(0, 0, Picture_);
    // The last picture stands in for the new view: what lies outside Inside stays as drawn above,
    // and the inside is blanked and filled with the moved picture. With ScaleX 2 and X 10, the
    // picture's column 30 lands on column 70.
    if (Plan.Moved) {
      const TPixelRect& In = Plan.Inside;
      const QRectF Inside(QPointF(In.Left, In.Top), QPointF(In.Right, In.Bottom));
      Painter.setClipRect(Inside);
      Painter.fillRect(Inside, Qt::white);
      Painter.setTransform(QTransform(Plan.Moved->ScaleX, 0, 0, Plan.Moved->ScaleY, Plan.Moved->X, Plan.Moved->Y));
      Painter.drawImage(0, 0, Picture_);
      // The ring and the notice below are placed in the view's own pixels, so neither transform
      // nor clip may stay on.
      Painter.resetTransform();
      Painter.setClipping(false);
    }
  }
  // The station under the pointer, ringed in black over white so that it shows on any colour.
  if (Plan.Ring) {
    Painter.setRenderHint(QPainter::Antialiasing);
    // The order matters: the black line covers the middle of the white one and leaves a white edge
    // half as wide on either side. At Scale 2 the pens are 8 and 4 wide, the edges 2.
    for (const auto& [Colour, Width] : {std::pair{Qt::white, 4.0}, {Qt::black, 2.0}}) {
      Painter.setPen(QPen(Colour, Width * Plan.Ring->Scale));
      Painter.drawEllipse(QPointF(Plan.Ring->At.X, Plan.Ring->At.Y), Plan.Ring->Radius, Plan.Ring->Radius);
    }
  }
  if (const TPicture* Notice = Presenter_->NoticePicture(width()))
    Painter.drawImage(0, 0, QImage(Notice->Pixels.data(), Notice->Width, Notice->Height, QImage::Format_RGBA8888));
}

void TMapView::resizeEvent(QResizeEvent*) { Presenter_->Resized(); }

void TMapView::wheelEvent(QWheelEvent* Event) {
  Event->accept();
  // Some systems turn a wheel held with a modifier sideways.
  const QPoint Angle = Event->angleDelta();
  // An angle of 120 is one notch, so a smooth wheel's 30 passes on 0.25. The sideways angle counts
  // when the upright one is 0.
  Presenter_->Wheel(PointOf(Event->position()), (Angle.y() != 0 ? Angle.y() : Angle.x()) / 120.0,
                    Event->modifiers() & Qt::ShiftModifier);
}

void TMapView::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton)
    Presenter_->Press(PointOf(Event->position()), QApplication::styleHints()->startDragDistance());
}

void TMapView::mouseMoveEvent(QMouseEvent* Event) { Presenter_->Move(PointOf(Event->position())); }

void TMapView::mouseReleaseEvent(QMouseEvent* Event) {
  // Another button let go during a drag must not end it.
  if (Event->button() == Qt::LeftButton)
    Presenter_->Release(PointOf(Event->position()));
}

void TMapView::leaveEvent(QEvent*) { Presenter_->Leave(); }

// Qt sends press, release, double click, release: the second press arrives here instead, so the
// last release reaches the presenter with no Press just before it.
void TMapView::mouseDoubleClickEvent(QMouseEvent*) { Presenter_->DoubleClick(); }

// View_ and Tabs_ are made without a parent and get one through the layout, so the window deletes
// them. That happens after its members are destroyed, so the widgets are still there while
// Presenter_ is torn down.
TMapWindow::TMapWindow(TWindowSource Source, const std::string& Path, TView First, TBatchOptions Reading)
    : View_(new TMapView), Tabs_(new QTabBar), Settle_(new QTimer(this)),
      Presenter_(*this, std::move(Source), Path, First, std::move(Reading)) {
  View_->SetPresenter(Presenter_);
  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Layout->addWidget(Tabs_);
  Layout->addWidget(View_, 1);
  setCentralWidget(Central);
  // Qt reports -1 when no tab is left, which the cast would turn into a huge index.
  connect(Tabs_, &QTabBar::currentChanged, this, [this](int Tab) {
    if (Tab >= 0)
      Presenter_.PickTab(static_cast<std::size_t>(Tab));
  });
  Settle_->setSingleShot(true);
  connect(Settle_, &QTimer::timeout, this, [this] { Presenter_.TimerFired(); });
  // The commands' keys belong to the window whichever control has the focus.
  for (const TMapMenuTitle& Title : MapMenus) {
    QMenu* Menu = menuBar()->addMenu(Qt8(Title.Title));
    for (const TMapCommandRow& Row : MapCommands()) {
      if (Row.Menu != Title.Menu)
        continue;
      if (Row.Apart)
        Menu->addSeparator();
      // This row becomes a submenu instead of an action; ShowRecentFiles fills it and needs
      // Recent_ to be set.
      if (Row.Command == TMapCommand::RecentFiles) {
        Recent_ = Menu->addMenu(Qt8(Row.Label));
        continue;
      }
      QAction* Action = Menu->addAction(Qt8(Row.Label));
      Action->setShortcuts(SequencesOf(Row.Key));
      const TMapCommand Command = Row.Command;
      connect(Action, &QAction::triggered, this, [this, Command] { Presenter_.Run(Command); });
    }
  }
  setAcceptDrops(true);
  ShowFileName(Path);
  // Started after the menus and tabs are built, since the presenter reaches them through calls
  // such as ShowRecentFiles and ShowTabs.
  Presenter_.Start();
  resize(1200, 800);
}

void TMapWindow::SetMapSize(int Width, int Height) {
  // Both layouts are brought up to date first, or View_->size() could be stale. What surrounds the
  // map is then kept: a window of 1200 x 800 with a map of 1200 x 740, asked for 800 x 600,
  // becomes 800 x 660.
  layout()->activate();
  centralWidget()->layout()->activate();
  resize(size() + QSize(Width, Height) - View_->size());
}

TMapArea TMapWindow::Area() const { return {View_->width(), View_->height(), 1, View_->devicePixelRatioF()}; }

void TMapWindow::Invalidate() { View_->update(); }

void TMapWindow::SetStatus(const std::string& Text) { statusBar()->showMessage(Qt8(Text)); }

void TMapWindow::SetTooltip(const std::string& Text, TPoint At) {
  if (Text.empty())
    QToolTip::hideText();
  else
    QToolTip::showText(View_->mapToGlobal(QPointF(At.X, At.Y)).toPoint(), Qt8(Text), View_);
}

void TMapWindow::ShowTabs(const std::vector<std::string>& Names) {
  // Removing and adding tabs changes the current one; unblocked, that would reach PickTab as if
  // the user had chosen.
  const QSignalBlocker Quiet(Tabs_);
  while (Tabs_->count() > 0)
    Tabs_->removeTab(0);
  for (const std::string& Name : Names)
    Tabs_->addTab(Qt8(Name));
  Tabs_->setVisible(Names.size() > 1);
}

void TMapWindow::SelectTab(std::size_t Tab) {
  const QSignalBlocker Quiet(Tabs_);
  Tabs_->setCurrentIndex(static_cast<int>(Tab));
}

void TMapWindow::SetPointer(TPointerShape Shape) {
  View_->setCursor(Shape == TPointerShape::Grab   ? Qt::ClosedHandCursor
                   : Shape == TPointerShape::Hand ? Qt::OpenHandCursor
                                                  : Qt::ArrowCursor);
}

void TMapWindow::WakeForPicture() {
  // Queued, so that PictureArrived runs from the event loop in the window's own thread, even when
  // the drawing thread calls. With the window as context, a call still waiting is dropped when the
  // window goes.
  QMetaObject::invokeMethod(this, [this] { Presenter_.PictureArrived(); }, Qt::QueuedConnection);
}

void TMapWindow::TakePicture(int Width, int Height, std::vector<uint8_t> Pixels) {
  // Pixels ends with this call, hence ImageOf's copy. Nothing is repainted here; that takes an
  // Invalidate.
  View_->SetPicture(ImageOf(Width, Height, Pixels.data()));
}

TSaveAnswer TMapWindow::AskSaveName(const TSaveQuestion& Question) {
  TQtSaveQuestion Asked{Qt8(Question.Title), QFile::decodeName(Question.Suggested.c_str()), {},
                        FilterOf(Question.Selected)};
  for (const TMapFormat Type : Question.Types)
    Asked.Filters << FilterOf(Type);
  const TQtSaveAnswer Answer = SaveDialog_ ? SaveDialog_(Asked) : RunSaveDialog(this, Asked);
  return {QFile::encodeName(Answer.Name).toStdString(), FormatOfFilter(Answer.Filter)};
}

std::optional<std::string> TMapWindow::AskDepth(const std::string& Initial) {
  if (AskDepth_) {
    const std::optional<QString> Typed = AskDepth_();
    return Typed ? std::optional(Typed->toStdString()) : std::nullopt;
  }
  // Tells an empty text that was confirmed, returned as an empty string, from a cancel, returned
  // as nullopt.
  bool Given = false;
  const QString Text = QInputDialog::getText(this, Qt8(DepthQuestionTitle), Qt8(DepthQuestionLabel),
                                             QLineEdit::Normal, Qt8(Initial), &Given);
  return Given ? std::optional(Text.toStdString()) : std::nullopt;
}

// A picture at the view's device pixels, and SVG.
bool TMapWindow::PutViewOnClipboard(const TCopiedView& Copied) {
  // The clipboard takes ownership in setMimeData, so Data is not deleted here.
  auto* Data = new QMimeData;
  Data->setImageData(ImageOf(Copied.Picture.Width, Copied.Picture.Height, Copied.Picture.Pixels.data()));
  Data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(Copied.Svg));
  QApplication::clipboard()->setMimeData(Data);
  return true;
}

bool TMapWindow::PutTextOnClipboard(const std::string& Text) {
  QApplication::clipboard()->setText(Qt8(Text));
  return true;
}

std::unique_ptr<TPagePrinter> TMapWindow::AskPrinter(const std::string& Name, std::string&) {
  auto Printer = std::make_unique<TQtPrinter>();
  Printer->Printer.setDocName(Qt8(Name));
  const bool Go = PrintDialog_ ? PrintDialog_(Printer->Printer)
                               : QPrintDialog(&Printer->Printer, this).exec() == QDialog::Accepted;
  if (!Go)
    return nullptr;
  Printer->Begin();
  return Printer;
}

std::optional<std::string> TMapWindow::AskOpenName(const TOpenQuestion& Question) {
  TQtOpenQuestion Asked{Qt8(Question.Title), QFile::decodeName(Question.Folder.c_str()), {}};
  for (const TOpenFilter& Filter : Question.Filters)
    Asked.Filters << Qt8(Filter.Name) + " (" + Qt8(Filter.Pattern) + ")";
  std::optional<QString> Picked;
  if (OpenDialog_) {
    Picked = OpenDialog_(Asked);
  } else {
    QFileDialog Dialog(this, Asked.Title, Asked.Folder);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    Dialog.setNameFilters(Asked.Filters);
    if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty())
      Picked = Dialog.selectedFiles().front();
  }
  return Picked ? std::optional(QFile::encodeName(*Picked).toStdString()) : std::nullopt;
}

void TMapWindow::ShowMessage(const std::string& Text) {
  if (MessageBox_)
    return MessageBox_(Qt8(Text));
  QMessageBox::warning(this, QStringLiteral("kestovar-map"), Qt8(Text));
}

void TMapWindow::ShowAbout() {
  QMessageBox Box(QMessageBox::Information, QStringLiteral("About Kestovar"), Qt8(AboutText(true)), QMessageBox::Ok,
                  this);
  QPushButton* Copy = Box.addButton(QStringLiteral("&Copy version"), QMessageBox::ActionRole);
  // The copy button copies and leaves the box open.
  Copy->disconnect();
  connect(Copy, &QPushButton::clicked, this, [] { QApplication::clipboard()->setText(Qt8(AboutVersionText())); });
  Box.exec();
}

void TMapWindow::ShowFileName(const std::string& Path) { setWindowTitle(Qt8(Path) + QStringLiteral(" - kestovar-map")); }

void TMapWindow::ShowRecentFiles(const std::vector<TRecentItem>& Items) {
  // Removes the old entries with their connections, so an Index held by an entry belongs to the
  // list shown last.
  Recent_->clear();
  for (std::size_t Index = 0; Index < Items.size(); ++Index) {
    QAction* Entry = Recent_->addAction(QStringLiteral("&%1 ").arg(Index + 1) + Qt8(Items[Index].Text));
    Entry->setToolTip(QFile::decodeName(Items[Index].Path.c_str()));
    Entry->setStatusTip(Entry->toolTip());
    Entry->setEnabled(Items[Index].Enabled);
    connect(Entry, &QAction::triggered, this, [this, Index] { Presenter_.OpenRecent(Index); });
  }
  Recent_->setToolTipsVisible(true);
  for (const TMapCommandRow& Row : MapCommands()) {
    if (Row.Menu != TMapMenu::RecentFiles)
      continue;
    if (Row.Apart && !Items.empty())
      Recent_->addSeparator();
    const TMapCommand Command = Row.Command;
    connect(Recent_->addAction(Qt8(Row.Label)), &QAction::triggered, this, [this, Command] { Presenter_.Run(Command); });
  }
}

bool TMapWindow::OpenInBrowser(const std::string& Path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(Path.c_str())));
}

std::string TMapWindow::ProgramFolder() const { return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(); }

namespace {

// A link that is no local file stays in the list as an empty path, so TakesDrop sees that it was
// there: one file and one web link give two entries.
std::vector<std::string> DraggedFiles(const QMimeData* Data) {
  std::vector<std::string> Paths;
  for (const QUrl& Url : Data->urls())
    Paths.push_back(Url.isLocalFile() ? QFile::encodeName(Url.toLocalFile()).toStdString() : std::string());
  return Paths;
}

TScreenRect RectOf(const QRect& Rect) { return {Rect.x(), Rect.y(), Rect.width(), Rect.height()}; }

}  // namespace

// Qt sends the moves and the drop only after the enter event was accepted, so it is judged by the
// same test.
void TMapWindow::dragEnterEvent(QDragEnterEvent* Event) { dragMoveEvent(Event); }

void TMapWindow::dragMoveEvent(QDragMoveEvent* Event) {
  if (TMapPresenter::TakesDrop(DraggedFiles(Event->mimeData())))
    Event->acceptProposedAction();
  else
    Event->ignore();
}

void TMapWindow::dropEvent(QDropEvent* Event) {
  const std::vector<std::string> Paths = DraggedFiles(Event->mimeData());
  if (!TMapPresenter::TakesDrop(Paths))
    return Event->ignore();
  Event->acceptProposedAction();
  Presenter_.Drop(Paths);
}

void TMapWindow::ShowPlaced(bool SizeGiven) {
  std::vector<TMonitorArea> Monitors;
  for (const QScreen* Screen : QGuiApplication::screens())
    Monitors.push_back({RectOf(Screen->availableGeometry()), Screen == QGuiApplication::primaryScreen()});
  const TWindowPlace Place = Presenter_.OpeningPlace(width(), height(), SizeGiven, Monitors);
  // Set even when maximizing, so that the window has this place to return to when restored.
  setGeometry(Place.Frame.Left, Place.Frame.Top, Place.Frame.Width, Place.Frame.Height);
  if (Place.Maximized)
    showMaximized();
  else
    show();
}

void TMapWindow::closeEvent(QCloseEvent* Event) {
  // A maximized window hands on the place it would return to, not the full screen. Both rectangles
  // leave out the window's frame, as setGeometry does in ShowPlaced.
  const QRect Normal = isMaximized() ? normalGeometry() : geometry();
  Presenter_.Closing({RectOf(Normal), isMaximized()});
  QMainWindow::closeEvent(Event);
}

// A file replaced by a rename drops out of a file watch, and the folder's change brings it back in.
bool TMapWindow::WatchFile(const std::string& Path) {
  const QString File = QFile::decodeName(Path.c_str());
  // Another file opened: the last one's watch ends.
  delete Watcher_;
  Watcher_ = new QFileSystemWatcher(this);
  // The folder's signal also comes for other files in it, so FileChanged does not prove that the
  // map's file changed. The path is put back before the presenter is told, so that later writes
  // are seen too.
  const auto Changed = [this, File] {
    if (!Watcher_->files().contains(File) && QFileInfo::exists(File))
      Watcher_->addPath(File);
    Presenter_.FileChanged();
  };
  connect(Watcher_, &QFileSystemWatcher::fileChanged, this, Changed);
  connect(Watcher_, &QFileSystemWatcher::directoryChanged, this, Changed);
  if (QFileInfo::exists(File))
    Watcher_->addPath(File);
  // The answer rests on the folder's watch alone: a file that does not exist yet is picked up once
  // it appears there.
  return Watcher_->addPath(QFileInfo(File).absolutePath());
}

// Starting a running timer begins its wait anew, so a burst of calls ends in one TimerFired.
void TMapWindow::StartTimer(int Milliseconds) { Settle_->start(Milliseconds); }

void TMapWindow::StopTimer() { Settle_->stop(); }

// Goes through closeEvent, so the window's place is handed to the presenter here too.
void TMapWindow::Close() { close(); }
