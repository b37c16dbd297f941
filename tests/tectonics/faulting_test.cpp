#include "tectonics/faulting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "batch/batch_services.h"
#include "fakes/fakes.h"
#include "model/topo_format.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovan {
namespace {

struct Faulting : test::StartedProgram {
  // Flat layers, each `thickness` thick above the previous one; the ground is the top layer.
  void stack(int layers, float thickness) {
    st.curPhase = static_cast<int16_t>(layers);
    for (int k = 1; k <= layers; ++k)
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = st.layerTop(x, k - 1) + thickness;
    groundIsTopLayer();
  }
  void groundIsTopLayer() {
    for (int x = 1; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = st.layerTop(x, st.curPhase);
  }
  void keep() { before = st.layerTop; }
  // How far layer k was lowered at column x since keep().
  float drop(int x, int k) const { return before(x, k) - st.layerTop(x, k); }
  // A fault from the tectonic panel, as a person sets it up.
  void manualFault(const char* km, const char* magnitude, const char* dip,
                   const char* down = "Right") {
    choose(f.mnuTec);
    f.opFault.click();
    f.txtTloc.setText(km);
    f.txtMag.setText(magnitude);
    f.txtDip.setText(dip);
    f.Down.setText(down);
    f.Command2.click();
    keep();
    faultLayers(rig.c());
  }
  LayerGrid before;
};

// The youngest layer's drop by column: every column from `first` to `last` as listed.
struct Drop {
  int first, last;
  float units;
};

TEST_F(Faulting, ManualFaultsFromThePanel) {
  struct Case {
    const char *km, *magnitude, *dip, *down;
    std::vector<Drop> youngest;
  } cases[] = {
      // The panel's default 12.8 km lies beyond the 12 km limit: the fault is at column 600.
      {"12.8", "5", "0", "Right", {{1, 599, 0}, {600, 1280, 5}}},
      {"6", "3", "0", "Left", {{1, 300, 3}, {301, 1280, 0}}},
      // A leaning fault: one unit more for every two columns out, the full throw from 8 out.
      {"6",
       "5",
       "2",
       "Left",
       {{299, 299, 0}, {300, 301, 1}, {302, 303, 2}, {304, 305, 3}, {306, 307, 4}, {308, 1280, 5}}},
      // A negative dip drops the left side, whatever the Down Side box says.
      {"6",
       "4",
       "-3",
       "Right",
       {{1, 291, 4}, {292, 294, 3}, {295, 297, 2}, {298, 300, 1}, {301, 1280, 0}}},
      {"0.1", "2", "0", "Right", {{1, 39, 0}, {40, 1280, 2}}},  // 0.8 km at least
      {"-7", "2", "0", "Left", {{1, 40, 2}, {41, 1280, 0}}},
      {"km", "2", "0", "Right", {{39, 39, 0}, {40, 1280, 2}}},      // no number: 0
      {"6", "2", "0", "left", {{1, 299, 0}, {300, 1280, 2}}},       // only "Left" is the left
      {"6", "2.5", "0.5", "Right", {{1, 299, 0}, {300, 1280, 2}}},  // both round half to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.km) + " " + c.magnitude + " " + c.dip + " " + c.down);
    stack(3, 10);
    manualFault(c.km, c.magnitude, c.dip, c.down);
    for (const Drop& d : c.youngest)
      for (int x = d.first; x <= d.last; ++x) ASSERT_FLOAT_EQ(drop(x, 3), d.units) << x;
    for (int x = 1; x <= kColumns; ++x)
      ASSERT_EQ(st.surface[static_cast<size_t>(x)], st.layerTop(x, 3)) << x;
  }
  // A vertical fault offsets every layer by the same throw.
  stack(3, 10);
  manualFault("6", "4", "0", "Right");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(drop(299, k), 0) << k;
    EXPECT_FLOAT_EQ(drop(300, k), 4) << k;
    EXPECT_FLOAT_EQ(drop(1280, k), 4) << k;
  }
}

// Where a layer is thinner than the throw, the block edge carried to the layer below moves on
// only by the layer's thickness times the dip.
TEST_F(Faulting, AThinLayerCarriesTheEdgeOnlyByItsThickness) {
  const float expectedOlder[] = {0, 0, 1, 2, 3, 4, 5, 5};  // from the trace outwards
  for (const char* dip : {"1", "-1"}) {
    for (float thickness : {2.0f, 10.0f}) {
      SCOPED_TRACE(testing::Message() << dip << " " << thickness);
      st.curPhase = 2;
      for (int x = 1; x <= kColumns; ++x) {
        st.layerTop(x, 1) = 10;
        st.layerTop(x, 2) = 10 + thickness;
      }
      groundIsTopLayer();
      manualFault("6", "5", dip);
      // The young layer's edge moves 5 columns; back by 3 under the thin layer, so the older
      // layer's block starts 2 columns out; under the thick one it starts 5 out.
      const int shift = thickness < 5 ? 0 : 3;
      const int out = dip[0] == '-' ? -1 : 1;
      for (int i = 0; i < 8; ++i) {
        const int x = 300 + out * (i + shift);
        EXPECT_FLOAT_EQ(drop(x, 1), expectedOlder[i]) << x;
      }
      for (int x = 1; x <= kColumns; ++x) ASSERT_LE(st.layerTop(x, 1), st.layerTop(x, 2)) << x;
    }
  }
}

// A throw larger than the layers are high: the edge still moves on by the whole throw before the
// carry, though nothing is left to lower.
TEST_F(Faulting, AThrowBeyondTheLayersStillMovesTheEdge) {
  stack(2, 3);
  manualFault("6", "10", "1");
  // Layer 2 (6 high) ends with its edge at 310, carried back by 10 - 3 = 7 to 303.
  const float expectedOlder[] = {0, 0, 0, 1, 2, 3, 3};  // columns 300 to 306
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(drop(300 + i, 1), expectedOlder[i]) << 300 + i;
}

TEST_F(Faulting, NoLayerTopIsLoweredFromTheDatum) {
  st.curPhase = 1;
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 1) = x >= 700 && x < 800 ? 0.5f : 0.0f;
  groundIsTopLayer();
  manualFault("6", "5", "0");
  EXPECT_FLOAT_EQ(st.layerTop(500, 1), 0);
  EXPECT_FLOAT_EQ(st.layerTop(700, 1), -0.5f);
  EXPECT_FLOAT_EQ(st.surface[799], -0.5f);
}

