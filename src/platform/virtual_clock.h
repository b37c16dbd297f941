// A clock whose waits take no time: sleeping moves it on. For runs without pacing (the batch
// front end) and for tests, where a 7-second wait must end at once yet still last 7 seconds.
#pragma once

#include "platform/clock.h"

namespace tovan {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double start = 40000.0) : now(start) {}
  double now;  // seconds since midnight
  double timer() override { return now; }
  void sleep(double seconds) override { advance(seconds); }
  void advance(double seconds) {
    now += seconds;
    while (now >= kSecondsPerDay) now -= kSecondsPerDay;
  }
};

}  // namespace tovan
