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

// The short waits of an animation, kept on one schedule: each wait ends when the waits so far
// add up, counted from the schedule's start. A sleep the system lets run long, or a slow repaint
// between two steps, is made up by the next waits, so that an animation lasts the sum of its
// waits and a third of each wait is a third of the time, whatever the grain of the system's
// sleep. A schedule left behind by more than a fraction of a second (a pause between two
// animations) starts again, so that no run of steps goes by unpaced. Processes no events.
class PaceSchedule {
 public:
  void wait(Clock& clock, double seconds);

 private:
  double start_ = 0;  // timer reading
  double owed_ = -1;  // seconds of waits since start_; below 0 before the first wait
};

}  // namespace tovan
