#include "eruptions/strombolian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "eruptions/particles.h"
#include "fakes/fakes.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

struct Strombolian : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 1;  // the driver opened the layer
    st.ventX = 640;
    st.eruptKind = EruptionKind::Strombolian;
    st.strength = 1;
    st.nPart = 50;
  }
  // A manual eruption halted, as Halt would, at the first yield of burst `n`.
  void eruptHaltedInBurst(int n) {
    rig.pump.onYield = [this, n] {
      if (st.burstNo >= n) st.haltFlag = 1;
    };
    strombolianEruption(rig.c());
    rig.pump.onYield = nullptr;
    st.haltFlag = 0;
  }
  float deposit(int from, int to) const {
    float sum = 0;
    for (int x = from; x <= to; ++x) sum += st.surface[static_cast<size_t>(x)];
    return sum;
  }
};

// Unhalted, a manual eruption ends of itself once its thousandth burst is done.
TEST_F(Strombolian, AManualEruptionEndsAfterAThousandBursts) {
  st.nPart = 1;
  st.strength = 0.1f;
  rig.c().rng.seed(7);
  strombolianEruption(rig.c());
  EXPECT_EQ(st.burstMax, 1000);
  EXPECT_EQ(st.burstNo, 1000);
  EXPECT_EQ(st.haltFlag, 0);
}

TEST_F(Strombolian, EveryClotThatLandsRaisesTheGroundWhereItLands) {
  f.Tectonic.setVisible(true);  // no crater: only the landings and the slopes, which keep all
  rig.c().rng.seed(4);
  rig.plot.calls.clear();
  eruptHaltedInBurst(1);
  EXPECT_EQ(st.burstNo, 1);
  int landed = 0;
  for (int i = 1; i <= 50; ++i) landed += st.pLanded[static_cast<size_t>(i)];
  EXPECT_EQ(landed, 50);  // the burst in flight ran to its end despite the Halt
  int brown = 0;
  for (const auto& p : rig.plot.only("point")) brown += p.value == colour::kBrown;
  EXPECT_EQ(brown, 50);  // none went as far as the section's edges
  EXPECT_FLOAT_EQ(deposit(1, kColumns), 50);
  EXPECT_FLOAT_EQ(st.layerTop(640, 1), st.surface[640]);  // stored
}

TEST_F(Strombolian, ClotsCoolFromYellowThroughRedToGreyAndLaterBurstsEraseTrails) {
  rig.c().rng.seed(8);
  std::vector<std::set<int>> colours(3);
  rig.plot.calls.clear();
  rig.pump.onYield = [&] {
    for (const auto& p : rig.plot.only("point"))
      colours[static_cast<size_t>(st.burstNo)].insert(p.value);
    rig.plot.calls.clear();
    if (st.burstNo >= 2) st.haltFlag = 1;
  };
  strombolianEruption(rig.c());
  rig.pump.onYield = nullptr;
  const std::set<int> first = {colour::kYellow, colour::kLightRed,  colour::kRed,
                               colour::kGrey,   colour::kLightGrey, colour::kBrown};
  EXPECT_EQ(colours[1], first);
  std::set<int> second = first;
  second.insert(colour::kBlack);
  EXPECT_EQ(colours[2], second);
}

// A burst whose longest flight lasts exactly 10 s, seen at Normal speed at every whole second:
// a clot keeps its colour up to and including the second its share of the flight is reached.
TEST_F(Strombolian, ClotsChangeColourOnlyOncePastEachShareOfTheLongestFlight) {
  ASSERT_FLOAT_EQ(st.speedFactor, 1);
  rig.c().rng.seed(21);
  launchParticles(rig.c());
  const float fastest = *std::max_element(st.pVy.begin() + 1, st.pVy.begin() + 51);
  float g = fastest / 5.0f;
  while (2.0f * fastest / g > 10.0f) g = std::nextafter(g, 1e9f);
  while (2.0f * fastest / g < 10.0f) g = std::nextafter(g, 0.0f);
  ASSERT_EQ(2.0f * fastest / g, 10.0f);
  st.gravity = g;

  rig.c().rng.seed(21);                 // the same launches again
  std::map<float, std::set<int>> seen;  // the colours of clots in flight, by time
  size_t looked = 0;
  bool flying = true;
  rig.plot.calls.clear();
  rig.pump.onYield = [&] {
    st.haltFlag = 1;  // one burst
    for (; flying && looked < rig.plot.calls.size(); ++looked) {
      const auto& call = rig.plot.calls[looked];
      flying = call.op != "persistent";  // the section's redraw
      if (call.op == "point" && call.value != colour::kBrown) seen[st.tStep].insert(call.value);
    }
  };
  strombolianEruption(rig.c());
  rig.pump.onYield = nullptr;
  ASSERT_FLOAT_EQ(st.maxFlight, 10);
  for (const auto& [t, colours] : seen) {
    const int cooling = t <= 1   ? colour::kYellow
                        : t <= 4 ? colour::kLightRed
                        : t <= 8 ? colour::kRed
                                 : colour::kGrey;
    EXPECT_TRUE(colours.count(cooling)) << "at " << t << " s";
    for (const int c : colours)
      EXPECT_TRUE(c == cooling || c == colour::kLightGrey) << c << " at " << t << " s";
  }
  for (const float t : {1.0f, 4.0f, 8.0f, 9.0f}) EXPECT_TRUE(seen.count(t)) << t;
}

