#include "eruptions/pyroclastic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes/fakes.h"
#include "model/units.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovan {
namespace {

// Where and when a flow particle stopped.
struct Stop {
  bool rightward = false;
  float launch = 0;  // pVx
  float time = 0;    // tStep of the step it stopped in
  int column = 0;    // pCol; 1 or less, or 1280 or more, when it left the section
};

struct Pyroclastic : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 1;  // the driver opened the layer
    st.ventX = 640;
    st.eruptKind = EruptionKind::PyroclasticFlow;
    st.heimCoef = 0.3f;
    st.nPart = 50;
    st.windSpeed = 0;
  }
  // A manual eruption halted, as Halt would, at the first yield of burst `n`; the stops of the
  // particles of the first burst are noted. With `firstLaunch` set, the first particle flies at
  // that speed (set at its first step, at t = 0, as if launched so).
  float firstLaunch = 0;
  int columnFrames = 0;  // the frames of the rising column, before the first burst
  std::map<int, Stop> eruptHaltedInBurst(int n) {
    std::map<int, Stop> stops;
    std::array<int16_t, kMaxParticles + 1> landed{};
    rig.pump.frames = 0;
    columnFrames = -1;
    rig.pump.onYield = [&, n] {
      if (st.burstNo >= n) st.haltFlag = 1;
      if (st.burstNo != 1) return;
      if (columnFrames < 0) columnFrames = rig.pump.frames;
      if (firstLaunch > 0 && st.tStep == 0) st.pVx[1] = firstLaunch;
      for (int i = 1; i <= st.nPart; ++i) {
        const auto p = static_cast<size_t>(i);
        if (st.pLanded[p] == 1 && landed[p] == 0)
          stops[i] = {st.pDir[p] >= 0.5f, st.pVx[p], st.tStep, st.pCol[p]};
        landed[p] = st.pLanded[p];
      }
    };
    pyroclasticEruption(rig.c());
    rig.pump.onYield = nullptr;
    st.haltFlag = 0;
    return stops;
  }
  void ground(const std::function<float(int)>& height) {
    for (int x = 0; x <= kColumns; ++x) {
      const float h = x == 0 ? 0.0f : height(x);
      st.surface[static_cast<size_t>(x)] = h;
      st.layerTop(x, 0) = h;  // the basement: nothing of it slides
      st.layerTop(x, 1) = h;
    }
  }
  float s(int x) const { return st.surface[static_cast<size_t>(x)]; }
};

// Unhalted, a manual eruption ends of itself once its thousandth burst is done.
TEST_F(Pyroclastic, AManualEruptionEndsAfterAThousandBursts) {
  ground([](int) { return 0.0f; });
  st.nPart = 1;
  st.heimCoef = 0.8f;
  rig.c().rng.seed(7);
  pyroclasticEruption(rig.c());
  EXPECT_EQ(st.burstMax, 1000);
  EXPECT_EQ(st.burstNo, 1000);
  EXPECT_EQ(st.haltFlag, 0);
}

