#include "tectonics/erosion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "model/section.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovan {
namespace {

// The drawing, with the erosion cycle each live line was drawn in, and whether the persistent
// picture (the final redraw) is being painted.
struct WatchingPlot : test::RecordingPlot {
  const long long* cycle = nullptr;
  bool persistent = false;
  struct Stroke {
    long long cycle;
    float x, from, to;
    int colour;
  };
  std::vector<Stroke> strokes;
  void setPersistent(bool on) override {
    persistent = on;
    RecordingPlot::setPersistent(on);
  }
  void line(float x1, float y1, float x2, float y2, int c) override {
    if (!persistent) strokes.push_back({cycle ? *cycle : 0, x1, y1, y2, c});
    (void)x2;
  }
};

struct Erosion : ::testing::Test {
  WatchingPlot plot;
  test::TestRig rig{&plot};
  Form& f = rig.form();
  SimState& st = rig.st();

  void SetUp() override {
    rig.start();
    plot.cycle = &rig.c().cyclesBegun;
    f.Tectonic.setVisible(true);  // erosion runs with the tectonic panel showing
  }
  // Layers 1..n with tops given by column, nothing above them; the ground is the top layer.
  void build(int layers, const std::function<float(int x, int k)>& top, int16_t colour = 2) {
    st.layerTop.clear();
    st.curPhase = static_cast<int16_t>(layers);
    for (int k = 1; k <= layers; ++k) {
      st.layerColor[static_cast<size_t>(k)] = colour;
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = top(x, k);
    }
    for (int x = 1; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = st.layerTop(x, st.curPhase);
  }
  // Runs one erosion, halting at the first yield of cycle `haltIn` (0: never halted). Returns
  // the columns treated in each cycle: the yields of its sweep, the final redraw's left out.
  std::vector<int> erode(int haltIn) {
    std::vector<int> treated;
    const long long first = rig.c().cyclesBegun;
    rig.pump.onYield = [&] {
      const long long cycle = rig.c().cyclesBegun - first;
      if (plot.persistent || f.activityPanel.text().find("Cycle: ") == std::string::npos) return;
      if (treated.size() < static_cast<size_t>(cycle)) treated.resize(static_cast<size_t>(cycle));
      ++treated.back();
      if (haltIn > 0 && cycle >= haltIn) st.haltFlag = 1;
    };
    plot.strokes.clear();
    erodeSurface(rig.c());
    rig.pump.onYield = nullptr;
    st.haltFlag = 0;
    return treated;
  }
  float ground(int x) const { return st.surface[static_cast<size_t>(x)]; }
};

// The reach of cycle i of a manual run: 1, 2, ... 14, then 5 to 14 over and over.
int manualReach(int cycle) {
  return cycle <= 14 ? cycle : 5 + (cycle - 15) % 10;
}

TEST_F(Erosion, TheReachWidensAndTheSweepsAlternate) {
  // Nothing above the datum: each cycle treats the vent and `reach` columns on either side.
  build(2, [](int, int) { return 0.0f; });
  st.ventX = 640;
  const std::vector<int> treated = erode(26);
  ASSERT_EQ(treated.size(), 26u);
  for (int i = 1; i <= 26; ++i)
    EXPECT_EQ(treated[static_cast<size_t>(i - 1)], 2 * manualReach(i) + 1) << i;

  // A cone away from the vent: the first sweep runs from the vent to the far foot, one column
  // beyond each, left to right; the second the other way.
  build(2,
        [](int x, int k) { return k == 1 ? 0.0f : std::max(0.0f, 50.0f - std::abs(x - 650.0f)); });
  st.ventX = 200;
  const std::vector<int> cone = erode(2);
  ASSERT_EQ(cone.size(), 2u);
  EXPECT_EQ(cone[0], 700 - 199 + 1);
  std::vector<float> xs[3];
  for (const auto& s : plot.strokes) xs[s.cycle - plot.strokes.front().cycle + 1].push_back(s.x);
  ASSERT_GT(xs[1].size(), 10u);
  ASSERT_GT(xs[2].size(), 10u);
  EXPECT_TRUE(std::is_sorted(xs[1].begin(), xs[1].end()));
  EXPECT_TRUE(std::is_sorted(xs[2].rbegin(), xs[2].rend()));
}

// An automatic run lasts round(r x curPhase) cycles, at most 30, and 3 when that is below 5; its
// last cycle runs with reach 1.
TEST_F(Erosion, AnAutomaticRunLastsItsDrawnCycles) {
  f.mnuAuto.setChecked(true);
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  build(3, [](int, int) { return 0.0f; });
  st.ventX = 640;
  EXPECT_EQ(erode(0), (std::vector<int>{3, 5, 3}));  // layer 4 opened: round(4 r) is below 5
  f.observer = nullptr;
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Auto Phase: 4  (Dormant)   Cycle: 1 of 3",
                                      "Auto Phase: 4  (Dormant)   Cycle: 2 of 3",
                                      "Auto Phase: 4  (Dormant)   Cycle: 3 of 3", "Dormant    "}));

  struct Case {
    int layers;
    std::set<size_t> allowed;
  } cases[] = {{7, {3, 5, 6, 7, 8}}, {89, {3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}};
  for (const Case& c : cases) {
    std::set<size_t> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << c.layers << " " << seed);
      rig.c().rng.seed(seed);
      build(c.layers, [](int, int) { return 0.0f; });
      const std::vector<int> treated = erode(0);
      ASSERT_TRUE(c.allowed.count(treated.size())) << treated.size();
      seen.insert(treated.size());
      for (size_t i = 0; i + 1 < treated.size(); ++i)
        EXPECT_EQ(treated[i], 2 * manualReach(static_cast<int>(i) + 1) + 1) << i;
      EXPECT_EQ(treated.back(), 3);
    }
    EXPECT_GT(seen.size(), 2u);
    if (c.layers == 89) {
      EXPECT_TRUE(seen.count(30));
    }
  }
  // Halt ends it after the cycle in progress.
  rig.c().rng.seed(1);
  build(89, [](int, int) { return 0.0f; });
  EXPECT_EQ(erode(2).size(), 2u);

  // Five is the fewest cycles drawn that run as drawn: a seed whose first draw gives
  // round(8 r) = 5 over 7 layers.
  uint64_t seed = 1;
  for (;; ++seed) {
    Random probe;
    probe.seed(seed);
    if (toInt16(probe.next() * 8) == 5) break;
  }
  rig.c().rng.seed(seed);
  build(7, [](int, int) { return 0.0f; });
  EXPECT_EQ(erode(0).size(), 5u);
}