// A throw of 0 changes nothing and draws nothing; a negative one lowers the block by one unit
// once. Neither orders the layers or redraws. A positive one counts the ordering passes down.
TEST_F(Faulting, ThrowDecidesWhetherThePhaseEnds) {
  f.mnuSound.setChecked(true);
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  struct Case {
    const char* magnitude;
    float drop;
    std::vector<std::string> texts;
  } cases[] = {
      {"0", 0, {"Phase: 4  (Dormant)   Cycle: "}},
      {"-3", 1, {"Phase: 4  (Dormant)   Cycle: "}},
      {"2",
       2,
       {"Phase: 4  (Dormant)   Cycle: ", "Phase: 4   Faulting 3", "Phase: 4   Faulting 2",
        "Phase: 4   Faulting 1", "Dormant    "}},
  };
  const std::string afterOk = "Phase: 4  (Dormant)     ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magnitude);
    stack(4, 10);
    texts.clear();
    rig.plot.calls.clear();
    rig.sound.played.clear();
    const int stops = rig.sound.stops;
    manualFault("6", c.magnitude, "0");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), afterOk);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), c.texts);
    EXPECT_FLOAT_EQ(drop(640, 4), c.drop);
    EXPECT_FLOAT_EQ(drop(640, 1), c.drop);
    EXPECT_EQ(rig.plot.only("clear").empty(), c.drop < 2);  // redrawn only after a real throw
    ASSERT_FALSE(rig.sound.played.empty());
    EXPECT_EQ(rig.sound.played[0], std::make_pair(std::string("/opt/tovan/fault.wav"), true));
    EXPECT_GT(rig.sound.stops, stops);
    EXPECT_TRUE(f.opFault.checked() && f.panFault.visible());
  }
  f.observer = nullptr;
}

