#include "platform/clock.h"

#include <algorithm>

namespace tovan {

double elapsedSince(double mark, double now) {
  const double d = now - mark;
  return d < 0.0 ? d + kSecondsPerDay : d;
}

void waitUntilElapsed(Clock& clock, double mark, double seconds) {
  for (;;) {
    const double left = seconds - elapsedSince(mark, clock.timer());
    if (left <= 0.0) return;
    // Never a slice too small to move a clock that reads tens of thousands of seconds.
    clock.sleep(std::clamp(left, 1e-6, 0.005));
  }
}

void PaceSchedule::wait(Clock& clock, double seconds) {
  // More than kCatchUp behind, and the schedule starts again from now. Every wait ends on or
  // after its time, so a reading before it means the schedule lay idle for a day or more; and
  // after an hour of waits it starts again too, long before a day could pass within it.
  constexpr double kCatchUp = 0.1;
  constexpr double kLongest = 3600.0;
  const double now = clock.timer();
  const double behind = elapsedSince(start_, now) - owed_;
  if (owed_ < 0 || owed_ > kLongest || behind > kCatchUp || behind < 0) {
    start_ = now;
    owed_ = 0;
  }
  owed_ += seconds;
  waitUntilElapsed(clock, start_, owed_);
}

}  // namespace tovan
