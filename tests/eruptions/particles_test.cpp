/*
 * Checks the launch, flight and after-burst code that works on the particle arrays and flags in
 * the shared SimState. Launching fills speeds, directions and the longest flight time; the flight
 * loop then steps tStep and calls back for each particle not yet marked in pLanded. The
 * after-burst step stores the layer, then either pauses with a repaint or plays the end sound. The
 * tests set the state directly and read results from the state, the form's panel text and the
 * fakes that record plot calls, sounds, frames and yields.
 */
#include "eruptions/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fakes/fakes.h"

namespace tovan {
namespace {

// The rig must stay the first member, because st and f are references bound to objects it hands
// out.
struct Particles : ::testing::Test {
  test::TestRig rig;
  SimState& st = rig.st();
  Form& f = rig.form();
  void SetUp() override {
    rig.start();
    st.curPhase = 1;
    st.ventX = 640;
    // Fixes the flight times: a vertical speed of 12 gives 2 x 12 / 0.49, about 49 s.
    st.gravity = 0.49f;
  }
};

TEST_F(Particles, LaunchSpeedsByKind) {
  // Bounds on the speeds for each kind. Halving the Strombolian strength halves the vertical
  // range, 4.8 to 12 becoming 2.4 to 6. The horizontal range also halves in width, from 2.4 to
  // 1.2, but its middle moves from 1.2 to 0.75 and so it no longer starts at 0.
  struct Case {
    EruptionKind kind;
    float strength, heim;
    float vxLo, vxHi, vyLo, vyHi;
  } cases[] = {
      {EruptionKind::Strombolian, 1, 0, 0, 2.4f, 4.8f, 12},
      {EruptionKind::Strombolian, 0.5f, 0, 0.15f, 1.35f, 2.4f, 6},
      {EruptionKind::Plinian, 1, 0, 0, 4, 50, 60},
      {EruptionKind::Plinian, 0.2f, 0, 0, 0.8f, 10, 12},
      {EruptionKind::PyroclasticFlow, 1, 0.3f, 7.28f, 14.56f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    st.eruptKind = c.kind;
    st.strength = c.strength;
    st.heimCoef = c.heim;
    st.nPart = 40;
    // No launch speed is negative, so a slot still at -1 afterwards was not written.
    st.pVx.fill(-1);
    st.pVy.fill(-1);
    launchParticles(rig.c());
    float longest = 0;
    float vxMin = 1e9f, vxMax = -1e9f, vyMin = 1e9f, vyMax = -1e9f;
    std::set<float> sides;
    for (int i = 1; i <= 40; ++i) {
      const auto p = static_cast<size_t>(i);
      EXPECT_GE(st.pVx[p], c.vxLo - 1e-5f);
      EXPECT_LT(st.pVx[p], c.vxHi + 1e-5f);
      EXPECT_GE(st.pVy[p], c.vyLo - 1e-5f);
      EXPECT_LE(st.pVy[p], c.vyHi + 1e-5f);
      EXPECT_GE(st.pDir[p], 0.0f);
      EXPECT_LT(st.pDir[p], 1.0f);
      sides.insert(st.pDir[p]);
      vxMin = std::min(vxMin, st.pVx[p]);
      vxMax = std::max(vxMax, st.pVx[p]);
      vyMin = std::min(vyMin, st.pVy[p]);
      vyMax = std::max(vyMax, st.pVy[p]);
      // Time to rise and fall back to launch height. It is 0 for the pyroclastic case, whose
      // vertical speed is 0.
      longest = std::max(longest, 2 * st.pVy[p] / st.gravity);
    }
    // The draws fill their ranges.
    EXPECT_LT(vxMin, c.vxLo + 0.2f * (c.vxHi - c.vxLo));
    EXPECT_GT(vxMax, c.vxHi - 0.2f * (c.vxHi - c.vxLo));
    // These two allow equality because the pyroclastic vertical range is the single value 0, where
    // a strict comparison could not hold.
    EXPECT_LE(vyMin, c.vyLo + 0.2f * (c.vyHi - c.vyLo));
    EXPECT_GE(vyMax, c.vyHi - 0.2f * (c.vyHi - c.vyLo));
    EXPECT_FLOAT_EQ(st.maxFlight, longest);
    EXPECT_EQ(sides.size(), 40u);  // reseeding with the clock standing still repeats nothing
    EXPECT_EQ(st.pVx[0], -1);      // index 0 is not used
    EXPECT_EQ(st.pVx[41], -1);     // nor are the particles beyond nPart
  }
  // A Strombolian clot at strength 1 flies between about 19.6 and 49 s.
  st.eruptKind = EruptionKind::Strombolian;
  st.strength = 1;
  launchParticles(rig.c());
  EXPECT_GT(st.maxFlight, 19.5f);
  EXPECT_LT(st.maxFlight, 49.0f);
}

TEST_F(Particles, CountsOutsideTheTableFlyWhatTheTableHolds) {
  st.eruptKind = EruptionKind::Strombolian;
  st.strength = 1;
  for (int16_t count : {int16_t{0}, int16_t{-5}, int16_t{80}, int16_t{32767}}) {
    SCOPED_TRACE(count);
    st.nPart = count;
    // An impossible value, so that the 0 expected for an empty launch must have been written by
    // the launch itself.
    st.maxFlight = -1;
    st.pLanded.fill(0);
    launchParticles(rig.c());
    int moved = 0, highest = 0;
    rig.pump.frames = 0;
    // With steps of 1 and landing from tStep 3, each particle is moved at 0, 1, 2 and 3, hence
    // four moves apiece below.
    flyParticles(rig.c(), 1, 500, nullptr, [&](int i) {
      ++moved;
      highest = std::max(highest, i);
      if (st.tStep >= 3) st.pLanded[static_cast<size_t>(i)] = 1;
    });
    if (count <= 0) {
      EXPECT_EQ(moved, 0);
      EXPECT_EQ(st.maxFlight, 0);
      EXPECT_EQ(rig.pump.frames, 1);  // 0 landed is at least 0: over after the first step
      EXPECT_EQ(st.tStep, 0);
    } else {
      EXPECT_EQ(highest, kMaxParticles);
      EXPECT_EQ(moved, 4 * kMaxParticles);
    }
  }
}

TEST_F(Particles, FlightStepsEndOnAFrameYieldAfterEveryParticleAndStopWhenAllLanded) {
  st.nPart = 5;
  st.pLanded.fill(0);
  int moves = 0;
  const int callsBefore = rig.pump.calls;
  rig.pump.frames = 0;
  // Particle i lands at step i - 1; a landed particle is not moved again.
  flyParticles(rig.c(), 2, 500, nullptr, [&](int i) {
    ++moves;
    if (st.tStep >= 2.0f * static_cast<float>(i - 1)) st.pLanded[static_cast<size_t>(i)] = 1;
  });
  // Landing times are 0, 2, 4, 6 and 8, so the five steps move 5, 4, 3, 2 and 1 particles.
  EXPECT_EQ(moves, 5 + 4 + 3 + 2 + 1);
  EXPECT_EQ(rig.pump.frames, 5);
  // Landed particles still yield: all 5 in each of the 5 steps, plus one call per frame.
  EXPECT_EQ(rig.pump.calls - callsBefore, 5 * 5 + 5);  // a yield per particle, and the frames
  EXPECT_FLOAT_EQ(st.tStep, 8);

  // The limit is inclusive, and a step may move the clock on.
  st.pLanded.fill(0);
  rig.pump.frames = 0;
  // Nothing lands here, so only the limit ends the flight: steps at 0, 100, 200, 300, 400 and 500.
  flyParticles(rig.c(), 100, 500, nullptr, [](int) {});
  EXPECT_EQ(rig.pump.frames, 6);
  rig.pump.frames = 0;
  // The hook runs once a step, so the clock gains 200 per step in all and half as many frames fit.
  flyParticles(
      rig.c(), 100, 500, [&] { st.tStep += 100; }, [](int) {});
  EXPECT_EQ(rig.pump.frames, 3);  // steps at 100, 300, 500
}

TEST_F(Particles, StatusTextsOfABurst) {
  st.curPhase = 3;
  st.burstNo = 12;
  st.burstMax = 20;
  struct Case {
    bool automatic, still;
    const char* text;
  } cases[] = {{false, false, "Phase: 3   Burst: 12"},
               {true, false, "Auto Phase: 3   Burst: 12 of 20"},
               {false, true, "Static Phase: 3"},
               {true, true, "Static Auto Phase: 3"}};
  // Only automatic runs show the burst total, and a static run drops the burst number in both
  // modes.
  for (const Case& c : cases) {
    f.mnuAuto.setChecked(c.automatic);
    f.mnuStatic.setChecked(c.still);
    EXPECT_EQ(burstStatus(rig.c()), c.text);
  }
}

TEST_F(Particles, PauseRepaintsTheLayerOutwardFromTheVent) {
  st.curPhase = 2;
  st.ventX = 5;
  st.layerColor[2] = colour::kGreen;
  for (int x = 1; x <= 12; ++x) {
    st.layerTop(x, 1) = 1;
    st.layerTop(x, 2) = x == 9 ? 1 : 3;  // no deposit at column 9
  }
  rig.plot.calls.clear();
  burstPause(rig.c());
  // In thin lines, whatever width the burst drew with.
  int pen = 2;
  // Replays the calls in order to know the pen width in force at each line. Starting from 2 makes
  // a line drawn before any pen call fail.
  for (const auto& call : rig.plot.calls) {
    if (call.op == "pen") pen = call.value;
    if (call.op == "line") {
      EXPECT_EQ(pen, 1);
    }
  }
  std::vector<int> columns;
  for (const auto& line : rig.plot.only("line")) {
    columns.push_back(static_cast<int>(line.x1));
    EXPECT_EQ(line.value, colour::kGreen);
    EXPECT_FLOAT_EQ(line.y1, 599);
    // Heights are measured up from y = 600, so the layer from 1 to 3 is drawn from 599 to 597.
    EXPECT_FLOAT_EQ(line.y2, 597);
  }
  // The vent comes twice because distance 0 counts for both sides. Column 9 is skipped for having
  // no deposit, and past column 1 only the right side goes on.
  const std::vector<int> outward = {5, 5, 4, 6, 3, 7, 2, 8, 1, 10, 11, 12};
  EXPECT_EQ(columns, outward);
  EXPECT_EQ(f.activityPanel.text(), "Dormant    ");

  // Nothing to paint, and nothing read below the basement, without a layer.
  st.curPhase = 0;
  f.activityPanel.setText("");
  rig.plot.calls.clear();
  burstPause(rig.c());
  EXPECT_TRUE(rig.plot.only("line").empty());
  EXPECT_EQ(f.activityPanel.text(), "Dormant    ");
}

TEST_F(Particles, AfterTheLastBurstOrAHaltTheEndSoundAndNoPause) {
  f.mnuSound.setChecked(true);
  st.eruptKind = EruptionKind::Strombolian;
  struct Case {
    int burst, last;
    int16_t halt;
    bool endSound, pause;
  } cases[] = {{3, 10, 0, false, true}, {10, 10, 0, true, false}, {3, 10, 1, true, false}};
  // The pause needs both a burst below the last and no halt; either condition failing brings the
  // end sound instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.burst * 10 + c.halt);
    st.burstNo = static_cast<int16_t>(c.burst);
    st.burstMax = static_cast<int16_t>(c.last);
    st.haltFlag = c.halt;
    st.surface.fill(2);
    rig.sound.played.clear();
    // Text left over from the flight, so that "Dormant" can only come from the pause.
    f.activityPanel.setText("Phase: 1   Burst: 3");
    afterBurst(rig.c());
    const bool endSound = !rig.sound.played.empty() &&
                          rig.sound.played.front().first == "/opt/tovan/erode.wav" &&
                          rig.sound.played.front().second;
    EXPECT_EQ(endSound, c.endSound);
    EXPECT_EQ(f.activityPanel.text() == "Dormant    ", c.pause);
    // Holds in all three cases, so a halted burst keeps its deposit too.
    EXPECT_FLOAT_EQ(st.layerTop(700, 1), 2);  // the layer was stored
  }
}

}  // namespace
}  // namespace tovan