TEST_F(Strombolian, WindBuildsTheConeDownwind) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    st.surface.fill(0);
    st.layerTop.clear();
    rig.c().rng.seed(seed);
    st.windSpeed = 20;  // 1 column a second to the right
    eruptHaltedInBurst(5);
    const float upwind = deposit(1, 639), downwind = deposit(641, kColumns);
    EXPECT_GT(downwind, 2 * upwind);
    EXPECT_GT(upwind + downwind, 150);
  }
}

TEST_F(Strombolian, SimulatedTimeStepIsTheSpeedFactorOneFrameEach) {
  // The same burst at each speed: Slow takes about three times the frames of Normal, Fast a third.
  int frames[3] = {};
  Control* speeds[3] = {&f.mnuSlow, &f.mnuInter, &f.mnuFast};
  for (int s = 0; s < 3; ++s) {
    speeds[s]->click();
    st.surface.fill(0);
    rig.c().rng.seed(12);
    rig.pump.frames = 0;
    eruptHaltedInBurst(1);
    frames[s] = rig.pump.frames;
  }
  const float flight = st.maxFlight;  // the same launches every time
  EXPECT_NEAR(frames[1], flight, 2);
  EXPECT_NEAR(frames[0], flight / 0.33f, 4);
  EXPECT_NEAR(frames[2], flight / 3, 2);
}

// The automatic cycle's Strombolian draws its own wind, strength, particles and bursts and shows
// them in the panel; a static one doubles the strength first.
TEST_F(Strombolian, AutomaticParametersAreDrawnWithinTheirRangesAndShown) {
  f.mnuAuto.setChecked(true);
  for (const bool still : {false, true}) {
    f.mnuStatic.setChecked(still);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << still << " " << seed);
      rig.c().rng.seed(seed);
      f.chkCaldDiat.setChecked(true);
      eruptHaltedInBurst(1);
      const float least = still ? 0.8f : 0.4f;
      EXPECT_GE(st.strength, least);
      EXPECT_LT(st.strength, least * (1 + 1 / 0.6f));
      EXPECT_LT(std::abs(st.windDrift), 1);  // the drawn wind, up to 20 m/s either way
      EXPECT_EQ(st.nPart, toInt16(std::clamp(50 * st.strength, 20.0f, 50.0f)));
      const float perParticle = 50.0f * st.strength / static_cast<float>(st.nPart);
      EXPECT_GE(st.burstMax, toInt16(10 * perParticle));
      EXPECT_LE(st.burstMax, toInt16(30 * perParticle));
      EXPECT_EQ(f.txtStr.text(), formatFixed(st.strength, 2));
      EXPECT_EQ(f.txtWind.text(), formatFixed(st.windDrift * 20, 0));
      EXPECT_EQ(f.txtPart.text(), formatFixed(st.nPart, 0));
      EXPECT_FALSE(f.chkCaldDiat.checked());
      EXPECT_EQ(st.caldStage, 0);
    }
  }
}

TEST_F(Strombolian, StaticEruptionLeavesTheGroundAsItWas) {
  for (int x = 1; x <= kColumns; ++x) {
    const float cone = std::max(0.0f, 30.0f - std::abs(x - 640) / 3.0f);
    st.layerTop(x, 1) = cone;
    st.surface[static_cast<size_t>(x)] = cone;
  }
  st.layerColor[1] = colour::kLightGreen;
  f.mnuStatic.setChecked(true);
  const auto ground = st.surface;
  const SimState before = st;
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  eruptHaltedInBurst(3);
  f.observer = nullptr;
  EXPECT_EQ(st.burstNo, 3);
  EXPECT_EQ(st.surface, ground);
  for (int k = 0; k <= 1; ++k) EXPECT_EQ(st.layerTop.layer(k), before.layerTop.layer(k));
  EXPECT_EQ(st.layerColor[1], colour::kLightGreen);
  EXPECT_EQ(st.stromAlt, before.stromAlt);
  // No pause between bursts: the static status, then the final redraw's.
  EXPECT_EQ(texts, (std::vector<std::string>{"Static Phase: 1", "Dormant    "}));
  EXPECT_FALSE(rig.plot.only("point").empty());  // the clots still fly
}