TEST_F(Pyroclastic, OnFlatGroundFrictionStopsEachFlowWhereItsSpeedFallsToTwo) {
  // With a = -g h along flat ground, a flow launched at v0 stops (v < 2) after (v0 - 2) / (g h)
  // seconds, (v0^2 - 4) / (2 g h) columns out: at Heim 0.3 the slowest (7.28 columns a second)
  // after about 36 s some 170 columns out. The steps are 0.5 s, then 1 s once time runs twice
  // as fast, so each stop is seen within a step after it happens. Static, so that no flow
  // resting on the way makes the ground uneven for the others.
  f.mnuStatic.setChecked(true);
  float meanRun[3] = {};
  const float heims[3] = {0.3f, 0.5f, 0.8f};
  for (int k = 0; k < 3; ++k) {
    const float h = heims[k];
    SCOPED_TRACE(h);
    ground([](int) { return 0.0f; });
    st.heimCoef = h;
    rig.c().rng.seed(31);
    firstLaunch = 8 * (1 - h * h);  // the slowest launch
    const auto stops = eruptHaltedInBurst(1);
    ASSERT_EQ(stops.size(), 50u);
    // A frame a step: steps of 0.5 s up to (1 - h) x 20 s, of 1 s after, to the last stop.
    float last = 0;
    for (const auto& [i, stop] : stops) last = std::max(last, stop.time);
    const float halves = std::floor((1 - h) * 20 / 0.5f);  // the last half-second step
    const float steps = last <= halves * 0.5f ? last / 0.5f + 1 : halves + 1 + last - halves * 0.5f;
    EXPECT_EQ(rig.pump.frames - columnFrames, static_cast<int>(steps));
    if (h == 0.3f) {
      const Stop& slowest = stops.at(1);
      EXPECT_NEAR(slowest.time, 36, 0.6f);
      EXPECT_NEAR(std::abs(slowest.column - 640), 168, 2);
    }
    const float decel = 0.49f * h;
    int rested = 0;
    for (const auto& [i, stop] : stops) {
      const int run = stop.rightward ? stop.column - 640 : 640 - stop.column;
      if (stop.column <= 1 || stop.column >= kColumns) {
        EXPECT_GT((stop.launch * stop.launch - 4) / (2 * decel), 639 - 2) << i;  // ran off
        continue;
      }
      ++rested;
      const float restTime = (stop.launch - 2) / decel;
      EXPECT_GE(stop.time, restTime - 1e-3f) << i;
      EXPECT_LT(stop.time, restTime + 1.0f) << i;
      const float restRun = (stop.launch * stop.launch - 4) / (2 * decel);
      EXPECT_GE(run, restRun - 0.5f) << i;
      EXPECT_LE(run, restRun + 2.5f) << i;
      meanRun[k] += static_cast<float>(run);
    }
    ASSERT_GT(rested, 10);
    meanRun[k] /= static_cast<float>(rested);
  }
  EXPECT_GT(meanRun[0], meanRun[1]);
  EXPECT_GT(meanRun[1], 2 * meanRun[2]);
  EXPECT_LT(meanRun[2], 40);  // at most (5.76^2 - 4) / (2 x 0.392) = 37
}