// A one-column spike 8 units high on level ground: in the first cycle its left neighbour keeps
// nothing to sample (no change), and the spike itself takes kL = e / 2 and kR = e from the rock
// of its cap, so it drops by 12 e.
TEST_F(Erosion, TheCapRockSetsHowFastACrestWears) {
  struct Case {
    int16_t colour;
    float erodibility;
  } cases[] = {{2, 1},     {7, 1},     {11, 1},    {14, 1},    {15, 1},
               {12, 0.5f}, {13, 0.5f}, {4, 0.05f}, {6, 0.05f}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    build(
        2, [](int x, int k) { return k == 2 && x == 700 ? 8.0f : 0.0f; }, c.colour);
    st.ventX = 700;
    erode(1);
    EXPECT_NEAR(ground(700), 8 - 12 * c.erodibility, 1e-5) << c.colour;
    EXPECT_FLOAT_EQ(erodibility(c.colour), c.erodibility);
    for (int k = 1; k <= 3; ++k) EXPECT_LE(st.layerTop(700, k), ground(700)) << k;
  }
}

// Spikes as tall as a file may hold overshoot far below the datum; the ground and every layer cut
// down to it stay within what a file can keep.
TEST_F(Erosion, TheGroundStaysWithinWhatAFileCanKeep) {
  // A spike from the top of the range to its bottom would drop by 1.5 x 2e7 in the first cycle.
  build(2, [](int x, int k) { return k == 2 && x == 700 ? 1e7f : -1e7f; });
  st.ventX = 700;
  erode(1);
  EXPECT_EQ(ground(700), -1e7f);
  for (int x = 1; x <= kColumns; ++x)
    for (int k = 0; k <= 3; ++k) ASSERT_LE(std::abs(st.layerTop(x, k)), 1e7f) << x << " " << k;
}

