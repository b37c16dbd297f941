// The program's one random-number generator.
#pragma once

#include <cstdint>

namespace tovan {

class Random {
 public:
  Random();

  // A fresh uniform draw in [0, 1), with 24 random bits so that it is exact as a single.
  float next();

  // Reseeds from a timer reading. The reading is mixed into the state rather than replacing it,
  // so a clock that has not moved never makes a sequence repeat. In a seeded run the reading is
  // ignored and a counter is mixed instead, so the run is reproducible to the bit.
  void reseedFromTimer(double timerReading);

  // Fixes the generator for a reproducible run.
  void seed(uint64_t value);

  bool seeded() const { return seeded_; }

 private:
  void mix(uint64_t value);
  uint64_t nextBits();

  uint64_t s_[4];
  uint64_t reseeds_ = 0;
  bool seeded_ = false;
};

}  // namespace tovan
