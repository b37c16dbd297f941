// The timer: seconds since midnight, and the waits built on it.
#pragma once

namespace tovan {

constexpr double kSecondsPerDay = 86400.0;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, in [0, 86400).
  virtual double timer() = 0;
  // Gives the processor away for about `seconds`; processes no events.
  virtual void sleep(double seconds) = 0;
};

// Seconds from timer reading `mark` to `now`, counting a wrap past midnight as one day later.
double elapsedSince(double mark, double now);

// A busy wait of the simulation: returns once `seconds` have passed since `mark` (a timer reading),
// sleeping in short slices and processing no events.
void waitUntilElapsed(Clock& clock, double mark, double seconds);

}  // namespace tovan
