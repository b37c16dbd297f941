// The automatic vent: a random wander from the last vent, at most a table's step for the pair of
// kinds, kept between 1 km and 12.5 km, and put on the 0.1 km grid of the location box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fakes/fakes.h"
#include "framing/phase.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The largest step by last kind (rows, codes 0 to 6; none yet wanders as after lava) and next
// kind (columns, codes 1 to 6).
constexpr int kStep[7][6] = {
    {50, 50, 200, 400, 400, 50}, {20, 40, 20, 40, 200, 50},     {50, 50, 200, 400, 400, 50},
    {50, 50, 200, 400, 400, 50}, {100, 400, 400, 400, 100, 50}, {100, 400, 400, 400, 100, 50},
    {20, 400, 400, 20, 20, 10},
};

struct AutoVent : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    f.mnuAuto.setChecked(true);
  }
  int place(int last, int next, int from) {
    st.lastKind = static_cast<EruptionKind>(last);
    st.eruptKind = static_cast<EruptionKind>(next);
    st.ventX = static_cast<int16_t>(from);
    placeVent(rig.c());
    return st.ventX;
  }
};

TEST_F(AutoVent, StepsReachTheirKindsLimitAndNoFurther) {
  for (int last = 0; last <= 6; ++last) {
    for (int next = 1; next <= 6; ++next) {
      const int limit = kStep[last][next - 1];
      int longest = 0;
      for (int i = 0; i < 400; ++i)
        longest = std::max(longest, std::abs(place(last, next, 338) - 338));
      // Column 338 lies 288 columns inside the window's left end and 287 inside its right: a
      // longer step leaves the window and is drawn again inside it. The box's 0.1 km grid moves
      // the vent by up to 2.5 columns more.
      const int reachable = std::min(limit, 288);
      EXPECT_LE(longest, reachable + 3) << last << " to " << next;
      EXPECT_GE(longest, reachable * 9 / 10 - 3) << last << " to " << next;
    }
  }
}

TEST_F(AutoVent, StaysBetweenOneAndTwelveAndAHalfKilometres) {
  for (int from : {0, 50, 51, 100, 600, 625, 626, 1280, -200, 5000}) {
    for (int next = 1; next <= 6; ++next) {
      for (int i = 0; i < 50; ++i) {
        const int x = place(3, next, from);
        ASSERT_GE(x, 50) << from;
        ASSERT_LE(x, 625) << from;
        ASSERT_EQ(f.txtLoc.text(), formatFixed(x / 50.0f, 1)) << "the box shows the vent";
      }
    }
  }
}

// Each placement follows from the generator's next draws: the direction, the tenfold cut, the
// share of the table's step, and a fresh draw where the step left the window. The box shows
// the vent on its 0.1 km grid, so a step one column longer shows in about one case in ten.
TEST_F(AutoVent, EachPlacementIsTheTablesStepScaledByTheDraws) {
  rig.c().rng.seed(31);
  for (int last = 0; last <= 6; ++last) {
    for (int next = 1; next <= 6; ++next) {
      for (int i = 0; i < 60; ++i) {
        const int from = 50 + (i * 97) % 576;
        Random draws = rig.c().rng;  // the draws the placement is about to make
        float s = static_cast<float>(kStep[last][next - 1]);
        const float d = draws.next() < 0.5f ? -1.0f : 1.0f;
        if (draws.next() < 0.5f) s *= 0.1f;
        int x = toInt16(static_cast<float>(from) + d * draws.next() * s);
        if (x < 50) x = toInt16(50 + draws.next() * s);
        if (x > 625) x = toInt16(625 - draws.next() * s);
        f.txtLoc.setText("");
        place(last, next, from);
        ASSERT_EQ(f.txtLoc.text(), formatFixed(x / 50.0f, 1))
            << last << " to " << next << " from " << from;
      }
    }
  }
}

// A draw of exactly one half is in the upper half: it turns the vent right, and as the second
// draw it leaves the step whole. The seeds are ones whose draws hit one half exactly.
TEST_F(AutoVent, ADrawOfExactlyOneHalfStepsRightAndKeepsTheWholeStep) {
  struct Case {
    uint64_t seed;
    int half;  // which of the first two draws is one half
    const char* box;
  };
  for (const Case c : {Case{1144774, 0, "8.6"}, Case{16655648, 1, "7.6"}}) {
    rig.c().rng.seed(c.seed);
    Random draws = rig.c().rng;
    float r[3];
    for (float& v : r) v = draws.next();
    ASSERT_EQ(r[c.half], 0.5f) << c.seed;
    ASSERT_GE(r[1 - c.half], 0.5f) << c.seed;
    // From column 100 after no eruption to a Plinian one: 100 + r3 times the whole step of 400.
    place(0, 5, 100);
    EXPECT_EQ(f.txtLoc.text(), c.box) << c.seed;
  }
}

// Near either edge of its window the vent is drawn again; the whole table of placements from a
// fixed seed is kept, so that any change to the rule shows.
TEST_F(AutoVent, SeededPlacementsNearBothEdgesMatchTheGoldenTable) {
  rig.c().rng.seed(2718);
  std::ostringstream table;
  for (int from : {50, 60, 95, 580, 615, 625}) {
    for (int last = 0; last <= 6; ++last) {
      for (int next = 1; next <= 6; ++next) {
        f.txtLoc.setText("12.8");
        table << last << ' ' << next << ' ' << from << ' ' << place(last, next, from) << ' '
              << f.txtLoc.text() << '\n';
      }
    }
  }
  const std::string name = "/tests/golden/auto-vents.txt";
  if (const char* write = std::getenv("TOVAN_WRITE_GOLDEN")) {
    std::ofstream(std::string(write) + "/auto-vents.txt", std::ios::binary) << table.str();
    GTEST_SKIP() << "written";
  }
  std::ifstream golden(std::string(std::getenv("TOVAN_SOURCE_DIR")) + name, std::ios::binary);
  ASSERT_TRUE(golden) << name;
  std::ostringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(table.str(), expected.str());
}

}  // namespace
}  // namespace tovan