// Whatever the panel holds, the fault stays inside the section and leaves a sound record.
TEST_F(Faulting, ExtremeValuesStayInsideTheSection) {
  struct Case {
    const char *km, *magnitude, *dip;
  } cases[] = {{"1e30", "1e9", "0"},     {"-1e30", "40000", "-32768"}, {"3", "7", "40"},
               {"11", "32767", "32767"}, {"11", "9", "-1e9"},          {"2", "-1e9", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.km) + " " + c.magnitude + " " + c.dip);
    stack(5, 3);
    for (int x = 1; x <= kColumns; x += 7) st.layerTop(x, 5) = 1e7f;  // spikes as a file may hold
    groundIsTopLayer();
    manualFault(c.km, c.magnitude, c.dip);
    for (int x = 1; x <= kColumns; ++x) {
      ASSERT_TRUE(std::isfinite(st.surface[static_cast<size_t>(x)])) << x;
      ASSERT_EQ(st.surface[static_cast<size_t>(x)], st.layerTop(x, 5)) << x;
    }
  }
  // A dip of 40 moves the edge 40 columns a unit: from the 30th unit on, the block is the last
  // column alone.
  stack(1, 100);
  manualFault("3", "40", "40");
  EXPECT_FLOAT_EQ(drop(150, 1), 1);
  EXPECT_FLOAT_EQ(drop(190, 1), 2);
  EXPECT_FLOAT_EQ(drop(1279, 1), 29);
  EXPECT_FLOAT_EQ(drop(1280, 1), 40);
}

// Whatever the stack and the fault, the layers end in order with the ground on top.
TEST_F(Faulting, EveryColumnEndsInOrder) {
  Random draw;
  draw.seed(77);
  for (int run = 0; run < 12; ++run) {
    SCOPED_TRACE(run);
    const int layers = 1 + run % 6 * 3;
    st.curPhase = static_cast<int16_t>(layers);
    for (int k = 1; k <= layers; ++k)
      for (int x = 1; x <= kColumns; ++x)  // uneven layers, some thin, some absent
        st.layerTop(x, k) = st.layerTop(x, k - 1) + std::max(0.0f, draw.next() * 6 - 2);
    groundIsTopLayer();
    const std::string km = std::to_string(draw.next() * 14);
    const std::string magnitude = std::to_string(static_cast<int>(draw.next() * 12));
    const std::string dip = std::to_string(static_cast<int>(draw.next() * 11) - 5);
    manualFault(km.c_str(), magnitude.c_str(), dip.c_str(), run % 2 ? "Left" : "Right");
    for (int x = 1; x <= kColumns; ++x) {
      ASSERT_EQ(st.surface[static_cast<size_t>(x)], st.layerTop(x, layers)) << x;
      for (int k = 2; k <= layers; ++k)
        ASSERT_LE(st.layerTop(x, k - 1), st.layerTop(x, k)) << "column " << x << " layer " << k;
    }
  }
}

