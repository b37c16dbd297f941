// Strombolian eruptions in the real window: the clots' flight paced one time step a display frame
// through the Qt event pump, Halt and repaints handled while it waits, and the window's close
// during a flight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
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

// Counts the drawing surface's repaints.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct TephraWindow : ::testing::Test {
  QtPlot plot;
  test::TestRig rig{&plot};
  QtEventPump pump;  // the real pump: clicks and frames arrive as window events
  std::unique_ptr<View> view;
  Form& f = rig.form();
  // The test's eye on the model, kept by the view behind its own.
  std::function<void(Control&)> watch;
  void SetUp() override {
    rig.program->sv.pump = &pump;
    f.observer = [this](Control& c) {
      if (watch) watch(c);
    };
    view = std::make_unique<View>(rig.c(), plot);
    QTimer::singleShot(0, [this] { f.introLabel4.click(); });
    startUp(rig.c());
    f.mnuFast.click();  // no dike pacing; a third of the frames of Normal
    f.mnuPar.click();
    f.mnuStrom.click();
    f.txtLoc.setText("10");
    f.Command1.click();
  }
};

TEST_F(TephraWindow, EachTimeStepOfAFlightIsAFrameAndHaltEndsTheRunAfterTheBurstInFlight) {
  SimState& st = rig.st();
  QElapsedTimer clock;
  clock.start();
  qint64 burstStarted = -1, burstEnded = -1;
  float firstFlight = 0;
  watch = [&](Control& c) {
    if (&c != &f.activityPanel) return;
    if (c.text() == "Phase: 1   Burst: 1") burstStarted = clock.elapsed();
    if (c.text() == "Dormant    " && burstEnded < 0 && burstStarted >= 0) {
      burstEnded = clock.elapsed();
      firstFlight = st.maxFlight;
    }
  };
  PaintCounter counter;
  view->mainWindow().plotWidget()->installEventFilter(&counter);

  QPushButton* erupt = button(view->mainWindow(), "Erupt");
  ASSERT_NE(erupt, nullptr);
  bool haltedInFlight = false;
  QTimer halt;
  halt.setInterval(5);
  QObject::connect(&halt, &QTimer::timeout, [&] {
    if (st.burstNo < 2 || st.tStep < 3) return;
    haltedInFlight = true;
    button(view->mainWindow(), "Halt")->click();
    halt.stop();
  });
  halt.start();
  erupt->click();

  EXPECT_TRUE(haltedInFlight);  // the Halt timer ran inside the flight's frame waits
  EXPECT_EQ(st.burstNo, 2);
  int landed = 0;
  for (int i = 1; i <= st.nPart; ++i) landed += st.pLanded[static_cast<size_t>(i)];
  EXPECT_EQ(landed, st.nPart);  // the burst in flight came down first
  EXPECT_TRUE(erupt->isEnabled());
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Strombolian Eruption");
  // At Fast a step is 3 s of flight: the first burst took at least one frame for each step
  // its longest flight needed.
  ASSERT_GT(burstEnded, burstStarted);
  const double steps = (firstFlight - 1.0) / 3.0;
  EXPECT_GE(static_cast<double>(burstEnded - burstStarted), (steps - 2) * 1000.0 / 60.0);
  EXPECT_GE(counter.paints, 10);  // the frames were shown as they came
  // The cone stands in the picture in green just above the datum near the vent.
  const QImage& shown = plot.shown();
  bool green = false;
  for (int x = 480; x <= 560; ++x) {
    const int px = static_cast<int>(x * shown.width() / 1280.0);
    const int py = static_cast<int>(599.5 * shown.height() / 690.0);
    green |= (shown.pixel(px, py) & 0xFFFFFF) == 0x008000u;
  }
  EXPECT_TRUE(green);
  watch = nullptr;
}

TEST_F(TephraWindow, ClosingTheWindowDuringAFlightRunsTheExitSequenceOnce) {
  rig.messages.answers.push_back(SaveAnswer::Discard);  // the cone laid so far is not kept
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (rig.st().burstNo < 1) return;
    closer.stop();
    // The closing splash waits on the test's still clock: a click ends its wait.
    QTimer::singleShot(0, [&] { f.introLabel4.click(); });
    rig.messages.answers.push_back(SaveAnswer::Discard);  // the run has changed the section
    view->mainWindow().close();                           // the real program ends inside this call
    // The test's process does not end: press Halt so that the run comes back.
    QTimer::singleShot(0, [&] { f.cmdHalt.click(); });
  });
  closer.start();
  f.cmdErupt.click();
  EXPECT_EQ(rig.process.exits, 1);
  EXPECT_FALSE(view->mainWindow().isVisible());
}

TEST(TephraBatchWindow, AScriptKeepsWatchingAfterTheWindowWasBuiltToPrintIt) {
  // print-window builds the window for a moment; the watch set before must outlive it.
  QTemporaryDir dir;
  QProcess p;
  p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {});
  p.write(("seed 3\nwatch StatusBar2.2\nprint-window " + dir.filePath("w.pdf") +
           "\nchoose mnuStrom\nclick Command1\nerupt until burst 1\n")
              .toUtf8());
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(out.contains("StatusBar2.2: Phase: 1   Burst: 1\n")) << out.toStdString();
  EXPECT_TRUE(out.endsWith("StatusBar2.2: Dormant   \n")) << out.toStdString();
}

}  // namespace
}  // namespace tovan
