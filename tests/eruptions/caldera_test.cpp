#include "eruptions/caldera.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <numeric>

#include "fakes/fakes.h"
#include "platform/random.h"

namespace tovan {
namespace {

struct Reshape : ::testing::Test {
  test::TestRig rig;
  SimState& st = rig.st();
  Form& f = rig.form();
  void SetUp() override {
    rig.start();
    st.ventX = 640;
    st.strength = 1;
    st.eruptKind = EruptionKind::Strombolian;
  }
  // Layers 1..n, flat, each `thickness` thick; the ground on top, the current layer n.
  void flatStack(int layers, float thickness) {
    st.curPhase = static_cast<int16_t>(layers);
    for (int x = 1; x <= kColumns; ++x) {
      for (int k = 1; k <= layers; ++k) st.layerTop(x, k) = thickness * static_cast<float>(k);
      st.surface[static_cast<size_t>(x)] = thickness * static_cast<float>(layers);
    }
  }
  float total() const { return std::accumulate(st.surface.begin() + 1, st.surface.end(), 0.0f); }
  float s(int x) const { return st.surface[static_cast<size_t>(x)]; }
  // The slopes alone: the tectonic panel showing keeps the crater cut out.
  void relaxOnly() {
    f.Tectonic.setVisible(true);
    relaxSlopes(rig.c());
    f.Tectonic.setVisible(false);
  }
};

TEST_F(Reshape, LooseMaterialSettlesAndIsKeptUnlessADiatremeIsOpen) {
  struct Case {
    const char* what;
    EruptionKind kind;
    int16_t caldStage;
    bool olderLayer;  // the pile belongs to the layer below the current one
    float height;
  } cases[] = {
      {"a spike of 3 of the current layer", EruptionKind::Strombolian, 0, false, 3},
      {"a tall pile of a pyroclastic flow", EruptionKind::PyroclasticFlow, 0, false, 30},
      {"a tall pile of Strombolian scoria", EruptionKind::Strombolian, 0, false, 30},
      {"a spike of an older layer", EruptionKind::Strombolian, 0, true, 30},
      {"a pile while a diatreme digs", EruptionKind::Strombolian, 1, false, 30},
      {"a pile while a diatreme refills", EruptionKind::Strombolian, 2, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flatStack(2, 0);  // the current layer 2 lies on the datum, as does layer 1
    st.eruptKind = c.kind;
    st.caldStage = c.caldStage;
    for (int x = 600; x <= 610; ++x) st.surface[static_cast<size_t>(x)] = x == 605 ? c.height : 0;
    if (c.olderLayer) st.layerTop(605, 1) = c.height;
    const float before = total();
    relaxOnly();
    if (c.olderLayer) {
      EXPECT_FLOAT_EQ(s(605), c.height);
      EXPECT_FLOAT_EQ(total(), before);
      continue;
    }
    if (c.caldStage == 0) {
      EXPECT_FLOAT_EQ(total(), before);  // only moved
      EXPECT_LT(s(605), c.height);
      if (c.height == 3) {
        for (int x = 1; x < kColumns; ++x) ASSERT_LE(std::abs(s(x) - s(x + 1)), 1.0f) << x;
      }
    } else {
      EXPECT_LT(total(), before);  // lost in the long passes
    }
  }
}

TEST_F(Reshape, RepeatPairsUntilNoSlopeExceedsItsRepose) {
  // Ramps whose neighbours stand 0.75 apart: only the pass over pairs four columns apart can act,
  // and it does when the rise over four columns exceeds 2.
  struct Case {
    float rise;
    bool moves;
  } cases[] = {{2, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    flatStack(1, 0);
    for (int x = 101; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] =
          std::min(c.rise, c.rise / 4 * static_cast<float>(x - 100));
    const auto before = st.surface;
    relaxOnly();
    EXPECT_EQ(st.surface != before, c.moves);
    EXPECT_FLOAT_EQ(total(), std::accumulate(before.begin() + 1, before.end(), 0.0f));
    for (int x = 5; x <= kColumns; ++x) ASSERT_LE(std::abs(s(x) - s(x - 4)), 2.0f) << x;
  }
}

TEST_F(Reshape, DiatremeLossIsOnlyInTheLongPasses) {
  // Neighbours 2 apart move only in the one-column pass, which always keeps what slides.
  flatStack(1, 0);
  st.caldStage = 1;
  st.surface[300] = 2;
  relaxOnly();
  EXPECT_FLOAT_EQ(total(), 2);
  EXPECT_FLOAT_EQ(s(300) + s(299), 2);
}

TEST_F(Reshape, PlinianLongPassesExamineOnlyTheirFirstPair) {
  // A ramp of slope 1 from column 100 to 200: every pair nine or four apart is too steep, no pair
  // of neighbours is.
  auto ramp = [&] {
    flatStack(1, 0);
    for (int x = 100; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = static_cast<float>(std::min(x, 200) - 100);
  };
  ramp();
  const auto start = st.surface;
  st.eruptKind = EruptionKind::Plinian;
  relaxOnly();
  EXPECT_EQ(st.surface, start);
  st.eruptKind = EruptionKind::Strombolian;
  relaxOnly();
  EXPECT_NE(st.surface, start);

  // The first pairs themselves do settle: ramps of slope 1 down from column 1 and up to column
  // 1280 are too steep nine and four columns apart, and only their first pairs move.
  flatStack(1, 0);
  for (int x = 1; x <= 9; ++x) st.surface[static_cast<size_t>(x)] = static_cast<float>(10 - x);
  for (int x = 1272; x <= kColumns; ++x)
    st.surface[static_cast<size_t>(x)] = static_cast<float>(x - 1271);
  const auto ramps = st.surface;
  st.eruptKind = EruptionKind::Plinian;
  relaxOnly();
  EXPECT_FLOAT_EQ(s(1), 7);     // pair (1, 10) settled
  EXPECT_FLOAT_EQ(s(2), 8);     // pair (2, 11) was not examined
  EXPECT_FLOAT_EQ(s(1280), 8);  // pair (1276, 1280) settled
  EXPECT_FLOAT_EQ(s(1279), 8);  // pair (1275, 1279) was not examined
  st.surface = ramps;
  st.eruptKind = EruptionKind::Strombolian;
  relaxOnly();
  EXPECT_LT(s(2), 8);
  EXPECT_LT(s(1279), 8);
}

TEST_F(Reshape, GroundTooHighToLoseAUnitDoesNotStallTheSlopes) {
  // An elevation read from a file beyond what a single can lower by 1: the pair gives up instead
  // of being examined for ever. The alarm fails the test rather than let it hang.
  flatStack(1, 0);
  st.surface[640] = 1e30f;
  alarm(30);
  relaxOnly();
  alarm(0);
  EXPECT_FLOAT_EQ(s(640), 1e30f);
}

TEST_F(Reshape, StrombolianCraterOfHalfWidthZeroLowersTheVentAloneByOne) {
  // round(10 x 0.2 x rand) is 0 for a first draw up to 0.25.
  st.strength = 0.2f;
  uint64_t seed = 1;
  for (;; ++seed) {
    Random probe;
    probe.seed(seed);
    if (probe.next() < 0.25f) break;
  }
  rig.c().rng.seed(seed);
  flatStack(2, 5);
  cutCrater(rig.c());
  for (int x = 1; x <= kColumns; ++x) {
    ASSERT_FLOAT_EQ(s(x), x == 640 ? 9 : 10) << x;
    ASSERT_FLOAT_EQ(st.layerTop(x, 1), 5) << x;
  }
}

TEST_F(Reshape, DiatremeCraterIsAFunnelThroughTheOlderLayersDownToTheDatum) {
  flatStack(3, 4);  // ground at 12
  st.caldStage = 1;
  st.strength = 0.3f;  // half-widths 6, 3 and 2: the vent sinks 3 a cut
  int cuts = 0;
  while (st.caldStage == 1 && cuts < 10) {
    cutCrater(rig.c());
    ++cuts;
  }
  EXPECT_EQ(cuts, 4);
  EXPECT_EQ(st.caldStage, 2);
  EXPECT_FLOAT_EQ(s(640), 0);
  EXPECT_GT(s(646), s(643));  // deepest at the centre
  EXPECT_FLOAT_EQ(s(647), 12);
  EXPECT_FLOAT_EQ(st.layerTop(640, 1), 0);  // cut through the older layers
  EXPECT_FLOAT_EQ(st.layerTop(640, 2), 0);

  // Refilling: the vent is cut only while it stands above an end of the window.
  for (int x = 634; x <= 646; ++x) st.surface[static_cast<size_t>(x)] = 3;
  cutCrater(rig.c());
  EXPECT_FLOAT_EQ(s(640), 3);
  st.surface[640] = 5;
  cutCrater(rig.c());
  EXPECT_LT(s(640), 5);

  // A vent that starts below the datum has reached it: the diatreme refills instead of digging
  // for ever, and the ground below the datum is not raised to it.
  flatStack(1, 0);
  st.surface[640] = -2;
  st.caldStage = 1;
  cutCrater(rig.c());
  EXPECT_EQ(st.caldStage, 2);
  EXPECT_FLOAT_EQ(s(640), -2);
}

TEST_F(Reshape, CratersOfOtherKindsAreOneCutOfAWindow) {
  struct Case {
    const char* what;
    EruptionKind kind;
    float heim;
    int burst;
    bool directed;
    float drift;
    int lo, hi;
    float floor;
  } cases[] = {
      // round(75 x 0.7^2 + 2) = 39: 79 columns, 1.5 deep.
      {"pyroclastic, Heim 0.3, burst 2", EruptionKind::PyroclasticFlow, 0.3f, 2, false, 0, 601, 679,
       8.5f},
      {"directed to the right", EruptionKind::PyroclasticFlow, 0.3f, 2, true, 1, 601, 689, 8.5f},
      {"directed to the left", EruptionKind::PyroclasticFlow, 0.3f, 2, true, -1, 591, 679, 8.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flatStack(2, 5);
    st.eruptKind = c.kind;
    st.heimCoef = c.heim;
    st.burstNo = static_cast<int16_t>(c.burst);
    st.windDrift = c.drift;
    f.chkDirected.setChecked(c.directed);
    cutCrater(rig.c());
    for (int x = 1; x <= kColumns; ++x) {
      const bool inside = x >= c.lo && x <= c.hi;
      ASSERT_FLOAT_EQ(s(x), inside ? c.floor : 10) << x;
      ASSERT_FLOAT_EQ(st.layerTop(x, 1), 5) << x;  // deeper than the cut
    }
  }

  // Plinian: 2 deep, at most 10 columns either side at strength 1.
  flatStack(2, 5);
  st.eruptKind = EruptionKind::Plinian;
  cutCrater(rig.c());
  EXPECT_FLOAT_EQ(s(640), 8);
  for (int x = 1; x <= kColumns; ++x) {
    if (std::abs(x - 640) > 10) {
      ASSERT_FLOAT_EQ(s(x), 10) << x;
    }
    ASSERT_TRUE(s(x) == 10 || s(x) == 8) << x;
  }
}

TEST_F(Reshape, CalderaBlockSubsidesEveryBurstAndItsWallsAreCutForTheFirstBursts) {
  f.chkCaldDiat.setChecked(true);
  struct Case {
    const char* style;
    int radius;
    float wallCut;  // beyond the subsidence
    int lastCut;    // the last burst with a wall cut
  } cases[] = {{"Valles Type", 100, 1, 6}, {"Mazama Type", 10, 6, 6}};
  for (const Case& c : cases) {
    for (int burst = 1; burst <= 8; ++burst) {
      SCOPED_TRACE(std::string(c.style) + " burst " + std::to_string(burst));
      f.CaldStyle.setText(c.style);
      flatStack(1, 10);  // flat ground, all of it the current layer
      st.eruptKind = EruptionKind::Plinian;
      st.burstNo = static_cast<int16_t>(burst);
      cutCrater(rig.c());
      EXPECT_EQ(st.caldLeft, 640 - c.radius);
      EXPECT_EQ(st.caldRight, 640 + c.radius);
      const float drop = 1 + (burst <= c.lastCut ? c.wallCut : 0);
      for (int x = 1; x <= kColumns; ++x) {
        const bool inside = std::abs(x - 640) <= c.radius;
        ASSERT_FLOAT_EQ(s(x), inside ? 10 - drop : 10) << x;
      }
    }
  }
}

TEST_F(Reshape, RingFaultsStepOutwardThroughTheLayers) {
  // Layers 1 and 2, 3 and 2 thick. Valles: the faults step out by each layer's whole thickness
  // at the rim (layer 1 there already lowered by the block), Mazama by a third of it.
  struct Case {
    const char* style;
    int lo, hi;
  } cases[] = {{"Valles Type", 537, 743}, {"Mazama Type", 629, 651}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    f.CaldStyle.setText(c.style);
    st.eruptKind = EruptionKind::Plinian;
    st.curPhase = 2;
    for (int x = 1; x <= kColumns; ++x) {
      st.layerTop(x, 1) = 3;
      st.layerTop(x, 2) = 5;
      st.surface[static_cast<size_t>(x)] = 5;
    }
    subsideCaldera(rig.c());
    EXPECT_EQ(st.caldLeft, c.lo);
    EXPECT_EQ(st.caldRight, c.hi);
    EXPECT_FLOAT_EQ(s(c.lo), 4);
    EXPECT_FLOAT_EQ(s(c.lo - 1), 5);
    EXPECT_FLOAT_EQ(st.layerTop(640, 1), 2);
    EXPECT_FLOAT_EQ(st.layerTop(c.lo, 1), 3);  // outside the deeper ring
  }

  // The first burst on a cone: the new layer's top is not stored yet and lies below the cone.
  // The faults do not cross there; the block still sinks.
  f.CaldStyle.setText("Mazama Type");
  st.curPhase = 2;
  for (int x = 1; x <= kColumns; ++x) {
    const float cone = std::max(0.0f, 50.0f - std::abs(x - 640) / 2.0f);
    st.layerTop(x, 1) = cone;
    st.layerTop(x, 2) = 0;
    st.surface[static_cast<size_t>(x)] = cone;
  }
  subsideCaldera(rig.c());
  EXPECT_LE(st.caldLeft, 630);
  EXPECT_GE(st.caldRight, 650);
  EXPECT_FLOAT_EQ(s(640), 49);

  // A floor already below the datum stays where it sank: the wall cut does not raise it.
  f.chkCaldDiat.setChecked(true);
  f.CaldStyle.setText("Valles Type");
  flatStack(1, 0);
  st.burstNo = 2;
  cutCrater(rig.c());
  EXPECT_FLOAT_EQ(s(640), -1);
  EXPECT_FLOAT_EQ(s(700), -1);
}

}  // namespace
}  // namespace tovan