TEST_F(Strombolian, ConesAlternateGreensAndADiatremeIsMagenta) {
  for (int16_t expected : {colour::kGreen, colour::kLightGreen, colour::kGreen}) {
    eruptHaltedInBurst(1);
    EXPECT_EQ(st.layerColor[1], expected);
  }
  f.chkCaldDiat.setChecked(true);
  eruptHaltedInBurst(1);
  EXPECT_EQ(st.layerColor[1], colour::kMagenta);
  EXPECT_EQ(st.stromAlt, 1);

  // A diatreme in the hundredth layer: no layer can open for the cone, so the eruption goes on
  // static and the diatreme keeps its colour.
  st.curPhase = kMaxLayers;
  st.surface.fill(0);
  eruptHaltedInBurst(2);
  EXPECT_EQ(st.curPhase, kMaxLayers);
  EXPECT_TRUE(f.mnuStatic.checked());
  EXPECT_EQ(st.layerColor[kMaxLayers], colour::kMagenta);
  EXPECT_EQ(st.stromAlt, 1);
}

TEST_F(Strombolian, DiatremeOnTheDatumRefillsAtOnceAndTheConeOpensItsOwnLayer) {
  f.chkCaldDiat.setChecked(true);
  eruptHaltedInBurst(1);
  EXPECT_EQ(st.caldStage, 2);  // the vent stood on the datum: refilling after the first cut
  EXPECT_FLOAT_EQ(deposit(1, kColumns), 0);  // digging: no landing raised the ground
  EXPECT_EQ(st.curPhase, 1);

  // The next burst start finds the vent above the refill level -1: a new layer for the cone.
  st.curPhase = 1;
  st.surface.fill(0);
  st.stromAlt = 0;
  eruptHaltedInBurst(2);
  EXPECT_EQ(st.curPhase, 2);
  EXPECT_EQ(st.caldStage, 0);
  EXPECT_EQ(st.layerColor[1], colour::kMagenta);
  EXPECT_EQ(st.layerColor[2], colour::kGreen);
  EXPECT_EQ(st.ventCol[2], 640);
  EXPECT_GT(deposit(1, kColumns), 0);

  // On older ground 1 unit high the refill level is the datum, where digging ends: the vent
  // stands exactly at the level, and that is refilled.
  st.curPhase = 2;
  for (int x = 1; x <= kColumns; ++x) {
    st.layerTop(x, 1) = 1;
    st.surface[static_cast<size_t>(x)] = 1;
  }
  eruptHaltedInBurst(2);
  EXPECT_EQ(st.curPhase, 3);
}

struct Diatreme : test::StartedProgram {};

TEST_F(Diatreme, DigsToTheDatumThroughTheOlderLayersRefillsAndThenAConeGrows) {
  // An older layer 1, a mound 6 high round the vent at 10 km.
  st.curPhase = 1;
  st.layerColor[1] = colour::kLightRed;
  for (int x = 1; x <= kColumns; ++x) {
    const float mound = std::max(0.0f, 6.0f - std::abs(x - 500) / 10.0f);
    st.layerTop(x, 1) = mound;
    st.surface[static_cast<size_t>(x)] = mound;
  }
  choose(f.mnuStrom);
  f.txtLoc.setText("10");
  f.txtStr.setText("0.3");
  ASSERT_TRUE(f.chkCaldDiat.enabled());
  f.chkCaldDiat.click();
  f.Command1.click();
  ASSERT_EQ(f.messageLine.text(), "Diatreme Eruption");

  std::vector<int> stages;
  float lowestVent = 100, totalWhileDigging = 1e9f, refilledTo = -1;
  bool groundRoseWhileDigging = false, halted = false;
  rig.pump.onYield = [&] {
    if (st.burstNo < 1) return;  // the dike
    if (stages.empty() || stages.back() != st.caldStage) stages.push_back(st.caldStage);
    const float total = std::accumulate(st.surface.begin() + 1, st.surface.end(), 0.0f);
    if (st.caldStage == 1) {
      groundRoseWhileDigging |= total > totalWhileDigging;
      totalWhileDigging = total;
    }
    lowestVent = std::min(lowestVent, st.surface[500]);
    if (st.curPhase == 3 && refilledTo < 0) refilledTo = st.layerTop(500, 2);
    if (st.curPhase == 3 && !halted) {
      halted = true;
      f.cmdHalt.click();
    }
    if (st.burstNo >= 200 && !halted) {
      ADD_FAILURE() << "the diatreme never refilled";
      halted = true;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;

  EXPECT_EQ(stages, (std::vector<int>{1, 2, 0}));
  EXPECT_FALSE(groundRoseWhileDigging);
  EXPECT_FLOAT_EQ(lowestVent, 0);
  EXPECT_FLOAT_EQ(st.layerTop(500, 1), 0);  // the pipe cuts through the older layer
  EXPECT_GE(refilledTo, 5);                 // refilled to the old ground less one unit
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(st.layerColor[2], colour::kMagenta);
  EXPECT_EQ(st.layerColor[3], colour::kGreen);
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Strombolian Eruption");
}

}  // namespace
}  // namespace tovan
