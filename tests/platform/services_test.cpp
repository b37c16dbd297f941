#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "platform/switches.h"
#include "platform/virtual_clock.h"

namespace tovan {
namespace {

TEST(Switches, OnlyPositionsTwoToFiveCount) {
  struct Case {
    const char* args;
    char letter;
    bool on;
  } cases[] = {{"/s", 's', true},     {"/S", 's', false},   {"s", 's', false},
               {"-f -s", 's', true},  {"-f -s", 'f', true}, {"-abcds", 's', false},
               {"", 's', false},      {"/la", 'a', true},   {"/la", 'l', true},
               {"-x", 'f', false},    {"-ffff", 'f', true}, {"-xxxf", 'f', true},
               {"-xxxxf", 'f', false}};
  for (const Case& c : cases)
    EXPECT_EQ(switchOn(c.args, c.letter), c.on) << "'" << c.args << "' " << c.letter;
}

TEST(Clock, ElapsedAndWaitsSurviveMidnight) {
  EXPECT_DOUBLE_EQ(elapsedSince(86399.5, 0.5), 1.0);
  EXPECT_DOUBLE_EQ(elapsedSince(100.0, 103.0), 3.0);
  VirtualClock clock(86398.0);
  const double mark = clock.timer();
  waitUntilElapsed(clock, mark, 3.0);
  EXPECT_GE(elapsedSince(mark, clock.timer()), 3.0);
  EXPECT_LT(elapsedSince(mark, clock.timer()), 3.01);
  EXPECT_LT(clock.timer(), 2.0);  // it did wrap
}

// A clock whose every sleep runs 20 ms long, as a busy or power-saving system lets it.
class LateClock : public VirtualClock {
 public:
  using VirtualClock::VirtualClock;
  int sleeps = 0;
  void sleep(double seconds) override {
    ++sleeps;
    advance(seconds + 0.02);
  }
};

TEST(Clock, PacedWaitsMakeUpForLongSleepsAndStartAgainAfterAPause) {
  struct Case {
    double wait;
    int count;
  } cases[] = {{0.01, 300}, {0.01 / 3, 300}, {0.05, 40}};
  for (const Case& c : cases) {
    LateClock clock(86399.0);  // across midnight too
    PaceSchedule schedule;
    const double mark = clock.timer();
    for (int i = 0; i < c.count; ++i) schedule.wait(clock, c.wait);
    // The waits add up to their sum, give or take one late sleep, not a late sleep each.
    const double took = elapsedSince(mark, clock.timer());
    EXPECT_GE(took, c.count * c.wait) << c.wait;
    EXPECT_LT(took, c.count * c.wait + 0.021) << c.wait;
    EXPECT_LE(clock.sleeps, c.count * c.wait / 0.02 + 1) << c.wait;

    // Nor does a schedule left idle for a day, whose timer readings then look early, make the
    // next wait long.
    clock.advance(kSecondsPerDay - 1.0);
    const double later = clock.timer();
    schedule.wait(clock, c.wait);
    EXPECT_LT(elapsedSince(later, clock.timer()), c.wait + 0.03) << c.wait;

    // After a pause between animations, the next wait is a whole wait again.
    clock.advance(1.0);
    const double before = clock.timer();
    schedule.wait(clock, c.wait);
    EXPECT_GE(elapsedSince(before, clock.timer()), c.wait) << c.wait;
  }
}

TEST(Random, DrawsLieInTheUnitInterval) {
  Random rng;
  rng.seed(7);
  for (int i = 0; i < 100000; ++i) {
    const float r = rng.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(Random, SeededRunsRepeatAndReseedsDoNot) {
  Random a, b;
  a.seed(42);
  b.seed(42);
  a.reseedFromTimer(100.0);
  b.reseedFromTimer(999.0);  // a seeded run ignores the clock
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());

  // Reseeding from a clock that has not moved still gives new draws.
  Random c;
  std::set<float> firsts;
  for (int i = 0; i < 20; ++i) {
    c.reseedFromTimer(5000.0);
    firsts.insert(c.next());
  }
  EXPECT_EQ(firsts.size(), 20u);
}

// A generator restored to a state draws what it drew from there, reseeds included, whatever it
// did in between; the reseed counter is part of the state.
TEST(Random, ARestoredStateDrawsAgainWhatItDrewFromThere) {
  for (const bool seeded : {true, false}) {
    SCOPED_TRACE(seeded ? "seeded" : "from the clock");
    Random rng;
    if (seeded) rng.seed(9);
    rng.reseedFromTimer(1.0);
    const Random::State state = rng.state();
    EXPECT_EQ(state.seeded, seeded);
    EXPECT_EQ(state.reseeds, 1u);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
      if (i % 10 == 0) rng.reseedFromTimer(2.0);
      draws.push_back(rng.next());
    }
    rng.seed(123);
    rng.reseedFromTimer(3.0);
    rng.restore(state);
    EXPECT_TRUE(rng.state() == state);
    for (int i = 0; i < 50; ++i) {
      if (i % 10 == 0) rng.reseedFromTimer(2.0);
      EXPECT_EQ(rng.next(), draws[static_cast<size_t>(i)]) << i;
    }
  }
}

TEST(ProgramFolder, BuildTreeThenInstalledFolder) {
  std::set<std::string> files;
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  EXPECT_EQ(chooseProgramFolder("/b/bin", exists), "/b/bin");
  files = {"/usr/bin/../share/tovan/opening.wav"};
  EXPECT_EQ(chooseProgramFolder("/usr/bin", exists), "/usr/bin/../share/tovan");
  files.insert("/usr/bin/opening.wav");
  EXPECT_EQ(chooseProgramFolder("/usr/bin", exists), "/usr/bin");
}

}  // namespace
}  // namespace tovan
