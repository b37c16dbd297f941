// The program's one random-number generator.
#pragma once

#include <array>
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

  // Everything the next draws depend on: a generator restored to a state draws what it drew
  // from there, reseeds included.
  struct State {
    std::array<uint64_t, 4> words{};
    uint64_t reseeds = 0;
    bool seeded = false;
    bool operator==(const State&) const = default;
  };
  State state() const;
  // Takes up a state from state(); one of all-zero words (which the generator never reaches)
  // becomes the state it steps out of.
  void restore(const State& state);

 private:
  void mix(uint64_t value);
  uint64_t nextBits();

  uint64_t s_[4];
  uint64_t reseeds_ = 0;
  bool seeded_ = false;
};

}  // namespace tovan