// The shipped sample's layers, as File > Open Sample reads them.
void loadSample(SimState& st) {
  const char* source = std::getenv("TOVAN_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream file(std::string(source) + "/data/share/TOVAN2.TOP", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const TopoParse read = parseTopo(text);
  ASSERT_TRUE(read.ok()) << read.error.what;
  st.curPhase = read.state->curPhase;
  st.layerTop = read.state->layerTop;
}

// The upthrown side is every column strictly on the other side of the trace from the lowered
// block. Whatever the throw and the dip, there every layer keeps its top, through the ordering
// passes too, while the block beside the trace drops: on stacks of thick, thin, uneven and
// rising layers, and on the shipped sample.
TEST_F(Faulting, TheUpthrownSideNeverMoves) {
  enum class Section { Flat, Thin, Uneven, Rising, Sample };
  Random draw;
  draw.seed(5);
  for (Section section :
       {Section::Flat, Section::Thin, Section::Uneven, Section::Rising, Section::Sample}) {
    auto build = [&] {
      switch (section) {
        case Section::Flat:
          stack(4, 10);
          break;
        case Section::Thin:
          stack(20, 0.5f);
          break;
        case Section::Uneven:
          st.curPhase = 12;
          for (int k = 1; k <= 12; ++k)
            for (int x = 1; x <= kColumns; ++x)
              st.layerTop(x, k) = st.layerTop(x, k - 1) + std::max(0.0f, draw.next() * 6 - 2);
          break;
        case Section::Rising:  // thicker towards the right: the shortfalls vary along a layer
          st.curPhase = 8;
          for (int k = 1; k <= 8; ++k)
            for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = k * (0.2f + x / 200.0f);
          break;
        case Section::Sample:
          loadSample(st);
          break;
      }
      groundIsTopLayer();
    };
    build();
    const LayerGrid built = st.layerTop;
    for (const char* km : {"0.8", "6", "12"}) {
      for (int dip = -40; dip <= 40; ++dip) {
        const char* smaller[] = {"1", "5", "90"};
        for (const char* magnitude : {smaller[(dip + 40) % 3], "32767"}) {
          const char* down = dip % 2 ? "Left" : "Right";
          SCOPED_TRACE(testing::Message() << static_cast<int>(section) << " at " << km << " throw "
                                          << magnitude << " dip " << dip << " " << down);
          st.layerTop = built;
          groundIsTopLayer();
          rig.plot.calls.clear();
          manualFault(km, magnitude, std::to_string(dip).c_str(), down);
          const int trace = static_cast<int>(std::stof(km) * 50);
          const bool leftDown = dip < 0 || (dip == 0 && std::string(down) == "Left");
          const int first = leftDown ? trace + 1 : 1;
          const int last = leftDown ? kColumns : trace - 1;
          for (int k = 0; k <= st.curPhase; ++k)
            for (int x = first; x <= last; ++x)
              ASSERT_EQ(st.layerTop(x, k), before(x, k)) << "column " << x << " layer " << k;
          if (before(trace, st.curPhase) > 0) {
            ASSERT_GT(drop(trace, st.curPhase), 0);
          }
        }
      }
    }
  }
}

// --- The automatic fault -------------------------------------------------------------------

struct AutoFault : Faulting {
  void SetUp() override {
    Faulting::SetUp();
    f.mnuAuto.setChecked(true);
    f.Tectonic.setVisible(true);  // as the automatic cycle shows it for a faulting interval
  }
  // Runs the fault and keeps the ground as the first fault left it (at the first yield, in its
  // ordering passes), with the panel it filled in.
  void firstFault() {
    keep();
    rig.plot.calls.clear();
    rig.pump.onYield = [&] {
      if (!firstGround.empty()) return;
      for (int x = 0; x <= kColumns; ++x) firstGround.push_back(st.surface[static_cast<size_t>(x)]);
      firstLayers = st.layerTop;
      km = f.txtTloc.text();
      magnitude = std::stoi(f.txtMag.text());
      dip = std::stoi(f.txtDip.text());
      downShown = f.Down.visible();
      down = f.Down.text();
    };
    firstGround.clear();
    faultLayers(rig.c());
    rig.pump.onYield = nullptr;
  }
  float firstDrop(int x) const {
    return before(x, st.curPhase) - firstGround.at(static_cast<size_t>(x));  // throws: no fault ran
  }
  // Every layer outside columns first..last as it was before the first fault.
  void expectUntouchedOutside(int first, int last) const {
    for (int k = 0; k <= st.curPhase; ++k)
      for (int x = 1; x <= kColumns; ++x) {
        if (x < first || x > last) {
          ASSERT_EQ(firstLayers(x, k), before(x, k)) << "column " << x << " layer " << k;
        }
      }
  }
  std::vector<float> firstGround;
  LayerGrid firstLayers;
  std::string km, down;
  int magnitude = 0, dip = 0;
  bool downShown = false;
};

// Within 3 km of the vent; the side away from the highest ground near the fault drops. With no
// ground above the datum near the fault, the vent stands for the summit.
TEST_F(AutoFault, TheSideAwayFromTheSummitDrops) {
  float farthest = 0;
  enum class Ground { ConeAtTheVent, NothingNearTheFault };
  for (Ground ground : {Ground::ConeAtTheVent, Ground::NothingNearTheFault}) {
    for (uint64_t seed = 1; seed <= 16; ++seed) {
      SCOPED_TRACE(testing::Message()
                   << (ground == Ground::ConeAtTheVent ? "cone " : "far ") << seed);
      rig.c().rng.seed(seed);
      st.curPhase = 3;  // a throw of one unit
      st.ventX = 320;
      for (int x = 1; x <= kColumns; ++x) {
        const float cone = ground == Ground::ConeAtTheVent
                               ? 10 + std::max(0.0f, 400.0f - std::abs(x - 320.0f))
                               : (x > 900 && x < 1000 ? 50.0f : -5.0f);
        st.layerTop(x, 1) = std::min(cone, 5.0f);
        st.layerTop(x, 2) = std::min(cone, 8.0f);
        st.layerTop(x, 3) = cone;
      }
      groundIsTopLayer();
      firstFault();
      const float p = std::stof(km) * 50;
      ASSERT_LE(std::abs(p - 320), 152.5f);
      farthest = std::max(farthest, std::abs(p - 320));
      if (std::abs(p - 320) < 3) continue;  // which side the trace lies on is not shown
      const bool rightDown = p > 320;
      EXPECT_EQ(magnitude, 1);
      if (ground == Ground::ConeAtTheVent) {
        for (int x = 1; x <= kColumns; ++x) {
          if (std::abs(x - p) <= 3) continue;
          ASSERT_FLOAT_EQ(firstDrop(x), (x > p) == rightDown ? 1.0f : 0.0f) << x << " at " << p;
        }
      } else {
        EXPECT_FLOAT_EQ(firstDrop(950), rightDown ? 1.0f : 0.0f) << p;
        EXPECT_FLOAT_EQ(firstDrop(1), 0);  // below the datum nothing drops
      }
      EXPECT_EQ(dip == 0, downShown) << dip;
      if (dip == 0) {
        EXPECT_EQ(down, rightDown ? "Right" : "Left");
      }
      EXPECT_LE(std::abs(dip), 5);
    }
  }
  EXPECT_GT(farthest, 120) << "faults reach out to 3 km from the vent";
}

// On level ground the first column of the fault's window is its summit: the right side drops,
// however little the ground stands above the datum, on either side of the vent.
TEST_F(AutoFault, OnLevelGroundTheRightSideDrops) {
  for (const float thickness : {10.0f, 1.0f / 6}) {
    int leftOfVent = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << thickness << " " << seed);
      rig.c().rng.seed(seed);
      stack(3, thickness);
      st.ventX = 320;
      firstFault();
      const float p = std::stof(km) * 50;
      if (p < 317) ++leftOfVent;
      EXPECT_FLOAT_EQ(firstDrop(1280), 1);
      EXPECT_FLOAT_EQ(firstDrop(static_cast<int>(p) - 3), 0);
    }
    EXPECT_GT(leftOfVent, 0);
  }
}

