/*
 * Draws numbers by stepping four 64-bit words of state in nextBits. seed replaces the words, while
 * mix folds new bits into them, and reseedFromTimer picks what to mix by seeded_.
 */
#include "platform/random.h"

#include <cstring>

namespace tovan {
namespace {

// Advances `x` itself, so repeated calls yield different words and the four that seed takes are
// never all zero.
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random() {
  seed(0x70A4Aull);
  // Must follow seed(), which sets the flag; otherwise timer readings would be ignored from the
  // start.
  seeded_ = false;
}

void Random::seed(uint64_t value) {
  uint64_t x = value;
  for (auto& s : s_) s = splitmix(x);
  reseeds_ = 0;
  seeded_ = true;
}

void Random::mix(uint64_t value) {
  uint64_t x = value ^ nextBits();
  for (auto& s : s_) s ^= splitmix(x);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // xoshiro must not reach the zero state
}

void Random::reseedFromTimer(double timerReading) {
  ++reseeds_;
  if (seeded_) {
    mix(reseeds_);
    return;
  }
  uint64_t bits = 0;
  std::memcpy(&bits, &timerReading, sizeof bits);
  // The counter enters from bit 52 up, so two equal readings in a row still mix in different bits.
  mix(bits ^ (reseeds_ << 52));
}

Random::State Random::state() const {
  State state;
  for (size_t i = 0; i < state.words.size(); ++i) state.words[i] = s_[i];
  state.reseeds = reseeds_;
  state.seeded = seeded_;
  return state;
}

void Random::restore(const State& state) {
  for (size_t i = 0; i < state.words.size(); ++i) s_[i] = state.words[i];
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  reseeds_ = state.reseeds;
  seeded_ = state.seeded;
}

uint64_t Random::nextBits() {
  // xoshiro256**
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

float Random::next() {
  return static_cast<float>(nextBits() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace tovan
