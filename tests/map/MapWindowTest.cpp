// The map window: the wheel zooms, a drag pans, and fitting to the window brings back the first view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "cir/CirReader.h"
#include "map/MapWindow.h"

namespace {

// Two pictures show the same view when all but a few pixels agree: Qt's glyph caches may shade a
// handful of text pixels differently from one paint to the next.
bool SameView(const QImage& A, const QImage& B) {
  if (A.size() != B.size())
    return false;
  int Different = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x)
      Different += A.pixel(x, y) != B.pixel(x, y);
  return Different < A.width() * A.height() / 2000;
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
    View_ = std::make_unique<TMapView>(ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"));
    View_->resize(800, 600);
  }

  QImage Picture() const { return View_->grab().toImage(); }

  void Send(QEvent& Event) { QApplication::sendEvent(View_.get(), &Event); }

  void Wheel(QPointF At, int Angle) {
    QWheelEvent Event(At, At, QPoint(), QPoint(0, Angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(Event);
  }

  void Mouse(QEvent::Type Type, QPointF At, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
    QMouseEvent Event(Type, At, At, Button, Buttons, Qt::NoModifier);
    Send(Event);
  }

  static std::unique_ptr<QApplication> Application_;
  std::unique_ptr<TMapView> View_;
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

TEST_F(MapWindow, DragPansAndFitToWindowBringsTheWholeMapBack) {
  const QImage Fitted = Picture();
  Mouse(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {450, 320}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {450, 320}, Qt::LeftButton, Qt::NoButton);
  const QImage Panned = Picture();
  EXPECT_FALSE(SameView(Panned, Fitted));
  // Moved by the drag: the fitted picture shifted 50 right and 20 down.
  EXPECT_TRUE(SameView(Panned.copy(50, 20, 700, 500), Fitted.copy(0, 0, 700, 500)));
  View_->FitToWindow();
  EXPECT_TRUE(SameView(Picture(), Fitted));
}

TEST_F(MapWindow, TheWindowOffersFitToWindowOnF) {
  TMapWindow Window(ReadCirFile(KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir"), "two-wells.cir");
  QAction* Fit = nullptr;
  for (QAction* Action : Window.findChildren<QAction*>())
    if (Action->text() == "Fit to window")
      Fit = Action;
  ASSERT_NE(Fit, nullptr);
  EXPECT_EQ(Fit->shortcut(), QKeySequence(Qt::Key_F));
}

}  // namespace
