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

}  // namespace tovan
