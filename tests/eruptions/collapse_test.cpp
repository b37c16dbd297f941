#include "eruptions/collapse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "fakes/fakes.h"

namespace tovan {
namespace {

// Sees every unit the avalanche lays down: a vertical bright white line at the deposit's column,
// drawn once the unit is on the ground.
class DepositWatch : public test::RecordingPlot {
 public:
  std::function<void(int column)> onDeposit;
  void line(float x1, float y1, float x2, float y2, int c) override {
    RecordingPlot::line(x1, y1, x2, y2, c);
    if (onDeposit && c == colour::kBrightWhite && x1 == x2) onDeposit(static_cast<int>(x1));
  }
};

struct Collapse : ::testing::Test {
  DepositWatch plot;
  test::TestRig rig{&plot};
  Form& f = rig.form();
  SimState& st = rig.st();
  void SetUp() override {
    rig.start();
    st.eruptKind = EruptionKind::SectorCollapse;
    st.curPhase = 4;  // three older layers; the driver opened the fourth
    st.heimCoef = 0.2f;
    f.Tectonic.setVisible(true);  // no crater cut at the end, so the ground only moves
  }
  // Three older layers at 40, 70 and 100 % of the ground's height above the datum.
  void ground(const std::function<float(int)>& height) {
    for (int x = 1; x <= kColumns; ++x) {
      const float h = height(x);
      st.surface[static_cast<size_t>(x)] = h;
      const float above = std::max(h, 0.0f);
      st.layerTop(x, 0) = std::min(h, 0.0f);
      st.layerTop(x, 1) = std::min(h, 0.4f * above);
      st.layerTop(x, 2) = std::min(h, 0.7f * above);
      st.layerTop(x, 3) = h;
      st.layerTop(x, 4) = 0;
    }
  }
  float s(int x) const { return st.surface[static_cast<size_t>(x)]; }
  double total() const { return std::accumulate(st.surface.begin() + 1, st.surface.end(), 0.0); }
  void expectOlderLayersBelowTheGround() {
    for (int x = 1; x <= kColumns; ++x)
      for (int k = 1; k <= 3; ++k)
        ASSERT_LE(st.layerTop(x, k), st.layerTop(x, 4)) << "column " << x << " layer " << k;
  }
  // The collapse, with `each` seen after every sweep (st.collapse tells the span to come).
  void run(const std::function<void()>& each = nullptr) {
    int seen = 0;
    st.haltFlag = 0;
    rig.pump.onYield = [&] {
      if (each && st.collapse.sweeps > seen) {
        seen = st.collapse.sweeps;
        each();
      }
    };
    collapseSector(rig.c());
    rig.pump.onYield = nullptr;
  }
};

// A cone 150 high at column 640 on flat ground, with a hollow 10 deep in its run-out.
float coneWithHollow(int x) {
  if (x >= 900 && x < 940) return -10;
  return std::max(0.0f, 150.0f - std::abs(x - 640));
}

TEST_F(Collapse, LaysTwoOfEveryThreeUnitsCutAndCutsTheOlderLayersWithTheGround) {
  ground(coneWithHollow);
  st.ventX = 640;
  st.scarpBaseX = 760;
  const double before = total();
  run();
  EXPECT_EQ(st.haltFlag, 1);
  EXPECT_EQ(st.slideDir, 1);
  EXPECT_EQ(st.layerColor[4], colour::kBrightWhite);
  const float cut = st.collapse.cut, laid = st.collapse.laid;
  EXPECT_GT(cut, 1000);
  EXPECT_EQ(laid, cut - std::floor(cut / 3));
  EXPECT_DOUBLE_EQ(total() - before, laid - cut);  // the settling moves, it does not make
  expectOlderLayersBelowTheGround();
  EXPECT_LT(s(700), 150 - 60);                                            // the flank is gone
  for (int x = 1; x < 640; ++x) ASSERT_EQ(s(x), coneWithHollow(x)) << x;  // behind the top
}

TEST_F(Collapse, FillsTheLowestGroundOfTheSpanFirstThenBuildsAFan) {
  // Every unit lands on ground as low as any in the span to be swept; the hollow fills before a
  // fan builds on the plain.
  ground(coneWithHollow);
  st.ventX = 640;
  st.scarpBaseX = 760;
  // Among equal lows the run-out search takes the farthest, a new low point is the one nearest
  // the top: the first unit lands at the far end of the hollow's floor, the next ones fill its
  // first row from the near end.
  int deposits = 0, checked = 0;
  std::vector<int> firstRow;
  plot.onDeposit = [&](int x) {
    if (st.haltFlag == 1) return;  // the section's redraw at the end
    ++deposits;
    if (firstRow.size() < 40) firstRow.push_back(x);
    const int a = st.collapse.spanStart, b = st.collapse.spanEnd;
    if (x < a || x > b) return;  // the span moved on past the low point
    ++checked;
    for (int y = a; y <= b; ++y) ASSERT_LE(s(x) - 1, s(y)) << "unit at " << x << " above " << y;
  };
  run();
  plot.onDeposit = nullptr;
  EXPECT_EQ(deposits, static_cast<int>(st.collapse.laid));
  std::vector<int> row = {939};
  for (int x = 900; x < 939; ++x) row.push_back(x);
  EXPECT_EQ(firstRow, row);
  EXPECT_GT(checked, deposits / 2);
  for (int x = 900; x < 940; ++x) EXPECT_GE(s(x), 0) << x;
  float fan = 0;
  for (int x = 800; x < 900; ++x) fan += s(x);
  EXPECT_GT(fan, 100);
}

// Each unit laid is drawn at once from the top of the layer below the avalanche up to the new
// ground, over a run-out whose older layers have thickness.
TEST_F(Collapse, EachUnitLaidIsDrawnFromTheTopOfTheLayerBelowUpToTheNewGround) {
  ground([](int x) { return std::max(20.0f, 150.0f - std::abs(x - 640)); });
  st.ventX = 640;
  st.scarpBaseX = 760;
  int deposits = 0, overThinnerLayers = 0;
  plot.onDeposit = [&](int x) {
    if (st.haltFlag == 1) return;  // the section's redraw at the end
    ++deposits;
    const auto& drawn = plot.calls.back();
    ASSERT_EQ(drawn.y1, 600 - st.layerTop(x, 3)) << "unit at " << x;
    ASSERT_EQ(drawn.y2, 600 - s(x)) << "unit at " << x;
    overThinnerLayers += st.layerTop(x, 2) < st.layerTop(x, 3);
  };
  run();
  plot.onDeposit = nullptr;
  EXPECT_EQ(deposits, static_cast<int>(st.collapse.laid));
  EXPECT_GT(overThinnerLayers, deposits / 2);
}

// Every unit cut is erased in black from the new ground two rows up, and over it dust rises from
// one row above the new ground up to Heim times the distance to the far end of the first span.
TEST_F(Collapse, DustRisesOverTheCutColumnUpToHeimTimesItsDistanceToTheToe) {
  ground(coneWithHollow);
  st.ventX = 640;
  st.scarpBaseX = 760;
  plot.calls.clear();
  run();
  const int far = st.collapse.runOutEnd;  // sliding right, the first span ends there
  const auto& calls = plot.calls;
  int cuts = 0, risen = 0;
  for (size_t i = 0; i + 3 < calls.size(); ++i) {
    const auto& cut = calls[i];         // the unit erased: from the new ground two rows up
    if (cut.op == "persistent") break;  // the section's redraw
    if (cut.op != "line" || cut.value != colour::kBlack || cut.x1 != cut.x2 || cut.y2 != cut.y1 - 2)
      continue;
    const auto& dust = calls[i + 3];
    ASSERT_EQ(dust.op, "point");
    ASSERT_EQ(dust.value, colour::kLightGrey);
    ASSERT_EQ(dust.x1, cut.x1);
    const float reach = st.heimCoef * std::abs(cut.x1 - static_cast<float>(far));
    ASSERT_LE(dust.y1, std::nearbyint(cut.y1 - 1)) << "column " << cut.x1;
    ASSERT_GE(dust.y1, std::nearbyint(cut.y1 - 1 - reach)) << "column " << cut.x1;
    ++cuts;
    risen += dust.y1 < cut.y1 - reach / 2;
  }
  EXPECT_EQ(cuts, static_cast<int>(st.collapse.cut));
  EXPECT_GT(risen, cuts / 4);
}

TEST_F(Collapse, TheToeRetreatsOneOverHeimColumnsASweepUntilTheSpanIsNarrow) {
  // A Heim coefficient above 0.5 runs as 0.5, below 0.05 as 0.05.
  struct Case {
    float typed, used;
    int retreat;
    float stopWidth;
  } cases[] = {{0.7f, 0.5f, 2, 60}, {0.25f, 0.25f, 4, 40}, {0.01f, 0.05f, 20, 31.58f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ground(coneWithHollow);
    st.ventX = 640;
    st.scarpBaseX = 700;
    st.heimCoef = c.typed;
    int toe = 0, head = 0, width = 0;
    run([&] {
      if (toe != 0) {
        EXPECT_EQ(toe - st.collapse.spanEnd, c.retreat);
        EXPECT_GT(width, c.stopWidth);  // the sweep just ended ran over a wide span
      }
      toe = st.collapse.spanEnd;
      head = st.collapse.spanStart;
      width = toe - head;
    });
    EXPECT_FLOAT_EQ(st.heimCoef, c.used);
    EXPECT_LE(width, c.stopWidth);
    EXPECT_GT(st.collapse.sweeps, 3);
  }
  // 0.7 runs exactly as 0.5 does.
  std::array<float, kColumns + 1> ground5{};
  for (const float typed : {0.5f, 0.7f}) {
    ground(coneWithHollow);
    st.ventX = 640;
    st.scarpBaseX = 700;
    st.heimCoef = typed;
    rig.c().rng.seed(5);
    run();
    if (typed == 0.5f) ground5 = st.surface;
  }
  EXPECT_EQ(st.surface, ground5);
}

// Under a high scarp the head waits while the toe retreats two columns a sweep: the sweeps go
// on while the span is wider than 60 columns and end when it is exactly 60.
TEST_F(Collapse, TheSweepsEndWhenTheSpanIsNoWiderThanTheStopWidth) {
  ground([](int x) { return x <= 640 || x >= 740 ? 1000.0f : 0.0f; });  // a wall ends the run-out
  st.ventX = 640;
  st.scarpBaseX = 700;
  st.heimCoef = 0.5f;
  std::vector<int> widths;
  run([&] { widths.push_back(st.collapse.spanEnd - st.collapse.spanStart); });
  ASSERT_FALSE(widths.empty());
  EXPECT_EQ(widths.front(), 98);  // 100 wide at the start
  EXPECT_EQ(widths.back(), 60);
  EXPECT_EQ(widths.size(), 20u);
}

TEST_F(Collapse, TheHeadWaitsCreepsThenSpeedsUpSoonerUnderALowerScarp) {
  // A plateau 100 high ends at the scarp top (640) and falls by `drop` to the scarp base (700).
  struct Case {
    float drop;
    std::vector<int> head;  // the span's first column after each sweep
  } cases[] = {
      {4, {643, 646, 649}},                            // t = 0: 3 a sweep at once
      {20, {640, 641, 641, 642, 642, 645, 648, 651}},  // t = 2
      {30, {640, 640, 641, 641, 642, 642, 643, 643, 645, 647, 649, 652, 654, 657, 660}},  // t = 3
      {40, {640, 640, 640, 641, 641, 642, 642, 643, 643, 644,
            644, 646, 647, 649, 651, 653, 655, 658, 660, 663}},             // t = 4
      {100, {640, 640, 640, 640, 640, 640, 640, 640, 640, 641, 641, 642}},  // t = 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    ground([&c](int x) {
      if (x <= 640) return 100.0f;
      if (x >= 700) return 100.0f - c.drop;
      return 100.0f - c.drop * static_cast<float>(x - 640) / 60.0f;
    });
    st.ventX = 640;
    st.scarpBaseX = 700;
    st.heimCoef = 0.05f;
    std::vector<int> head;
    run([&] {
      if (head.size() < c.head.size()) head.push_back(st.collapse.spanStart);
    });
    EXPECT_FLOAT_EQ(st.collapse.summit - st.collapse.baseHeight, c.drop);
    EXPECT_EQ(head, c.head);
  }
}

TEST_F(Collapse, RunOutEndsWhereTheGroundRisesAboveTheHeimLine) {
  // Summit 150 at 640; beyond the base the ground rises again in a wall at column 900, which stands
  // above the Heim line 150 - 0.2 x 260 = 98 there.
  ground([](int x) {
    if (x >= 900) return 120.0f;
    if (x == 890) return 100.0f;  // on the line, 150 - 0.2 x 250: not above it
    return std::max(0.0f, 150.0f - std::abs(x - 640));
  });
  st.ventX = 640;
  st.scarpBaseX = 760;
  run();
  EXPECT_EQ(st.collapse.runOutEnd, 900);
  for (int x = 901; x <= kColumns; ++x) ASSERT_EQ(s(x), 120) << x;
  // A wall at the base itself: only the scarp zone is swept.
  ground([](int x) { return x >= 760 ? 200.0f : std::max(0.0f, 150.0f - std::abs(x - 640)); });
  run();
  EXPECT_EQ(st.collapse.runOutEnd, 760);
  EXPECT_EQ(st.slideDir, 1);
  // A cone whose summit lies below the datum: the Heim line starts from the datum, so a wall half
  // a unit above 0 - 0.2 x 260 = -52 at column 900 ends the run-out there.
  ground([](int x) {
    if (x >= 900) return -51.5f;
    return -200.0f + std::max(0.0f, 150.0f - std::abs(x - 640));
  });
  run();
  EXPECT_EQ(st.collapse.runOutEnd, 900);
}

TEST_F(Collapse, AtTheSectionsEdgesNothingOutsideIsReadAndTheEdgeColumnIsCutOnceASweep) {
  // A flank rising to the right edge, collapsing to the left from a scarp top at column 1280:
  // beyond the edge the ground counts as level with the edge column, so the first sweep cuts
  // it once. Mirrored, from column 1, the neighbour is column 0 at the datum, and the first sweep
  // cuts column 1 down to the lowest ground.
  struct Case {
    int top, base;
    int16_t dir;
  } cases[] = {{1280, 1180, -1}, {1, 101, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    ground([&c](int x) { return std::max(0.0f, 280.0f - std::abs(x - c.top)); });
    st.ventX = static_cast<int16_t>(c.top);
    st.scarpBaseX = static_cast<int16_t>(c.base);
    const double before = total();
    float edgeAfterFirstSweep = -1;
    // The first yield follows the first column of the first sweep.
    rig.pump.onYield = [&] {
      if (edgeAfterFirstSweep < 0) edgeAfterFirstSweep = s(c.top);
    };
    st.haltFlag = 0;
    collapseSector(rig.c());
    rig.pump.onYield = nullptr;
    EXPECT_EQ(st.slideDir, c.dir);
    if (c.top == 1280) {
      EXPECT_FLOAT_EQ(edgeAfterFirstSweep, 279);
    } else {
      EXPECT_LT(edgeAfterFirstSweep, 100);
    }
    EXPECT_DOUBLE_EQ(total() - before, st.collapse.laid - st.collapse.cut);
    expectOlderLayersBelowTheGround();
  }
}

TEST_F(Collapse, ScarpsAndElevationsFromAnywhereStayInsideTheSection) {
  struct Case {
    int16_t top, base;
    float low;  // the ground's level; 20 columns round the scarp top stand 30 above it
  } cases[] = {{32767, -32768, 0}, {-5, 32767, 1e7f - 30}, {700, 640, -1e7f}, {640, 640, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    const int top = std::clamp<int>(c.top, 1, kColumns);
    ground([&](int x) { return std::abs(x - top) < 20 ? c.low + 30 : c.low; });
    st.ventX = c.top;
    st.scarpBaseX = c.base;
    const double before = total();
    run();
    EXPECT_EQ(st.haltFlag, 1);
    EXPECT_EQ(st.collapse.cut > 0, c.top != c.base);  // nothing lies strictly inside 640..640
    EXPECT_EQ(total() - before, st.collapse.laid - st.collapse.cut);
    for (int x = 1; x <= kColumns; ++x) ASSERT_TRUE(std::isfinite(s(x))) << x;
  }
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

// Through Erupt: the collapse's own turn, its pace and its end.
struct CollapseRun : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 1;
    for (int x = 1; x <= kColumns; ++x) {
      const float h = std::max(0.0f, 150.0f - std::abs(x - 640));
      st.surface[static_cast<size_t>(x)] = h;
      st.layerTop(x, 1) = h;
    }
    choose(f.mnuCol);
    f.txtCtop.setText("12.8");
    f.txtCbase.setText("15.2");
    f.txtStr.setText("0.2");
    f.Command1.click();
  }
};

TEST_F(CollapseRun, OneClickIsOneCollapseOnANewLayerPausedAFifthOfASecondASweepAtEverySpeed) {
  ASSERT_TRUE(f.cmdErupt.enabled());
  EXPECT_EQ(f.cmdErupt.caption(), "Collapse");
  for (Control* speed : {&f.mnuFast, &f.mnuSlow}) {
    SCOPED_TRACE(speed->name());
    speed->click();
    f.cmdErupt.setEnabled(true);
    std::vector<std::string> activity;
    f.observer = [&](Control& c) {
      if (&c == &f.activityPanel) activity.push_back(c.text());
    };
    const int16_t layer = st.curPhase + 1;
    const double t0 = rig.clock.now;
    f.cmdErupt.click();
    f.observer = nullptr;
    EXPECT_EQ(st.curPhase, layer);
    EXPECT_EQ(st.ventCol[static_cast<size_t>(layer)], 640);
    EXPECT_EQ(st.layerColor[static_cast<size_t>(layer)], colour::kBrightWhite);
    EXPECT_EQ(st.haltFlag, 0);
    EXPECT_NEAR(elapsedSince(t0, rig.clock.now), 0.2 * st.collapse.sweeps,
                1e-5 * st.collapse.sweeps);
    EXPECT_GT(st.collapse.sweeps, 5);
    ASSERT_FALSE(activity.empty());
    EXPECT_EQ(activity.front(), "Phase: " + std::to_string(layer) + "   Avalanching  ");
    EXPECT_EQ(std::count(activity.begin(), activity.end(), "Dike Intruding     "), 0);
    EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Sector Collapse");
    EXPECT_TRUE(f.cmdErupt.enabled());
  }
}

TEST_F(CollapseRun, HaltEndsTheCollapseAfterTheSweepInProgress) {
  int haltedIn = 0;
  rig.pump.onYield = [&] {
    if (st.collapse.sweeps == 2 && haltedIn == 0 && f.cmdHalt.reachable()) {
      haltedIn = 3;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  EXPECT_EQ(haltedIn, 3);
  EXPECT_EQ(st.collapse.sweeps, 3);
  EXPECT_EQ(st.curPhase, 2);
  EXPECT_EQ(st.haltFlag, 0);
  EXPECT_FLOAT_EQ(st.layerTop(700, 2), st.surface[700]);  // stored
}

}  // namespace
}  // namespace tovan