// A column on an even slope (curvature 0) counts as on a crest: its ratio is its height over the
// highest ground. A two-column step 4 and 8 high: the lower column takes kL = 0.5 (from the ratio
// its left neighbour carried over) and kR = 0.75, and rises by 1; as a hollow it would sink by 1.
TEST_F(Erosion, AnEvenSlopeCountsAsACrest) {
  build(2, [](int x, int k) { return k == 2 && (x == 700 || x == 701) ? (x - 699) * 4.0f : 0.0f; });
  st.ventX = 700;
  std::vector<float> afterEachColumn;
  rig.pump.onYield = [&] {
    afterEachColumn.push_back(ground(700));
    st.haltFlag = 1;
  };
  erodeSurface(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  ASSERT_GE(afterEachColumn.size(), 2u);
  EXPECT_FLOAT_EQ(afterEachColumn[0], 4);  // column 699 first: nothing to sample on its left
  EXPECT_FLOAT_EQ(afterEachColumn[1], 5);
}

// The new sediment layer holds nothing until the sweeps lay something down, also where the ground
// lies below the datum. A pit 3 deep in basaltic lava at -5: the pit column samples lava (0.5)
// at itself and on both sides, so kL = kR = 0.5 and it fills by exactly 3.
TEST_F(Erosion, GroundBelowTheDatumIsNotTakenForSediment) {
  build(
      2, [](int x, int k) { return k == 1 ? -10.0f : (x == 640 ? -8.0f : -5.0f); },
      colour::kLightRed);
  st.ventX = 640;
  std::vector<float> afterEachColumn;
  rig.pump.onYield = [&] {
    afterEachColumn.push_back(ground(640));
    st.haltFlag = 1;
  };
  erodeSurface(rig.c());
  rig.pump.onYield = nullptr;
  st.haltFlag = 0;
  ASSERT_GE(afterEachColumn.size(), 2u);
  EXPECT_FLOAT_EQ(afterEachColumn[1], -5);
}

// Diatreme fill is never worn down, whatever goes on around it.
TEST_F(Erosion, ADiatremeCapStands) {
  auto cone = [](int x) { return 5 + std::max(0.0f, 100.0f - std::abs(x - 905.0f)); };
  build(3, [&](int x, int k) {
    if (k == 1) return 5.0f;
    if (k == 2) return cone(x);
    return cone(x) + (x >= 900 && x <= 910 ? 10.0f : 0.0f);
  });
  st.layerColor[3] = colour::kMagenta;
  st.ventX = 905;
  const std::vector<float> before(st.surface.begin(), st.surface.end());
  erode(25);
  for (int x = 900; x <= 910; ++x) EXPECT_EQ(ground(x), before[static_cast<size_t>(x)]) << x;
  EXPECT_LT(ground(880), before[880]);
}

TEST_F(Erosion, CrestsWearDownAndHollowsFillWithYellowSediment) {
  // Two tephra cones with a valley between them, on a lava plain.
  auto cones = [](int x) {
    return 5 +
           std::max({0.0f, 60.0f - std::abs(x - 800.0f) / 2, 60.0f - std::abs(x - 1000.0f) / 2});
  };
  build(2, [&](int x, int k) { return k == 1 ? 5.0f : cones(x); });
  st.layerColor[1] = colour::kLightRed;
  st.ventX = 900;
  const std::vector<float> before(st.surface.begin(), st.surface.end());
  erode(25);
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(st.layerColor[3], colour::kYellow);
  EXPECT_LT(ground(800), before[800] - 1);
  EXPECT_GT(ground(900), before[900] + 1);
  EXPECT_GT(st.layerTop(900, 3), st.layerTop(900, 2));  // the sediment fills the valley
  for (int x = 1; x <= kColumns; ++x) {
    ASSERT_TRUE(std::isfinite(ground(x))) << x;
    ASSERT_EQ(ground(x), st.layerTop(x, 3)) << x;
  }
  // Live drawing: worn columns are blacked out up to the top of the picture; fill is drawn in
  // the sediment colour, and only where it is more than one unit thick.
  bool black = false, yellow = false;
  for (const auto& s : plot.strokes) {
    if (s.colour == colour::kBlack) {
      black = true;
      EXPECT_EQ(s.to, 1);
    } else {
      yellow = true;
      EXPECT_EQ(s.colour, colour::kYellow);
      EXPECT_GT(s.from - s.to, 1) << s.x;
    }
  }
  EXPECT_TRUE(black && yellow);
}

// Filled ground is drawn in the first sweep from the top of the layer below the sediments,
// wherever it rises and then stands more than one unit above that top, however little it rose.
// A pit 10 deep in tephra: its left neighbour drops by 7.5 first, and the pit fills by 3.59375.
// With 100 layers the top layer, 20 units above layer 99, takes the sediments: a pit 0.4 deep
// in it fills by a few thousandths.
TEST_F(Erosion, FillIsDrawnFromTheTopOfTheLayerBelow) {
  struct Case {
    const char* name;
    int layers;
    std::function<float(int x, int k)> top;
    float from, toLow,
        toHigh;  // plot rows; the live line at column 700 ends between toLow and toHigh
  } cases[] = {
      {"a pit", 2, [](int x, int k) { return k == 1 ? 5.0f : (x == 700 ? 10.0f : 20.0f); },
       kDatumY - 10, kDatumY - 13.59375f, kDatumY - 13.59375f},
      {"a full section", 100,
       [](int x, int k) { return k < 100 ? k * 0.1f : (x == 700 ? 29.6f : 30.0f); },
       kDatumY - 99 * 0.1f, kDatumY - 29.61f, kDatumY - 29.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.layers, c.top);
    st.ventX = 700;
    erode(1);
    std::vector<WatchingPlot::Stroke> at700;
    for (const auto& s : plot.strokes)
      if (s.x == 700) at700.push_back(s);
    ASSERT_EQ(at700.size(), 1u);
    EXPECT_EQ(at700[0].colour, colour::kYellow);
    EXPECT_FLOAT_EQ(at700[0].from, c.from);
    EXPECT_GE(at700[0].to, c.toLow);
    EXPECT_LE(at700[0].to, c.toHigh);
  }
}

// Fill is drawn only once it stands more than one unit above the layer below: a pit 4 deep in
// tephra, set in rock that does not wear, takes kL = kR = (0 + 0.25) / 2 and fills by exactly one
// unit, which shows nothing yet.
TEST_F(Erosion, FillOfOneUnitIsNotDrawn) {
  build(3, [](int x, int k) {
    if (k == 1) return 0.0f;
    if (k == 2) return x == 700 ? 0.0f : 16.0f;
    return x == 700 ? 12.0f : 16.0f;
  });
  st.layerColor[2] = colour::kMagenta;
  st.ventX = 700;
  erode(1);
  EXPECT_EQ(ground(700), 13);
  for (const auto& s : plot.strokes) EXPECT_NE(s.x, 700) << s.from << " " << s.to;
}

// The sediment layer starts on the ground at every column, the first too: there a top left at
// the datum would pass for sediment above a hollow. A hollow at the left edge in rock that does
// not wear takes nothing.
TEST_F(Erosion, TheSedimentLayerStartsOnTheGroundAtTheEdgeToo) {
  build(2, [](int x, int k) { return k == 1 ? -20.0f : (x == 1 ? -5.0f : 10.0f); });
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 0) = -20;
  st.layerColor[2] = colour::kMagenta;
  st.ventX = 640;
  erode(1);
  EXPECT_EQ(ground(1), -5);
  EXPECT_EQ(st.layerTop(1, 3), -5);
  EXPECT_TRUE(plot.strokes.empty());
}

