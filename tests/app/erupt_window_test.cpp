// A lava eruption in the real window: Erupt and Halt pressed as widgets, the Qt event pump
// carrying the clicks into the running eruption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/view.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "shell/shell.h"

namespace tovan {
namespace {

QPushButton* button(QWidget& window, const char* caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == caption && b->isVisible()) return b;
  return nullptr;
}

TEST(EruptWindow, HaltClickedDuringTheFlowEndsTheRunAndLeavesTheShield) {
  QtPlot plot;
  test::TestRig rig(&plot);
  QtEventPump pump;  // the real pump: clicks arrive as window events
  rig.program->sv.pump = &pump;
  View view(rig.c(), plot);
  rig.form().Introduction.setVisible(false);
  QTimer::singleShot(0, [&] { rig.form().introLabel4.click(); });
  startUp(rig.c());
  Form& f = rig.form();
  f.mnuPar.click();
  f.mnuLava.click();
  f.Command1.click();

  QPushButton* erupt = button(view.mainWindow(), "Erupt");
  ASSERT_NE(erupt, nullptr);
  ASSERT_TRUE(erupt->isEnabled());
  bool haltWasEnabled = false;
  QTimer halt;
  halt.setInterval(5);
  QObject::connect(&halt, &QTimer::timeout, [&] {
    if (rig.st().burstNo < 3) return;
    QPushButton* h = button(view.mainWindow(), "Halt");
    haltWasEnabled = h && h->isEnabled() && !erupt->isEnabled();
    if (h) h->click();
    halt.stop();
  });
  halt.start();
  erupt->click();

  EXPECT_TRUE(haltWasEnabled);
  EXPECT_EQ(rig.st().curPhase, 1);
  EXPECT_GE(rig.st().burstNo, 3);
  EXPECT_TRUE(erupt->isEnabled());
  EXPECT_FALSE(button(view.mainWindow(), "Halt")->isEnabled());
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Lava Eruption");
  // The shield stands in the picture in light red, just above the datum at the vent.
  const QImage& shown = plot.shown();
  const int x = static_cast<int>(640.0 * shown.width() / 1280.0);
  const int y = static_cast<int>((600.0 - rig.st().surface[640] / 2.0) * shown.height() / 690.0);
  EXPECT_EQ(shown.pixel(x + 3, y) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

TEST(EruptWindow, ClosingTheWindowDuringARunRunsTheExitSequenceOnce) {
  QtPlot plot;
  test::TestRig rig(&plot);
  QtEventPump pump;
  rig.program->sv.pump = &pump;
  View view(rig.c(), plot);
  QTimer::singleShot(0, [&] { rig.form().introLabel4.click(); });
  startUp(rig.c());
  Form& f = rig.form();
  f.mnuPar.click();
  f.mnuDome.click();
  f.Command1.click();
  rig.messages.answers.push_back(SaveAnswer::Discard);  // the dome laid so far is not kept

  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (rig.st().burstNo < 1) return;
    closer.stop();
    // The closing splash waits on the test's still clock: a click ends its wait.
    QTimer::singleShot(0, [&] { f.introLabel4.click(); });
    view.mainWindow().close();  // the real program ends inside this call
    // The test's process does not end: press Halt so that the run comes back.
    QTimer::singleShot(0, [&] { f.cmdHalt.click(); });
  });
  closer.start();
  f.cmdErupt.click();
  EXPECT_EQ(rig.process.exits, 1);
  EXPECT_EQ(rig.settings.writtenKeys, (std::vector<std::string>{"Top", "Left", "Height", "Width"}));
  EXPECT_FALSE(view.mainWindow().isVisible());
}

}  // namespace
}  // namespace tovan
