#include "eruptions/lava.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"

namespace tovan {
namespace {

struct Lava : ::testing::Test {
  test::TestRig rig;
  SimState& st = rig.st();
  Form& f = rig.form();
  void SetUp() override {
    rig.start();
    st.curPhase = 1;
    st.ventX = 640;
    st.eruptKind = EruptionKind::BasalticLava;
    st.lavaStep = 2;
    st.layerColor[1] = 12;
  }
  // Runs a manual eruption of the chosen kind, halted at the first yield of burst `n`.
  void eruptHaltedInBurst(EruptionKind kind, int n) {
    st.eruptKind = kind;
    rig.pump.onYield = [this, n] {
      if (st.burstNo >= n) st.haltFlag = 1;
    };
    lavaEruption(rig.c());
    rig.pump.onYield = nullptr;
  }
};

TEST_F(Lava, OnFlatGroundTheFrontsRunOneColumnAStep) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    st.surface.fill(0);
    rig.c().rng.seed(seed);
    int idleSteps = 0;
    int lastWidth = 0;
    rig.pump.onYield = [&] {
      const int width = st.lavaRight - st.lavaLeft;
      if (width == lastWidth) ++idleSteps;
      lastWidth = width;
    };
    lavaBurst(rig.c());
    rig.pump.onYield = nullptr;
    EXPECT_EQ(idleSteps, 0) << seed;
    EXPECT_EQ(st.lavaRight - st.lavaLeft, static_cast<int>(st.tStep)) << seed;
    EXPECT_GE(st.tStep, 10) << seed;
    EXPECT_LE(st.tStep, 600) << seed;
    // Every covered column got one skin of lava, nothing spread beyond the fronts.
    for (int x = 1; x <= kColumns; ++x) {
      const bool covered = x >= st.lavaLeft && x <= st.lavaRight;
      ASSERT_FLOAT_EQ(st.surface[static_cast<size_t>(x)], covered ? 2.0f : 0.0f) << x;
    }
  }
}

// Unhalted, a manual eruption ends of itself once its thousandth burst is done.
TEST_F(Lava, AManualEruptionEndsAfterAThousandBursts) {
  for (const EruptionKind kind : {EruptionKind::BasalticLava, EruptionKind::SilicicDome}) {
    SCOPED_TRACE(kindCode(kind));
    st.surface.fill(0);
    st.layerTop.clear();
    rig.c().rng.seed(7);
    st.eruptKind = kind;
    lavaEruption(rig.c());
    EXPECT_EQ(st.burstMax, 1000);
    EXPECT_EQ(st.burstNo, 1000);
    EXPECT_EQ(st.haltFlag, 0);
  }
}

TEST_F(Lava, AVentInAHollowFillsBeforeItFlows) {
  st.surface.fill(5);  // a pit one column wide
  st.surface[640] = 0;
  bool sawFiftyIdle = false;
  for (int burst = 1; burst <= 3; ++burst) {
    rig.c().rng.seed(static_cast<uint64_t>(burst));
    lavaBurst(rig.c());
    EXPECT_EQ(st.lavaLeft, 640);
    EXPECT_EQ(st.lavaRight, 640);
    EXPECT_LE(st.tStep, 50);
    sawFiftyIdle |= st.tStep == 50;
    EXPECT_FLOAT_EQ(st.surface[640], 2.0f * burst);
  }
  EXPECT_TRUE(sawFiftyIdle);
  EXPECT_FLOAT_EQ(st.surface[639], 5);
  lavaBurst(rig.c());  // full now: the next burst flows out over the rim
  EXPECT_GT(st.lavaRight - st.lavaLeft, 0);
}