// The Down Side box shows only for a vertical fault, naming the side of the vent the trace lies
// on; a dipping fault hides it. The first draws give the side and, the fourth, the dip.
TEST_F(AutoFault, TheDownSideBoxShowsOnlyForAVerticalFault) {
  for (const int wanted : {0, 1, -1}) {
    SCOPED_TRACE(wanted);
    uint64_t seed = 1;
    float side = 0;
    for (;; ++seed) {
      Random probe;
      probe.seed(seed);
      side = probe.next() < 0.5f ? -1.0f : 1.0f;
      probe.next();
      probe.next();
      if (toInt16(side * 5.0f * probe.next()) == wanted) break;
    }
    rig.c().rng.seed(seed);
    stack(3, 10);
    st.ventX = 320;
    f.Down.setVisible(wanted != 0);  // as an earlier fault left it
    f.Down.setText("");
    firstFault();
    EXPECT_EQ(dip, wanted);
    EXPECT_EQ(downShown, wanted == 0);
    if (wanted == 0) {
      EXPECT_EQ(down, side < 0 ? "Left" : "Right");
    }
  }
}

// The highest ground of the fault's window may be its last column, 100 columns beyond the trace:
// the left side drops. A vent far to the left puts the trace at column 40, its window 1 to 140.
// The panel names the automatic phase.
TEST_F(AutoFault, TheLastColumnOfTheWindowCanBeTheSummit) {
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  rig.c().rng.seed(1);
  st.curPhase = 3;  // a throw of one unit
  st.ventX = -200;
  for (int x = 1; x <= kColumns; ++x) {
    st.layerTop(x, 1) = 2;
    st.layerTop(x, 2) = 4;
    st.layerTop(x, 3) = x < 140 ? 5.0f : 10.0f;
  }
  groundIsTopLayer();
  firstFault();
  f.observer = nullptr;
  EXPECT_EQ(km, "0.8");
  for (int x = 1; x <= 40; ++x) ASSERT_FLOAT_EQ(firstDrop(x), 1) << x;
  for (int x = 41; x <= kColumns; ++x) ASSERT_FLOAT_EQ(firstDrop(x), 0) << x;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Auto Phase: 3  (Dormant)   Cycle: ");
}

