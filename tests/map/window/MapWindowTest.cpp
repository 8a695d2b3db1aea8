// The map window: over the map frame the wheel zooms and a drag pans, the panel staying, and
// fitting to the window brings back the first view; the last picture moves at once while the sharp
// one is drawn; Ctrl+S saves the map as kestovar-map writes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMouseEvent>
#include <QStatusBar>
#include <QWheelEvent>
#include <memory>

#include "cir/CirReader.h"
#include "map/files/RasterPicture.h"
#include "map/window/MapWindow.h"
#include "support/TempDir.h"
#include "SaveCases.h"

namespace {

// Two pictures show the same view when all but a few pixels agree: a view reached by other steps
// may differ in the last bits of its shift, which shades a few edge pixels a level apart.
bool SameView(const QImage& A, const QImage& B) {
  if (A.size() != B.size())
    return false;
  int Different = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x)
      Different += A.pixel(x, y) != B.pixel(x, y);
  return Different < A.width() * A.height() / 2000;
}

// The painter's picture of Map at Zoom, as the view shows it.
QImage Drawn(const TCirMap& Map, const TDrawingZoom& Zoom) {
  const TPicture Picture = DrawPicture({Map, TView::Map, nullptr, Zoom}, 800, 600);
  return QImage(Picture.Pixels.data(), Picture.Width, Picture.Height, QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

class MapWindow : public testing::Test {
protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "map_window_tests";
    static char* Argv[] = {Name, nullptr};
    Application_ = std::make_unique<QApplication>(Argc, Argv);
  }
  static void TearDownTestSuite() { Application_.reset(); }

  void SetUp() override {
    Window_ = std::make_unique<TMapWindow>(TWindowSource{ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir")},
                                           "two-wells.cir");
    Window_->SetMapSize(800, 600);
    View_ = &Window_->MapView();
  }

  // The sharp picture, once the drawing thread has handed it over (ten seconds at most).
  QImage Picture() const {
    Shown();
    const QDeadlineTimer Deadline(10000);
    while (!View_->Presenter().Sharp() && !Deadline.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(View_->Presenter().Sharp());
    return View_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // What the view shows now, sharp or not.
  QImage Shown() const { return View_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  void Send(QEvent& Event) { QApplication::sendEvent(View_, &Event); }

  void Wheel(QPointF At, int Angle) {
    QWheelEvent Event(At, At, QPoint(), QPoint(0, Angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(Event);
  }

  void Mouse(QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
    QMouseEvent Event(Type, At, At, Button, Buttons, Qt::NoModifier);
    Send(Event);
  }

  static std::unique_ptr<QApplication> Application_;
  std::unique_ptr<TMapWindow> Window_;
  TMapView* View_ = nullptr;
};

std::unique_ptr<QApplication> MapWindow::Application_;

TEST_F(MapWindow, WheelZoomsAboutThePointerAndADoubleClickFitsAgain) {
  const QImage Fitted = Picture();
  ASSERT_FALSE(Fitted.isNull());
  EXPECT_FALSE(Fitted.allGray());  // the wells' colours
  Wheel({400, 300}, 240);
  const QImage Zoomed = Picture();
  EXPECT_FALSE(SameView(Zoomed, Fitted));
  Wheel({400, 300}, -240);
  EXPECT_TRUE(SameView(Picture(), Fitted));
  Wheel({400, 300}, 120);
  Mouse(QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(SameView(Picture(), Fitted));
}

TEST_F(MapWindow, DragPansTheMapAloneAndFitToWindowBringsTheWholeMapBack) {
  const QImage Fitted = Picture();
  const TPixelRect Area = View_->Presenter().OnScreen().Area();
  Mouse(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {450, 320}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {450, 320}, Qt::LeftButton, Qt::NoButton);
  const TSheetFit Fit = FitSheet(PlaceOf({View_->Presenter().Map()}).Sheet, 800, 600);
  EXPECT_DOUBLE_EQ(View_->Presenter().Zoom().Area.ShiftX, 50 / Fit.Scale);
  EXPECT_DOUBLE_EQ(View_->Presenter().Zoom().Area.ShiftY, -20 / Fit.Scale);
  const QImage Panned = Picture();
  EXPECT_EQ(Panned, Drawn(View_->Presenter().Map(), View_->Presenter().Zoom()));
  // The panel right of the map frame stays.
  const int Right = static_cast<int>(Area.Right) + 2;
  EXPECT_EQ(Panned.copy(Right, 0, 800 - Right, 600), Fitted.copy(Right, 0, 800 - Right, 600));
  EXPECT_NE(Panned, Fitted);
  View_->Presenter().FitToWindow();
  EXPECT_EQ(Picture(), Fitted);
  // A drag begun off the map frame pans nothing.
  Mouse(QEvent::MouseButtonPress, {Right + 20.0, 300}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {Right - 100.0, 320}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {Right - 100.0, 320}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(View_->Presenter().Zoom() == TDrawingZoom{});
}

TEST_F(MapWindow, TheLastPictureMovesAtOnceUntilTheSharpOneComes) {
  const QImage Fitted = Picture();
  const TPixelRect Area = View_->Presenter().OnScreen().Area();
  Mouse(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {430, 340}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {430, 340}, Qt::LeftButton, Qt::NoButton);
  // No event handled since: the sharp picture cannot have been taken yet. Inside the map frame the
  // last picture, moved with the drag; the panel as it was.
  EXPECT_FALSE(View_->Presenter().Sharp());
  const QImage Shown = this->Shown();
  const QRect Inside(static_cast<int>(Area.Left) + 2, static_cast<int>(Area.Top) + 2,
                     static_cast<int>(Area.Right - Area.Left) - 4, static_cast<int>(Area.Bottom - Area.Top) - 4);
  const QRect From = Inside.adjusted(0, 0, -30, -40);
  EXPECT_EQ(Shown.copy(From.translated(30, 40)), Fitted.copy(From));
  const int Right = static_cast<int>(Area.Right) + 2;
  EXPECT_EQ(Shown.copy(Right, 0, 800 - Right, 600), Fitted.copy(Right, 0, 800 - Right, 600));
  EXPECT_EQ(Picture(), Drawn(View_->Presenter().Map(), View_->Presenter().Zoom()));
}

TEST_F(MapWindow, TheWindowOffersFitToWindowOnF) {
  TMapWindow Window({ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir")}, "two-wells.cir");
  QAction* Fit = nullptr;
  for (QAction* Action : Window.findChildren<QAction*>())
    if (Action->text() == "&Fit to window")
      Fit = Action;
  ASSERT_NE(Fit, nullptr);
  EXPECT_EQ(Fit->shortcut(), QKeySequence(Qt::Key_F));
}

// The saves both windows meet (SaveCases.cpp).
TEST_F(MapWindow, CtrlSSavesTheWholeMapAsKestovarMapWritesIt) {
  TTempDir Dir;
  const TCirMap Map = ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir");
  TMapWindow Window({Map}, "two-wells.cir");
  QAction* Save = nullptr;
  for (QAction* Action : Window.findChildren<QAction*>())
    if (Action->shortcut() == QKeySequence::Save)
      Save = Action;
  ASSERT_NE(Save, nullptr);
  QString Name;
  Window.SetSaveDialog([&Name](const TQtSaveQuestion&) { return TQtSaveAnswer{Name, {}}; });
  EXPECT_EQ(FaultText(RunSaveCases(Dir, Window.Presenter().Source(), {}, [&](const std::string& Picked) {
              Name = QString::fromStdString(Picked);
              Save->trigger();
              return Window.statusBar()->currentMessage().toStdString();
            })),
            "");
}

}  // namespace