// What the sweeps lay in a hollow settles at the end: no sediment stands more than one unit above
// a neighbour.
TEST_F(Erosion, TheSedimentsSettle) {
  build(2, [](int x, int k) { return k == 1 ? 5.0f : (x == 700 ? 10.0f : 20.0f); });  // a pit
  st.ventX = 700;
  erode(1);
  int holding = 0;
  for (int x = 2; x < kColumns; ++x) {
    if (ground(x) <= st.layerTop(x, 2)) continue;
    ++holding;
    EXPECT_LE(ground(x) - ground(x - 1), 1) << x;
    EXPECT_LE(ground(x) - ground(x + 1), 1) << x;
  }
  EXPECT_GT(holding, 0);
}

// The section's only deposit is layer 1, which is never sampled: nothing to diffuse.
TEST_F(Erosion, ASingleDepositLayerIsLeftAsItIs) {
  build(1, [](int x, int) { return std::max(0.0f, 80.0f - std::abs(x - 900.0f)); });
  st.ventX = 900;
  const std::vector<float> before(st.surface.begin(), st.surface.end());
  erode(10);
  EXPECT_TRUE(plot.strokes.empty());
  for (int x = 1; x <= kColumns; ++x) ASSERT_EQ(ground(x), before[static_cast<size_t>(x)]) << x;
  EXPECT_EQ(st.layerTop(900, 2), st.layerTop(900, 1));
}