// A left block drops with the dip mirrored: the block narrows where the mirrored dip moves its
// edge, at the trace for a dip shown positive, at the section's edge for one shown negative.
TEST_F(AutoFault, ALeftBlockTakesTheMirroredDip) {
  int seen = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    rig.c().rng.seed(seed);
    st.curPhase = 60;  // throws of 1 to 7 units
    st.ventX = 200;
    for (int k = 1; k <= 60; ++k)
      for (int x = 1; x <= kColumns; ++x)  // the ground rises towards column 700
        st.layerTop(x, k) = k * (10 + std::max(0.0f, 700.0f - std::abs(x - 700.0f)) / 100.0f);
    groundIsTopLayer();
    firstFault();
    if (magnitude < 2 || dip == 0) continue;
    int trace = 0;
    for (int x = 1; x <= kColumns; ++x)
      if (firstDrop(x) > 0) trace = x;
    ASSERT_GT(trace, 1);
    EXPECT_FLOAT_EQ(firstDrop(trace + 1), 0) << "the left side drops";
    EXPECT_FLOAT_EQ(firstDrop(dip > 0 ? trace : 1), 1) << "narrow end, dip " << dip;
    EXPECT_FLOAT_EQ(firstDrop(dip > 0 ? 1 : trace), magnitude) << "full end, dip " << dip;
    ++seen;
  }
  EXPECT_GT(seen, 5);
}

// A fault clamped to column 600 whose own column is the highest of its window drops a graben
// 200 columns wide. The vent may hold any column a file gave it.
TEST_F(AutoFault, OnTheSummitAGrabenDrops) {
  for (int16_t vent : {1000, 32767}) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(testing::Message() << vent << " " << seed);
      rig.c().rng.seed(seed);
      stack(3, 10);
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 3) = 30 + 100 - std::abs(x - 600) / 10.0f;
      groundIsTopLayer();
      st.ventX = vent;
      firstFault();
      EXPECT_EQ(km, "12.0");
      EXPECT_FLOAT_EQ(firstDrop(499), 0);
      for (int x = 500; x <= 700; ++x) ASSERT_FLOAT_EQ(firstDrop(x), 1) << x;
      EXPECT_FLOAT_EQ(firstDrop(701), 0);
    }
  }
  // A vent far to the left puts the fault at 0.8 km.
  rig.c().rng.seed(3);
  stack(3, 10);
  st.ventX = -32768;
  firstFault();
  EXPECT_EQ(km, "0.8");
}

