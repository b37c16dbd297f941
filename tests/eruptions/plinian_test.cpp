#include "eruptions/plinian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "fakes/fakes.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovan {
namespace {

struct Plinian : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 1;  // the driver opened the layer
    st.ventX = 640;
    st.eruptKind = EruptionKind::Plinian;
    st.strength = 1;
    st.nPart = 50;
  }
  // A manual eruption halted, as Halt would, at the first yield of burst `n`.
  void eruptHaltedInBurst(int n) {
    rig.pump.onYield = [this, n] {
      if (st.burstNo >= n) st.haltFlag = 1;
    };
    plinianEruption(rig.c());
    rig.pump.onYield = nullptr;
    st.haltFlag = 0;
  }
  float s(int x) const { return st.surface[static_cast<size_t>(x)]; }
  float sum(int from, int to) const {
    float total = 0;
    for (int x = from; x <= to; ++x) total += s(x);
    return total;
  }
};

// Unhalted, a manual eruption ends of itself once its thousandth burst is done.
TEST_F(Plinian, AManualEruptionEndsAfterAThousandBursts) {
  st.nPart = 1;
  st.strength = 0.1f;
  rig.c().rng.seed(7);
  plinianEruption(rig.c());
  EXPECT_EQ(st.burstMax, 1000);
  EXPECT_EQ(st.burstNo, 1000);
  EXPECT_EQ(st.haltFlag, 0);
}

TEST_F(Plinian, FirstBurstBlanketsBurstsTwoToFiveAddWideningBandsThenBlanketsAgain) {
  // Strength 1 without wind reaches both edges of the section every burst. Without the crater
  // (tectonic panel showing) the thickness is the count of bands over each column: the whole
  // section on bursts 1 and 6, and 7, 20, 55 and 148 columns either side on bursts 2 to 5.
  f.Tectonic.setVisible(true);
  rig.c().rng.seed(21);
  eruptHaltedInBurst(6);
  ASSERT_EQ(st.burstNo, 6);
  for (int x = 1; x <= kColumns; ++x) {
    const int d = std::abs(x - 640);
    const int bands = 2 + (d <= 7) + (d <= 20) + (d <= 55) + (d <= 148);
    ASSERT_FLOAT_EQ(s(x), static_cast<float>(bands)) << x;
  }
  EXPECT_EQ(st.layerColor[1], colour::kLightCyan);
  EXPECT_FLOAT_EQ(st.layerTop(1280, 1), 2);  // stored after every burst
}

TEST_F(Plinian, FallDepositIsSymmetricWithoutWindThinsAwayFromTheVentAndLeansDownwind) {
  struct Case {
    float wind;
    float minRatio, maxRatio;  // downwind (right) over upwind, summed over seeds
  } cases[] = {{0, 0.9f, 1.1f}, {15, 1.5f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    float left = 0, right = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      st.surface.fill(0);
      st.layerTop.clear();
      st.strength = 0.5f;
      st.windSpeed = c.wind;
      rig.c().rng.seed(seed);
      eruptHaltedInBurst(8);
      left += sum(1, 639);
      right += sum(641, kColumns);
      if (c.wind != 0) continue;
      // Thins away from the vent, outside the vent crater and the slopes round it.
      for (int d = 30; d < 640; ++d) {
        ASSERT_LE(s(640 + d + 1), s(640 + d)) << seed << " right " << d;
        ASSERT_LE(s(640 - d - 1), s(640 - d)) << seed << " left " << d;
      }
      EXPECT_GT(s(640 + 30), s(640 + 200)) << seed;
    }
    EXPECT_GT(right / left, c.minRatio);
    EXPECT_LT(right / left, c.maxRatio);
  }
}

TEST_F(Plinian, AfterTheColumnPhaseTheWindDriftsTheCloudTwice) {
  // 1 column a second: a clot thrown upwind at the top speed of strength 0.5 (2 columns a second)
  // goes 1 column a second upwind in the column phase, and stands still above the vent after it.
  st.strength = 0.5f;
  st.windSpeed = 20;
  rig.c().rng.seed(5);
  eruptHaltedInBurst(1);
  EXPECT_FLOAT_EQ(sum(1, 630), 0);
  EXPECT_GT(s(1000), 0);
}