// At the end, single-column spikes and pits are levelled in the left half of the section only;
// a levelled spike is cut through the layers below it.
TEST_F(Erosion, OnlyTheLeftHalfIsDespiked) {
  build(2, [](int x, int k) {
    if (k == 1) return -10.0f;
    if (x == 300 || x == 1000) return -3.0f;
    if (x == 310 || x == 1010) return -7.0f;
    if (x == 311) return -4.5f;              // a pit is filled to its left neighbour's level
    if (x >= 400 && x <= 450) return -4.0f;  // a step up and down again is no spike
    return std::max(-5.0f, 40.0f - std::abs(x - 850.0f));  // the ground above the datum
  });
  st.ventX = 850;
  erode(1);  // the one sweep stays near the cone
  EXPECT_EQ(ground(300), -5);
  EXPECT_EQ(ground(310), -5);
  EXPECT_EQ(ground(1000), -3);
  EXPECT_EQ(ground(1010), -7);
  for (int x = 400; x <= 450; ++x) ASSERT_EQ(ground(x), -4) << x;
  for (int k = 1; k <= 3; ++k) EXPECT_LE(st.layerTop(300, k), -5) << k;
}

// A levelled spike is cut through the sediment layer too, which the caldera ring reads when the
// run ends in a crater cut: with the legend in place of the tectonic panel and the caldera box
// still checked after a Plinian eruption, the ring around the vent at 300 (100 columns at
// strength 1) steps out at 200 by layer 2's 5 units, to 195, and by nothing more at the levelled
// spike there: the floor sinks by one from 195 on.
TEST_F(Erosion, ALevelledSpikeHoldsNoSedimentForTheCalderaRing) {
  build(2, [](int x, int k) { return k == 1 ? -10.0f : (x == 195 ? -3.0f : -5.0f); });
  f.Tectonic.setVisible(false);
  f.chkCaldDiat.setChecked(true);
  st.eruptKind = EruptionKind::Plinian;
  st.strength = 1;
  st.ventX = 300;
  erode(1);
  EXPECT_EQ(st.caldLeft, 195);
  EXPECT_EQ(ground(194), -5);
  EXPECT_EQ(ground(195), -6);
}

// A slope that runs out onto a plain is no pit: the plain beyond the slope's reach stays level.
TEST_F(Erosion, ThePlainAtTheFootOfASlopeStaysLevel) {
  build(2, [](int x, int k) {
    return k == 1 ? -1.0f : std::clamp(20.0f - (x - 200.0f) / 2, 0.0f, 20.0f);
  });
  st.ventX = 220;
  erode(1);
  for (int x = 300; x <= kColumns; ++x) ASSERT_EQ(ground(x), 0) << x;
}

// With 100 layers no layer opens: the top layer takes the sediments and turns yellow, and the
// menus go to the static state.
TEST_F(Erosion, AFullSectionErodesItsTopLayer) {
  build(100, [](int x, int k) {
    return k < 100 ? k * 0.1f : 10 + std::max(0.0f, 30.0f - std::abs(x - 700.0f));
  });
  st.ventX = 700;
  erode(1);
  EXPECT_EQ(st.curPhase, 100);
  EXPECT_EQ(st.layerColor[100], colour::kYellow);
  EXPECT_TRUE(f.mnuStatic.checked());
  EXPECT_FALSE(f.mnuTec.enabled());
}