// At the left edge, with the dip mirrored, a left block's edge reaches column 1 after a few thin
// layers; a throw times dip of 40 or more would carry it back past the trace at column 40. The
// first five seeds draw such faults, the last two smaller ones.
TEST_F(AutoFault, ALeftBlockAtTheSectionsEdgeKeepsTheUpthrownSide) {
  int farReaching = 0;
  for (uint64_t seed : {7, 14, 17, 170, 202, 1, 2}) {
    SCOPED_TRACE(seed);
    rig.c().rng.seed(seed);
    st.curPhase = 100;  // throws of 1 to 11 units
    st.ventX = -150;    // the fault at column 40
    for (int k = 1; k <= 100; ++k)
      for (int x = 1; x <= kColumns; ++x)  // thin layers; the ground rises to the right
        st.layerTop(x, k) = k * 0.5f * (1 + x / 100.0f);
    groundIsTopLayer();
    firstFault();
    ASSERT_EQ(km, "0.8");
    ASSERT_GT(firstDrop(40), 0) << "the left side drops";
    expectUntouchedOutside(1, 40);
    if (dip > 0 && magnitude * dip >= 40) ++farReaching;
  }
  EXPECT_EQ(farReaching, 5);
}

// A graben's edges hold too, even where a layer lies below an older one at the edge, so that the
// carry would take the edge back by more than the unit of throw moved it on.
TEST_F(AutoFault, AGrabensEdgesHoldWhereALayerLiesBelowAnOlderOne) {
  int leaning = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    rig.c().rng.seed(seed);
    stack(3, 10);
    for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 3) = 30 + 100 - std::abs(x - 600) / 10.0f;
    for (int x : {500, 700}) st.layerTop(x, 2) = 200;
    groundIsTopLayer();
    st.ventX = 1000;
    firstFault();
    ASSERT_EQ(km, "12.0");
    expectUntouchedOutside(500, 700);
    if (dip != 0) ++leaning;
  }
  EXPECT_GT(leaning, 4);
}

// An automatic fault interval on ten flat layers 1000 units apart, counting the faults it makes by
// the activity panel's "Auto Phase: " texts.
struct AutoFaultRepeats : ::testing::Test {
  NullPlot nowhere;
  test::TestRig rig{&nowhere};
  Form& f = rig.form();
  SimState& st = rig.st();
  int faults = 0;
  void SetUp() override {
    rig.start();
    st.curPhase = 10;
    for (int k = 1; k <= 10; ++k)
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = 1000.0f * k;
    f.mnuAuto.setChecked(true);
    f.Tectonic.setVisible(true);
    f.observer = [this](Control& c) {
      if (&c == &f.activityPanel && c.text().rfind("Auto Phase: ", 0) == 0) ++faults;
    };
  }
  void TearDown() override { f.observer = nullptr; }
};

// Before any layer is added after an automatic start, a fault is followed by another six times
// in ten; otherwise two in ten.
TEST_F(AutoFaultRepeats, SwarmsOnlyAtTheStartingPhase) {
  struct Case {
    int16_t startPhase;
    double low, high;  // faults per call; 1 / (1 - 0.6) = 2.5 and 1 / (1 - 0.2) = 1.25
  } cases[] = {{10, 2.2, 2.8}, {0, 1.1, 1.4}};
  for (const Case& c : cases) {
    st.autoStartPhase = c.startPhase;
    faults = 0;
    constexpr int kCalls = 300;
    for (int i = 0; i < kCalls; ++i) faultLayers(rig.c());
    const double perCall = static_cast<double>(faults) / kCalls;
    EXPECT_GT(perCall, c.low) << c.startPhase;
    EXPECT_LT(perCall, c.high) << c.startPhase;
  }
}

// Past the starting phase another fault follows only on a draw above 0.8: a draw of exactly 0.8
// ends the run. The seed gives that draw right after the first fault's four.
TEST_F(AutoFaultRepeats, ADrawOfExactlyFourFifthsBringsNoSecondFault) {
  constexpr uint64_t kSeed = 30739258;
  Random probe;
  probe.seed(kSeed);
  for (int i = 0; i < 4; ++i) probe.next();
  ASSERT_EQ(probe.next(), 0.8f);
  rig.c().rng.seed(kSeed);
  faultLayers(rig.c());
  EXPECT_EQ(faults, 1);
}

}  // namespace
}  // namespace tovan