TEST_F(Plinian, TheColumnBillowsToBothSidesAlikeWideningAsItRises) {
  // Strength 0.5 without wind: a clot flies at most 2 columns a second for the 5 s of the column
  // phase, and its dot scatters up to 5 + 5 t columns either side of it.
  st.strength = 0.5f;
  rig.c().rng.seed(3);
  size_t seen = rig.plot.calls.size();
  int left = 0, right = 0, farLeft = 0, farRight = 0;
  rig.pump.onYield = [&] {
    st.haltFlag = 1;  // one burst
    for (; seen < rig.plot.calls.size(); ++seen) {
      const auto& dot = rig.plot.calls[seen];
      const float t = st.tStep;
      if (dot.op != "point" || t >= 5) continue;
      const float out = dot.x1 - 640;
      ASSERT_LE(std::abs(out), 2 * t + 0.5f + 5 + 5 * t) << t;
      if (out < 0) ++left;
      if (out > 0) ++right;
      if (out < -20) ++farLeft;
      if (out > 20) ++farRight;
    }
  };
  plinianEruption(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  ASSERT_GT(left + right, 1000);
  EXPECT_NEAR(static_cast<float>(right) / static_cast<float>(left), 1, 0.15f);
  EXPECT_GT(farLeft, 20);  // some 50 each way
  EXPECT_GT(farRight, 20);
}

// After the column phase each burst clears more of the fallout curtain of the ones before: the
// share of its falling dots drawn black grows with the burst number (a tenth a burst).
TEST_F(Plinian, LaterBurstsDrawMoreOfTheirFalloutBlack) {
  rig.c().rng.seed(11);
  std::array<int, 5> black{}, dots{};
  size_t seen = 0;
  rig.pump.onYield = [&] {
    for (; seen < rig.plot.calls.size(); ++seen) {
      const auto& call = rig.plot.calls[seen];
      if (call.op != "point" || st.burstNo < 1 || st.burstNo > 4) continue;
      ++dots[static_cast<size_t>(st.burstNo)];
      if (call.value == colour::kBlack) ++black[static_cast<size_t>(st.burstNo)];
    }
    if (st.burstNo >= 5) st.haltFlag = 1;
  };
  plinianEruption(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  auto share = [&](size_t burst) {
    return static_cast<double>(black[burst]) / std::max(dots[burst], 1);
  };
  ASSERT_GT(dots[2], 500);
  ASSERT_GT(dots[4], 500);
  EXPECT_GT(black[2], 0);
  EXPECT_GT(share(4), 1.5 * share(2))
      << black[2] << " of " << dots[2] << ", " << black[4] << " of " << dots[4];
}

TEST_F(Plinian, FallOutBeyondAllEarlierFalloutThickensItsFringe) {
  // Bursts with given fall areas, strength 1, vent 640. Each row: the burst's area, then the
  // columns that gain one unit.
  struct Burst {
    FallExtent area;
    std::vector<std::pair<int, int>> raised;
  } bursts[] = {
      {{600, 700}, {{600, 700}}},                          // 1: the whole area
      {{590, 720}, {{633, 647}, {590, 599}, {701, 720}}},  // 2: band of 7, and both fringes
      {{610, 690}, {{620, 660}}},                          // 3: band of 20, nothing beyond
      {{600, 730}, {{600, 695}, {721, 730}}},              // 4: band of 55 within the area; fringe
      {{605, 700}, {{605, 700}}},                          // 5: band of 148 within the area
      {{580, 690}, {{580, 690}, {580, 589}}},              // 6: the whole area and its fringe
  };
  st.surface.fill(0);
  FallExtent widest;
  std::array<float, kColumns + 1> expected{};
  for (size_t b = 0; b < std::size(bursts); ++b) {
    st.burstNo = static_cast<int16_t>(b + 1);
    layFallDeposit(st, bursts[b].area, widest);
    for (const auto& [from, to] : bursts[b].raised)
      for (int x = from; x <= to; ++x) expected[static_cast<size_t>(x)] += 1;
    for (int x = 1; x <= kColumns; ++x)
      ASSERT_FLOAT_EQ(s(x), expected[static_cast<size_t>(x)]) << "burst " << b + 1 << " " << x;
  }
  EXPECT_EQ(widest.left, 580);
  EXPECT_EQ(widest.right, 730);
}

TEST_F(Plinian, TimeRunsElevenTimesFasterAfterTheColumnPhaseOneFrameAStep) {
  // Steps of 0.1 s through the 10 s column phase at strength 1, then of 1.1 s until the last
  // pumice is down; Slow takes three times the steps.
  int frames[2] = {};
  Control* speeds[2] = {&f.mnuInter, &f.mnuSlow};
  for (int i = 0; i < 2; ++i) {
    speeds[i]->click();
    st.surface.fill(0);
    rig.c().rng.seed(9);
    rig.pump.frames = 0;
    eruptHaltedInBurst(1);
    frames[i] = rig.pump.frames;
  }
  EXPECT_NEAR(frames[0], 100 + (st.maxFlight - 10) / 1.1f, 3);
  EXPECT_NEAR(frames[1], frames[0] / 0.33f, 6);
}

TEST_F(Plinian, FallOutPastTheEdgeStretchesTheDepositToIt) {
  st.ventX = 1150;
  st.windSpeed = 20;
  rig.c().rng.seed(2);
  eruptHaltedInBurst(1);
  EXPECT_FLOAT_EQ(s(1280), 1);
  EXPECT_FLOAT_EQ(s(1279), 1);
}

TEST_F(Plinian, StaticEruptionOnlySettlesAndCutsItsCrater) {
  // An existing layer: flat at 10, with a step of 3 at column 200 that is too steep to stand.
  for (int x = 1; x <= kColumns; ++x) {
    const float top = x <= 200 ? 13.0f : 10.0f;
    st.layerTop(x, 1) = top;
    st.surface[static_cast<size_t>(x)] = top;
  }
  st.layerColor[1] = colour::kLightBlue;
  f.mnuStatic.setChecked(true);
  const auto start = st.surface;
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  eruptHaltedInBurst(2);
  f.observer = nullptr;
  EXPECT_EQ(texts, (std::vector<std::string>{"Static Phase: 1", "Dormant    ", "Static Phase: 1",
                                             "Dormant    "}));
  EXPECT_EQ(st.layerColor[1], colour::kLightBlue);
  EXPECT_EQ(st.plinAlt, 0);
  EXPECT_FLOAT_EQ(s(200), 12);  // the step settled
  EXPECT_FLOAT_EQ(s(201), 11);
  EXPECT_FLOAT_EQ(sum(150, 250), 101 * 10 + 51 * 3);  // moved, not laid
  EXPECT_LT(s(640), 10);                              // the vent crater
  for (int x = 1; x <= kColumns; ++x) {
    if (std::abs(x - 640) > 20 && (x < 195 || x > 205)) {
      ASSERT_FLOAT_EQ(s(x), start[static_cast<size_t>(x)]) << x;  // no fall deposit
    }
    ASSERT_FLOAT_EQ(st.layerTop(x, 1), s(x)) << x;  // stored after each burst
  }

  // On an empty section there is no layer to settle or repaint; the eruption runs and leaves
  // the ground at the datum.
  rig.messages.answers.push_back(SaveAnswer::Discard);
  rig.c().form.mnuNew.click();
  f.mnuStatic.setChecked(true);
  st.eruptKind = EruptionKind::Plinian;
  st.strength = 1;
  ASSERT_EQ(st.curPhase, 0);
  eruptHaltedInBurst(2);
  EXPECT_EQ(st.burstNo, 2);
  for (int x = 0; x <= kColumns; ++x) {
    ASSERT_FLOAT_EQ(s(x), 0) << x;
    ASSERT_FLOAT_EQ(st.layerTop(x, 0), 0) << x;
  }
  EXPECT_EQ(f.activityPanel.text(), "Dormant    ");
}

TEST_F(Plinian, CalderaEruptionSubsidesUnderTheVentAndClipsTheOlderLayersAtTheEnd) {
  for (int x = 1; x <= kColumns; ++x) {
    st.layerTop(x, 1) = 10;
    st.surface[static_cast<size_t>(x)] = 10;
  }
  choose(f.mnuPlin);
  f.txtLoc.setText("12.8");
  f.txtStr.setText("1");
  f.chkCaldDiat.click();
  f.Command1.click();
  ASSERT_EQ(f.messageLine.text(), "Caldera Plinian Eruption (Valles Type)");
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  const long long first = rig.c().burstsBegun;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun - first >= 3 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  f.observer = nullptr;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Phase: 2   (Collapsing)   "), texts.end());
  EXPECT_EQ(st.burstNo, 3);
  // Three bursts of subsidence and wall cuts: the floor lies below the old ground.
  EXPECT_LT(st.layerTop(640, 2), 10);
  EXPECT_LE(st.caldLeft, 540);
  EXPECT_GE(st.caldRight, 740);
  for (int x = 1; x <= kColumns; ++x)
    ASSERT_LE(st.layerTop(x, 1), st.layerTop(x, 2)) << x;  // no older layer above the floor
  EXPECT_LT(st.layerTop(640, 1), 10);
}

TEST_F(Plinian, AutomaticEruptionDrawsItsParametersAndChoosesItsCaldera) {
  // The first draws of an eruption of the automatic cycle: side and speed of the wind, strength,
  // bursts. A seed is picked for the case each row needs.
  auto seedFor = [](auto wanted) {
    for (uint64_t seed = 1;; ++seed) {
      Random probe;
      probe.seed(seed);
      probe.next();
      probe.next();
      const float strength = probe.next() / 1.43f + 0.3f;
      const float bursts = 3.0f + probe.next() * 10.0f * strength;
      if (wanted(strength, bursts)) return seed;
    }
  };
  struct Case {
    const char* what;
    bool caldera;
    bool cone;
    const char* message;
    const char* style;
  } cases[] = {
      {"weak", false, false, "Subplinian Eruption", nullptr},
      {"caldera on flat ground", true, false, "Caldera Plinian Eruption  (Valles Type)",
       "Valles Type"},
      {"caldera on a cone", true, true, "Caldera Plinian Eruption  (Mazama Type)", "Mazama Type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    st.curPhase = 8;
    for (int x = 1; x <= kColumns; ++x) {
      const float ground = c.cone ? std::max(0.0f, 30.0f - std::abs(x - 640) / 2.0f) : 0.0f;
      for (int k = 1; k <= 8; ++k) st.layerTop(x, k) = ground;
      st.surface[static_cast<size_t>(x)] = ground;
    }
    f.mnuAuto.setChecked(true);
    f.messageLine.setText("Auto Eruption");
    rig.c().rng.seed(c.caldera ? seedFor([](float s, float b) { return s > 0.7f && b > 6.6f; })
                               : seedFor([](float s, float) { return s < 0.5f; }));
    plinianEruption(rig.c());
    EXPECT_EQ(f.messageLine.text(), c.message);
    EXPECT_EQ(f.chkCaldDiat.checked(), c.caldera);
    EXPECT_EQ(f.CaldStyle.visible(), c.caldera);
    if (c.style) {
      EXPECT_EQ(f.CaldStyle.text(), c.style);
    }
    EXPECT_EQ(f.txtStr.text(), formatFixed(st.strength, 2));
    EXPECT_GE(st.nPart, 20);
    EXPECT_LE(st.nPart, 50);
    EXPECT_EQ(st.burstNo, st.burstMax);  // ran all its bursts
    EXPECT_GE(st.burstMax, 3);
    EXPECT_LE(st.burstMax, 13);
    f.chkCaldDiat.setChecked(false);
  }
}

}  // namespace
}  // namespace tovan
