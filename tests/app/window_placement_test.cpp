// Where the windows the program opens beside the main one go: wholly on the screen, clear of
// Erupt and Halt, beside the main window where there is room.
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "app/help_window.h"
#include "app/view.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

// The frame of the window manager the program is tried under: a title bar and thin borders.
const QMargins kFrame(1, 20, 1, 5);

// A main window of the first size, frame included, at `at`, with its two buttons where the
// layout puts them.
QRect mainAt(QPoint at) {
  return {at, QSize(642, 505)};
}
std::vector<QRect> buttonsOf(const QRect& main) {
  const QPoint client = main.topLeft() + QPoint(1, 20 + 20);  // below the title and menu bars
  return {QRect(client + QPoint(408, 312), QSize(217, 41)),
          QRect(client + QPoint(408, 368), QSize(217, 41))};
}

void expectOnScreenAndClear(const Placement& p, QRect room, const std::vector<QRect>& buttons,
                            const char* what) {
  const QRect outer(p.framePos, p.client.grownBy(kFrame));
  EXPECT_TRUE(room.contains(outer)) << what;
  for (const QRect& b : buttons) EXPECT_FALSE(outer.intersects(b)) << what;
}

TEST(WindowPlacement, OnTheScreenAndClearOfTheButtons) {
  struct Case {
    const char* what;
    QSize screen;
    QPoint mainAt;
    QSize client;
    bool shrinks;
  } cases[] = {
      {"drill core, no room beside", {1280, 1024}, {319, 260}, {560, 440}, false},
      {"help, too wide to pass the buttons", {1280, 1024}, {300, 260}, {720, 600}, true},
      {"help on a small screen", {800, 600}, {79, 47}, {720, 600}, true},
      {"main window in the corner", {1280, 1024}, {638, 519}, {560, 440}, false},
      {"main window beyond the top left", {1024, 768}, {-30, -10}, {560, 440}, true},
  };
  for (const Case& c : cases) {
    const QRect room(QPoint(0, 0), c.screen);
    const QRect main = mainAt(c.mainAt);
    const std::vector<QRect> buttons = buttonsOf(main);
    const Placement p = placeNewWindow(c.client, kFrame, room, main, buttons);
    expectOnScreenAndClear(p, room, buttons, c.what);
    EXPECT_EQ(p.client != c.client, c.shrinks) << c.what;
  }
  // With room beside the main window it goes there, level with it, covering none of it.
  const QRect room(0, 0, 1920, 1080), main = mainAt({600, 280});
  const Placement beside = placeNewWindow({560, 440}, kFrame, room, main, buttonsOf(main));
  EXPECT_EQ(beside.framePos, QPoint(main.right() + 1, main.top()));
  EXPECT_EQ(beside.client, QSize(560, 440));
}

TEST(WindowPlacement, TheWindowsOpenWhereTheRulePutsThem) {
  QtPlot plot;
  test::TestRig rig{&plot};
  View view(rig.c(), plot);
  rig.start();
  MainWindow& main = view.mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  const QRect room = main.screen()->availableGeometry();
  std::vector<QRect> buttons;
  for (QWidget* w : main.findChildren<QWidget*>())
    if (w->inherits("QPushButton") && (w->geometry().size() == QSize(217, 41)))
      buttons.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
  ASSERT_EQ(buttons.size(), 2u) << "Erupt and Halt";
  auto expectPlaced = [&](QWidget& w, const char* what) {
    ASSERT_TRUE(w.isVisible()) << what;
    EXPECT_TRUE(room.contains(w.frameGeometry())) << what;
    for (const QRect& b : buttons) EXPECT_FALSE(w.frameGeometry().intersects(b)) << what;
  };

  main.plotWidget()->setFocus();
  QTest::keyClick(main.plotWidget(), Qt::Key_Space);  // drills the vent's column
  ASSERT_NE(view.drillCore(), nullptr);
  expectPlaced(*view.drillCore(), "drill core");

  QtHelpViewer help;
  help.setPlacer([&view](QWidget& w) { view.placeNewWindow(w); });
  help.open(std::string(std::getenv("TOVAN_BIN_DIR")) + "/tovan.html", "Contents");
  ASSERT_NE(help.window(), nullptr);
  expectPlaced(*help.window(), "help");
}

}  // namespace
}  // namespace tovan