TEST_F(Lava, SummitPitAfterTheFifthBurst) {
  eruptHaltedInBurst(EruptionKind::BasalticLava, 5);
  EXPECT_EQ(st.burstNo, 5);
  const float* s = st.surface.data();
  bool flat = true;
  for (int x = 635; x <= 645; ++x) flat &= s[x] == s[640];
  EXPECT_FALSE(flat) << "no pit after five bursts";

  auto pitOf = [](int bursts, int expectedHalfWidth, float expectedDrop) {
    SimState st;
    st.ventX = 640;
    st.burstNo = static_cast<int16_t>(bursts);
    for (int x = 1; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = 100 - std::abs(x - 640);
    st.surface[640 + expectedHalfWidth] += 3;  // the higher end sets the level
    const float rim = st.surface[640 + expectedHalfWidth];
    cutSummitPit(st);
    for (int x = 640 - expectedHalfWidth; x <= 640 + expectedHalfWidth; ++x)
      EXPECT_FLOAT_EQ(st.surface[static_cast<size_t>(x)], rim - expectedDrop) << bursts << " " << x;
    EXPECT_FLOAT_EQ(st.surface[static_cast<size_t>(640 - expectedHalfWidth - 1)],
                    100 - expectedHalfWidth - 1);
  };
  pitOf(6, 6, 1.5f);
  pitOf(20, 16, 4.0f);

  // Halted in its sixth burst, a whole eruption leaves the 13-column pit.
  test::TestRig again;
  again.start();
  again.st().curPhase = 1;
  again.st().ventX = 640;
  again.st().eruptKind = EruptionKind::BasalticLava;
  again.pump.onYield = [&] {
    if (again.st().burstNo >= 6) again.st().haltFlag = 1;
  };
  lavaEruption(again.c());
  const auto& t = again.st().surface;
  for (int x = 634; x <= 646; ++x) EXPECT_FLOAT_EQ(t[static_cast<size_t>(x)], t[640]) << x;
  EXPECT_FLOAT_EQ(again.st().layerTop(640, 1), t[640]);  // the layer was stored
}

TEST_F(Lava, DomeCraterIsAVeeCutThroughTheOlderLayers) {
  st.curPhase = 2;
  for (int x = 1; x <= kColumns; ++x) {
    st.surface[static_cast<size_t>(x)] = 10;
    st.layerTop(x, 1) = 10;
    st.layerTop(x, 2) = 10;
  }
  cutDomeCrater(st);
  const float depth[] = {5, 4, 3, 2, 1, 0};
  for (int d = 0; d <= 5; ++d) {
    EXPECT_FLOAT_EQ(st.surface[static_cast<size_t>(640 - d)], 10 - depth[d]) << d;
    EXPECT_FLOAT_EQ(st.surface[static_cast<size_t>(640 + d)], 10 - depth[d]) << d;
    EXPECT_FLOAT_EQ(st.layerTop(640 + d, 1), 10 - depth[d]) << d;
  }
  // Low ground: the passes stop at the datum.
  st.surface.fill(0);
  st.surface[640] = 2;
  cutDomeCrater(st);
  EXPECT_FLOAT_EQ(st.surface[640], 0);
  EXPECT_FLOAT_EQ(st.surface[641], 0);
}

TEST_F(Lava, ColoursAlternateUnlessStatic) {
  const int16_t expected[] = {12, 13, 12};
  for (int16_t colour : expected) {
    eruptHaltedInBurst(EruptionKind::BasalticLava, 1);
    EXPECT_EQ(st.layerColor[1], colour);
    st.haltFlag = 0;
  }
  EXPECT_EQ(st.lavaAlt, 1);
  eruptHaltedInBurst(EruptionKind::SilicicDome, 1);
  EXPECT_EQ(st.layerColor[1], 4);
  st.haltFlag = 0;
  eruptHaltedInBurst(EruptionKind::SilicicDome, 1);
  EXPECT_EQ(st.layerColor[1], 6);
  st.haltFlag = 0;

  f.mnuStatic.setChecked(true);
  const float before = st.surface[640];
  eruptHaltedInBurst(EruptionKind::BasalticLava, 1);
  EXPECT_EQ(st.layerColor[1], 6);
  EXPECT_EQ(st.lavaAlt, 1);
  EXPECT_EQ(st.domeAlt, 0);
  EXPECT_GT(st.surface[640], before);  // the flow still changes the ground
}

TEST_F(Lava, AdvancesWaitOneHundredthOfASecondAndAThirdOfThatAtFast) {
  st.surface.fill(0);
  rig.c().rng.seed(5);
  const double t0 = rig.clock.now;
  lavaBurst(rig.c());
  const double paced = elapsedSince(t0, rig.clock.now);
  const int advances = st.lavaRight - st.lavaLeft;
  EXPECT_GE(paced, 0.01 * advances);
  EXPECT_LT(paced, 0.01 * advances + 0.05);  // plus the spreading passes' waits

  f.mnuFast.setChecked(true);
  st.surface.fill(0);
  rig.c().rng.seed(5);
  const double t1 = rig.clock.now;
  lavaBurst(rig.c());
  EXPECT_EQ(st.lavaRight - st.lavaLeft, advances);
  EXPECT_NEAR(elapsedSince(t1, rig.clock.now), paced / 3, 1e-3);
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

TEST_F(Lava, ABurstLaysOneFlowThicknessOnEveryColumnItCovers) {
  const struct {
    const char* name;
    float (*ground)(int x);
  } grounds[] = {
      {"flat", [](int) { return 0.0f; }},
      {"slope down to the left", [](int x) { return 0.3f * static_cast<float>(x - 600); }},
      {"cone at the vent",
       [](int x) { return 40.0f - 0.5f * static_cast<float>(std::abs(x - 640)); }},
  };
  for (const auto& g : grounds) {
    for (EruptionKind kind : {EruptionKind::BasalticLava, EruptionKind::SilicicDome}) {
      SCOPED_TRACE(std::string(g.name) + " " + std::to_string(kindCode(kind)));
      st.eruptKind = kind;
      st.lavaStep = kind == EruptionKind::SilicicDome ? 4 : 2;
      for (int x = 0; x <= kColumns; ++x) st.surface[static_cast<size_t>(x)] = g.ground(x);
      const auto before = st.surface;
      rig.c().rng.seed(11);
      lavaBurst(rig.c());
      ASSERT_LT(st.lavaLeft, st.ventX);
      for (int x = 1; x <= kColumns; ++x) {
        const size_t i = static_cast<size_t>(x);
        const float added = x >= st.lavaLeft && x <= st.lavaRight ? st.lavaStep : 0.0f;
        ASSERT_NEAR(st.surface[i] - before[i], added, 1e-4) << "column " << x;
      }
    }
  }
}

TEST_F(Lava, TheSpikeCutStopsAtTheOlderGround) {
  // A thin skin of lava over an older peak stands above both neighbours.
  st.curPhase = 2;
  st.surface.fill(0);
  for (int x = 0; x <= kColumns; ++x) st.layerTop(x, 1) = 0;
  st.layerTop(640, 1) = 100;
  st.surface[640] = 102;
  st.lavaLeft = 639;
  st.lavaRight = 641;
  spreadLava(rig.c());
  EXPECT_EQ(st.surface[640], 100.0f);  // not 2 below its right-hand neighbour
}

// The spike pass starts one column inside the left front and takes the right front too: a spike
// on the left front stays, one just inside either front is cut below its right-hand neighbour.
TEST_F(Lava, TheSpikePassRunsFromInsideTheLeftFrontToTheRightFront) {
  struct Case {
    int column;
    float after;
  };
  for (const Case c : {Case{600, 3}, Case{601, -2}, Case{700, -2}, Case{701, 3}}) {
    st.surface.fill(0);
    for (int x = 0; x <= kColumns; ++x) st.layerTop(x, 0) = -50;
    st.surface[static_cast<size_t>(c.column)] = 3;  // above both neighbours by more than a skin
    st.lavaLeft = 600;
    st.lavaRight = 700;
    spreadLava(rig.c());
    EXPECT_EQ(st.lavaLeft, 600);
    EXPECT_EQ(st.lavaRight, 700);
    EXPECT_EQ(st.surface[static_cast<size_t>(c.column)], c.after) << "spike at " << c.column;
  }
}

}  // namespace
}  // namespace tovan
