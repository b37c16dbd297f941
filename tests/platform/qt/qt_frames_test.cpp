// The Qt event pump's frame pacing: each step of an animation ends on its display frame, counted
// from the animation's first step, and window events run while it waits.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

TEST(QtFrames, StepsEndOnTheirFramesWithoutDrift) {
  QtEventPump pump;
  int presented = 0;
  pump.setFramePresenter([&] { ++presented; });
  QElapsedTimer clock;
  clock.start();
  pump.startFrames();
  for (int n = 1; n <= 30; ++n) {
    pump.waitForFrame();
    // Never before the frame's deadline (the timer's millisecond grain aside).
    ASSERT_GE(static_cast<double>(clock.nsecsElapsed()) / 1e6, n * kFrameMs - 1.0) << n;
  }
  EXPECT_LT(clock.elapsed(), 2000);  // 30 frames are half a second; no drift piles up
  EXPECT_EQ(presented, 30);
}

TEST(QtFrames, EventsRunWhileAFrameIsAwaited) {
  QtEventPump pump;
  bool fired = false;
  QTimer::singleShot(5, [&] { fired = true; });
  pump.startFrames();
  pump.waitForFrame();
  EXPECT_TRUE(fired);
}

TEST(QtFrames, LateStepsOnlyProcessEventsAndTheNextOnTimeStepWaitsForItsFrame) {
  QtEventPump pump;
  QElapsedTimer clock;
  clock.start();
  pump.startFrames();
  QThread::msleep(100);  // six frames late
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  const qint64 late = clock.elapsed();
  for (int n = 1; n <= 6; ++n) pump.waitForFrame();
  EXPECT_TRUE(fired);
  EXPECT_LT(clock.elapsed() - late, 50);  // no waiting while behind
  pump.waitForFrame();                    // frame 7, at 116.7 ms
  EXPECT_GE(static_cast<double>(clock.nsecsElapsed()) / 1e6, 7 * kFrameMs - 1.0);
}

}  // namespace
}  // namespace tovan