TEST_F(Pyroclastic, AFlowsAshRisesAtMostTenTimesItsSpeedHeightAndSinksWithTime) {
  // Over flat ground at Heim 0.3 a flow slows by g h = 0.147 columns a second every second; the
  // ash it raises lies at most 10 x (v^2 / 2) g e^(-t / 10) above the ground, 3 at the least.
  // The ash cloud's own dots are left out: those at its sides' columns, or at no flow's column.
  f.mnuStatic.setChecked(true);  // the ground stays flat
  ground([](int) { return 0.0f; });
  rig.c().rng.seed(17);
  size_t seen = 0;
  int checked = 0, high = 0;
  rig.pump.onYield = [&] {
    if (st.burstNo == 0) seen = rig.plot.calls.size();  // the column rising
    if (st.burstNo != 1) return;
    st.haltFlag = 1;
    const float t = st.tStep;
    for (; seen < rig.plot.calls.size(); ++seen) {
      const auto& dot = rig.plot.calls[seen];
      const int x = static_cast<int>(dot.x1);
      if (dot.op != "point" || x == st.cloud.left.column || x == st.cloud.right.column) continue;
      float fastest = -1;
      for (int i = 1; i <= st.nPart; ++i)
        if (st.pCol[static_cast<size_t>(i)] == x)
          fastest = std::max(fastest, st.pVx[static_cast<size_t>(i)] - 0.49f * 0.3f * t);
      if (fastest < 0) continue;
      const float reach = std::max(10 * (fastest * fastest / 2) * 0.49f * std::exp(-t / 10), 3.0f);
      const float height = kDatumY - dot.y1;
      ASSERT_LE(height, reach * 1.001f) << "t " << t << " x " << x;
      ++checked;
      if (reach > 20 && height > reach / 2) ++high;  // the ash fills its range
    }
  };
  pyroclasticEruption(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  EXPECT_GT(checked, 500);
  EXPECT_GT(high, checked / 10);
}

TEST_F(Pyroclastic, AfterTheFirstStretchTheDotsThinAtRandom) {
  // At Heim 0.3 the dots are drawn two units wide for the first 14 s, then one or two units wide
  // step by step at random.
  f.mnuStatic.setChecked(true);
  ground([](int) { return 0.0f; });
  rig.c().rng.seed(5);
  size_t seen = 0;
  std::map<int, int> early, late;  // dots by pen width
  int pen = 0;
  rig.pump.onYield = [&] {
    const bool flying = st.burstNo == 1;
    if (flying) st.haltFlag = 1;
    for (; seen < rig.plot.calls.size(); ++seen) {
      const auto& call = rig.plot.calls[seen];
      if (call.op == "pen") pen = call.value;
      if (call.op == "point" && flying) ++(st.tStep > 14.0f ? late : early)[pen];
    }
  };
  pyroclasticEruption(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  ASSERT_EQ(early.size(), 1u);
  EXPECT_GT(early[2], 100);
  EXPECT_GT(late[1], 100);
  EXPECT_GT(late[2], 100);
}

TEST_F(Pyroclastic, BelowTheEnergyLineFlowsAccelerateAndRunFarther) {
  // The vent on a plain 60 units high; to the right of column 650 a valley at the datum. Right-
  // going flows lie below the energy line from the vent's ground there and run farther than on
  // the plain; left-going ones run as before. The launches are the same in both runs.
  f.Tectonic.setVisible(true);
  std::map<int, Stop> runs[2];
  for (int valley = 0; valley < 2; ++valley) {
    ground([valley](int x) { return valley && x > 650 ? 0.0f : 60.0f; });
    st.heimCoef = 0.5f;
    rig.c().rng.seed(8);
    runs[valley] = eruptHaltedInBurst(1);
  }
  int rightward = 0;
  for (const auto& [i, plain] : runs[0]) {
    const Stop& deep = runs[1].at(i);
    ASSERT_EQ(deep.launch, plain.launch);
    if (!plain.rightward) {
      EXPECT_EQ(deep.column, plain.column) << i;
      continue;
    }
    ++rightward;
    EXPECT_GT(deep.column, plain.column + 20) << i;
  }
  EXPECT_GT(rightward, 10);
}

TEST_F(Pyroclastic, ADirectedBlastRunsAwayFromTheNearestSummitAndSpillsLittleBehind) {
  f.Tectonic.setVisible(true);
  struct Case {
    int summit;  // 0: flat ground, the vent highest
    float drift;
  } cases[] = {{740, -0.35f}, {540, 0.35f}, {0, 0.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summit);
    // A narrow basement hill 50 units high: nothing of it slides.
    ground([&c](int x) {
      return c.summit ? std::max(0.0f, 50.0f - 5.0f * std::abs(x - c.summit)) : 0.0f;
    });
    const auto before = st.surface;
    f.chkDirected.setChecked(true);
    f.txtWind.setText("3");
    st.heimCoef = 0.3f;
    rig.c().rng.seed(12);
    eruptHaltedInBurst(1);
    EXPECT_FLOAT_EQ(st.windDrift, c.drift);
    EXPECT_FLOAT_EQ(st.windSpeed, 7);  // the blast's speed, (1 - 0.3) x 10, not shown
    EXPECT_EQ(f.txtWind.text(), "3");
    // Nothing laid on the back side beyond the short spill.
    const float side = c.drift < 0 ? 1.0f : -1.0f;
    for (int d = 60; d <= 600; ++d) {
      const int x = 640 + static_cast<int>(side) * d;
      ASSERT_FLOAT_EQ(s(x), before[static_cast<size_t>(x)]) << x;
    }
    // The back side's flows, over 30 static bursts on the same ground: stopped within
    // 100 x 0.7^2 = 49 columns of the vent, while the front runs far.
    ground([&before](int x) { return before[static_cast<size_t>(x)]; });
    f.mnuStatic.setChecked(true);
    float backmost = 0, front = 0;
    rig.pump.onYield = [&] {
      if (st.burstNo >= 30) st.haltFlag = 1;
      if (st.burstNo == 0) return;  // the column rises; the table holds the last eruption's
      for (int i = 1; i <= st.nPart; ++i) {
        const auto p = static_cast<size_t>(i);
        const float out = side * static_cast<float>(st.pCol[p] - 640);
        if ((st.pDir[p] >= 0.5f) == (side > 0))
          backmost = std::max(backmost, out);
        else
          front = std::max(front, -out);
      }
    };
    pyroclasticEruption(rig.c());
    rig.pump.onYield = nullptr;
    st.haltFlag = 0;
    f.mnuStatic.setChecked(false);
    EXPECT_LE(backmost, 49);
    EXPECT_GT(backmost, 25);  // a short spill
    EXPECT_GT(front, 300);
    f.chkDirected.setChecked(false);
  }
}

TEST_F(Pyroclastic, StaticEruptionsLayNothingAndLeaveTheLastNonStaticHeimCoefficient) {
  // After a reset nothing was saved: a static eruption leaves 0.
  f.mnuStatic.setChecked(true);
  st.curPhase = 0;
  st.heimCoef = 0.4f;
  rig.c().rng.seed(4);
  eruptHaltedInBurst(2);
  EXPECT_FLOAT_EQ(st.heimCoef, 0);
  f.mnuStatic.setChecked(false);

  st.curPhase = 1;
  ground([](int) { return 10.0f; });
  st.heimCoef = 0.6f;
  eruptHaltedInBurst(1);
  EXPECT_FLOAT_EQ(st.heimCoef, 0.6f);
  EXPECT_FLOAT_EQ(st.heimSaved, 0.6f);
  EXPECT_EQ(st.layerColor[1], colour::kLightGrey);
  EXPECT_GT(s(640 + 30), 10);

  ground([](int) { return 10.0f; });
  const auto before = st.surface;
  f.mnuStatic.setChecked(true);
  st.heimCoef = 0.2f;
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  const auto stops = eruptHaltedInBurst(2);
  f.observer = nullptr;
  EXPECT_EQ(st.burstNo, 2);
  int rested = 0;
  for (const auto& [i, stop] : stops) rested += stop.column > 1 && stop.column < kColumns;
  EXPECT_GT(rested, 0);  // particles came to rest, and laid nothing
  EXPECT_EQ(st.surface, before);
  EXPECT_FLOAT_EQ(st.layerTop(640, 1), 10);  // not stored: no steps after the bursts
  EXPECT_EQ(st.layerColor[1], colour::kLightGrey);
  EXPECT_EQ(st.pfAlt, 1);
  EXPECT_FLOAT_EQ(st.heimCoef, 0.6f);
  EXPECT_EQ(texts, (std::vector<std::string>{"Static Phase: 1", "Dormant    "}));
}

TEST_F(Pyroclastic, SheetsCoverTheRunOutOnTheFirstBurstAndFromTheSixthAStripBetween) {
  // Heim 0.3, vent 640: strips of 0.7 e^n columns either side for bursts 2 to 5 (5, 14, 38 and
  // 104), always within the burst's run-out.
  st.surface.fill(0);
  struct Burst {
    RunOut area;
    int from, to;
  } bursts[] = {{{500, 900}, 500, 900}, {{500, 900}, 635, 645}, {{630, 900}, 630, 654},
                {{300, 660}, 602, 660}, {{1, 1280}, 536, 744},  {{20, 1279}, 20, 1279},
                {{600, 700}, 600, 700}};
  std::array<float, kColumns + 1> expected{};
  for (size_t b = 0; b < std::size(bursts); ++b) {
    st.burstNo = static_cast<int16_t>(b + 1);
    layFlowSheet(st, bursts[b].area);
    for (int x = bursts[b].from; x <= bursts[b].to; ++x) expected[static_cast<size_t>(x)] += 1;
    ASSERT_EQ(st.surface, expected) << "burst " << b + 1;
  }
}

TEST_F(Pyroclastic, ACalderaIgnimbriteSubsidesUnderTheVent) {
  ground([](int) { return 20.0f; });
  choose(f.mnuPfs);
  f.txtLoc.setText("12.8");
  f.txtStr.setText("0.2");
  f.chkCaldDiat.click();
  f.Command1.click();
  ASSERT_EQ(f.messageLine.text(), "Caldera Ignimbrite Eruption (Valles Type)");
  const long long first = rig.c().burstsBegun;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun - first >= 4 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  EXPECT_EQ(st.curPhase, 2);
  EXPECT_LT(st.layerTop(640, 2), 20);  // the floor sank below the old ground
  EXPECT_LT(st.layerTop(640, 1), 20);
  for (int x = 1; x <= kColumns; ++x) ASSERT_LE(st.layerTop(x, 1), st.layerTop(x, 2)) << x;
  EXPECT_EQ(f.messageLine.text(),
            "Select Parameters or Continue with Pyroclastic Surge/Flow "
            "Eruption");
}

TEST_F(Pyroclastic, VentsAndElevationsFromAnywhereStayInsideTheSection) {
  // A vent column from a file may hold any 16-bit value and the ground up to 1e7 either way; the
  // flows, the sheet, the crater and the cloud keep to columns 1 to 1280.
  for (const int16_t vent :
       {int16_t{-32768}, int16_t{0}, int16_t{1}, int16_t{1280}, int16_t{32767}}) {
    SCOPED_TRACE(vent);
    ground([](int x) { return x % 3 == 0 ? 1e7f : (x % 3 == 1 ? -1e7f : 0.0f); });
    st.ventX = vent;
    st.heimCoef = 0.05f;
    f.chkDirected.setChecked(vent == 1280);
    eruptHaltedInBurst(3);
    EXPECT_EQ(st.burstNo, 3);
    for (int x = 1; x <= kColumns; ++x) ASSERT_TRUE(std::isfinite(s(x))) << x;
    for (const auto& dot : rig.plot.only("point")) {
      ASSERT_TRUE(std::isfinite(dot.x1) && std::isfinite(dot.y1));
    }
    rig.plot.calls.clear();
  }
  f.chkDirected.setChecked(false);
}

TEST_F(Pyroclastic, AutomaticEruptionDrawsItsParametersAndChoosesItsCaldera) {
  // The first draws: wind side and speed, Heim coefficient, bursts, directed blast. A seed is
  // picked for the case each row needs.
  auto seedFor = [](auto wanted) {
    for (uint64_t seed = 1;; ++seed) {
      Random probe;
      probe.seed(seed);
      probe.next();
      probe.next();
      const float heim = 0.05f + probe.next() * 0.75f;
      const float bursts = 4.0f + probe.next() * 8.0f * (1.0f - heim);
      const bool directed = probe.next() > 0.7f;
      if (wanted(heim, bursts, directed)) return seed;
    }
  };
  struct Case {
    const char* what;
    bool cone;
    const char* message;
  } cases[] = {
      {"caldera on flat ground", false, "Caldera Ignimbrite Eruption  (Valles Type)"},
      {"caldera on a cone", true, "Caldera Ignimbrite Eruption  (Mazama Type)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    st.curPhase = 8;
    ground(
        [&c](int x) { return c.cone ? std::max(0.0f, 30.0f - std::abs(x - 640) / 2.0f) : 0.0f; });
    for (int x = 1; x <= kColumns; ++x)
      for (int k = 2; k <= 8; ++k) st.layerTop(x, k) = s(x);
    f.mnuAuto.setChecked(true);
    st.speedCal = 0.5f;  // 35 particles at Heim 0
    rig.c().rng.seed(
        seedFor([](float h, float b, bool directed) { return h < 0.3f && b > 9.6f && !directed; }));
    long long firstBurst = rig.c().burstsBegun;
    int plannedBursts = 0;
    rig.pump.onYield = [&] {
      if (rig.c().burstsBegun > firstBurst && plannedBursts == 0) plannedBursts = st.burstMax;
    };
    pyroclasticEruption(rig.c());
    rig.pump.onYield = nullptr;
    EXPECT_EQ(f.messageLine.text(), c.message);
    EXPECT_TRUE(f.chkCaldDiat.checked());
    EXPECT_TRUE(f.CaldStyle.visible());
    EXPECT_FALSE(f.chkDirected.checked());
    EXPECT_EQ(f.txtStr.text(), formatFixed(st.heimCoef, 2));
    EXPECT_EQ(st.nPart, toInt16(20 + 30 * (1 - st.heimCoef) * 0.5f));
    // Fewer particles, more bursts: 10 to 12 planned, then scaled by 50 / nPart.
    EXPECT_GE(plannedBursts, toInt16(10 * 50.0f / st.nPart));
    EXPECT_LE(plannedBursts, toInt16(12 * 50.0f / st.nPart));
    EXPECT_EQ(st.burstNo, plannedBursts);
    f.chkCaldDiat.setChecked(false);
  }
}

}  // namespace
}  // namespace tovan