TEST_F(Erosion, AManualRunShowsItsCyclesAndEndsAfterTheHaltedOne) {
  f.mnuSound.setChecked(true);
  build(2,
        [](int x, int k) { return k == 1 ? 0.0f : std::max(0.0f, 20.0f - std::abs(x - 640.0f)); });
  st.ventX = 640;
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  const double start = rig.clock.now;
  EXPECT_EQ(erode(2).size(), 2u);
  f.observer = nullptr;
  EXPECT_EQ(texts, (std::vector<std::string>{"Phase: 3  (Dormant)   Cycle: 1",
                                             "Phase: 3  (Dormant)   Cycle: 2", "Dormant    "}));
  // One cycle a display frame; Fast is three times as quick.
  EXPECT_NEAR(elapsedSince(start, rig.clock.now), 2 / 60.0, 1e-6);
  f.mnuFast.setChecked(true);
  const double fast = rig.clock.now;
  erode(3);
  EXPECT_NEAR(elapsedSince(fast, rig.clock.now), 3 / 180.0, 1e-6);
  ASSERT_FALSE(rig.sound.played.empty());
  EXPECT_EQ(rig.sound.played.back(), std::make_pair(std::string("/opt/tovan/erode.wav"), true));
  EXPECT_TRUE(st.wavPath.empty());  // the final redraw stopped it
  EXPECT_TRUE(f.opErode.checked());
  EXPECT_FALSE(f.panFault.visible());
}

// The wear is measured against the section's own relief: the same gentle cone, a sixty-fourth as
// high (less than one unit), wears to a sixty-fourth of the same profile.
TEST_F(Erosion, TheWearIsTheSameAtAnyHeight) {
  const auto cone = [](float scale) {
    return [scale](int x, int k) {
      return scale * std::max(0.0f, 30.0f - std::abs(x - 640.0f) / 4) / static_cast<float>(3 - k);
    };
  };
  st.ventX = 640;
  std::vector<float> worn[2];
  for (int i = 0; i < 2; ++i) {
    build(2, cone(i == 0 ? 1.0f : 1.0f / 64));
    rig.c().rng.seed(9);
    erode(4);
    worn[i].assign(st.surface.begin(), st.surface.end());
  }
  ASSERT_LT(worn[0][640], 30.0f) << "the cone wears";
  for (size_t x = 1; x <= kColumns; ++x) ASSERT_EQ(worn[1][x] * 64, worn[0][x]) << x;
}

// The highest ground sets the relief wherever it stands, the first column included: a cone on a
// plain of rock that does not wear wears alike under a peak at the edge or one a little in.
TEST_F(Erosion, TheHighestGroundCountsAtTheEdgeToo) {
  std::vector<float> worn[2];
  for (int i = 0; i < 2; ++i) {
    const int peak = i == 0 ? 1 : 3;
    build(3, [peak](int x, int k) {
      if (k == 1) return -1.0f;
      if (x == peak) return 60.0f;
      return k == 2 ? 0.0f : std::max(0.0f, 30.0f - std::abs(x - 640.0f) / 4);
    });
    st.layerColor[2] = colour::kMagenta;
    st.ventX = 640;
    erode(1);
    worn[i].assign(st.surface.begin(), st.surface.end());
  }
  ASSERT_LT(worn[0][640], 30.0f) << "the cone wears";
  for (size_t x = 500; x <= 780; ++x) ASSERT_EQ(worn[0][x], worn[1][x]) << x;
}

// No ground above the datum, or a vent outside the section (a file may hold any column): every
// cycle still treats a column, so Halt is seen, and nothing becomes infinite or NaN.
TEST_F(Erosion, LowGroundAndStrayVents) {
  for (int16_t vent : {640, 32767, -32768}) {
    SCOPED_TRACE(vent);
    build(2, [](int x, int k) {
      if (k == 1) return -10.0f;
      if (x == 640) return -3.0f;  // a crest below the datum
      return x % 7 == 0 ? -8.0f : -5.0f;
    });
    st.ventX = vent;
    const std::vector<int> treated = erode(3);
    ASSERT_EQ(treated.size(), 3u);
    for (int n : treated) EXPECT_GT(n, 0);
    // With nothing above the datum there is no relief to wear: the crest stays.
    EXPECT_EQ(ground(640), -3);
    for (int x = 1; x <= kColumns; ++x) {
      ASSERT_TRUE(std::isfinite(ground(x))) << x;
      for (int k = 0; k <= 3; ++k) ASSERT_TRUE(std::isfinite(st.layerTop(x, k))) << x;
    }
  }
  // With ground above the datum, a vent beyond the right edge sweeps to the edge.
  build(2,
        [](int x, int k) { return k == 1 ? 0.0f : std::max(0.0f, 20.0f - std::abs(x - 640.0f)); });
  st.ventX = 32767;
  EXPECT_EQ(erode(1), std::vector<int>{1280 - 620 + 1});
}

}  // namespace
}  // namespace tovan
