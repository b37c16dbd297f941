#include "control/driver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fakes/fakes.h"
#include "framing/phase.h"

namespace tovan {
namespace {

struct Driver : test::StartedProgram {
  void commit(Control& item, const char* location = "12.8") {
    choose(item);
    f.txtLoc.setText(location);
    f.Command1.click();
    ASSERT_TRUE(f.cmdErupt.enabled());
  }
  // Presses Halt, as a person would, at the first yield after `bursts` bursts have begun.
  void haltAfterBursts(long long bursts) {
    const long long first = rig.c().burstsBegun;
    rig.pump.onYield = [this, first, bursts] {
      if (rig.c().burstsBegun - first >= bursts && f.cmdHalt.reachable()) {
        rig.pump.onYield = nullptr;
        f.cmdHalt.click();
      }
    };
  }
  std::vector<float> pointRows() {
    std::vector<float> rows;
    for (const auto& c : rig.plot.only("point")) rows.push_back(c.y1);
    return rows;
  }
  // The pen widths the calls of `op` were drawn with (0 before any width was set).
  std::set<int> pensOf(const std::string& op) {
    std::set<int> widths;
    int pen = 0;
    for (const auto& c : rig.plot.calls) {
      if (c.op == "pen") pen = c.value;
      if (c.op == op) widths.insert(pen);
    }
    return widths;
  }
};

TEST_F(Driver, ARunIsVentLayerDikeEruptionCoolingUntilHalt) {
  commit(f.mnuLava);
  bool runningStateSeen = false;
  rig.pump.queue.push_back([&] {
    runningStateSeen = !f.mnuFile.enabled() && !f.mnuPar.enabled() && !f.mnuOpt.enabled() &&
                       !f.mnuHelp.enabled() && !f.Change.enabled() && f.Change.visible() &&
                       !f.cmdErupt.enabled() && f.cmdHalt.enabled() && f.cmdHalt.isDefault() &&
                       !f.Command1.enabled() && !f.Command3.enabled() &&
                       f.messageLine.text() == "Hawaiian (Basaltic) Lava Eruption";
  });
  haltAfterBursts(2);
  f.cmdErupt.click();
  EXPECT_TRUE(runningStateSeen);
  EXPECT_EQ(st.curPhase, 1);
  EXPECT_EQ(st.ventCol[1], 640);
  EXPECT_EQ(st.haltFlag, 0);
  EXPECT_EQ(st.burstNo, 2);
  EXPECT_FLOAT_EQ(st.layerTop(640, 1), st.surface[640]);
  // Idle again.
  EXPECT_TRUE(f.mnuFile.enabled() && f.mnuPar.enabled() && f.mnuSave.enabled());
  EXPECT_TRUE(f.cmdErupt.enabled() && f.cmdErupt.isDefault());
  EXPECT_FALSE(f.cmdHalt.enabled() || f.cmdHalt.isDefault());
  EXPECT_TRUE(f.Command1.enabled() && f.Command4.enabled() && f.Change.enabled());
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Lava Eruption");
  EXPECT_EQ(f.activityPanel.text(), "Dormant   ");

  // Erupt again: the next flow runs over the first, in the other colour.
  haltAfterBursts(1);
  f.cmdErupt.click();
  EXPECT_EQ(st.curPhase, 2);
  EXPECT_EQ(st.layerColor[2], 13);
}

TEST_F(Driver, HaltTwiceMarksBothPanelsTwice) {
  commit(f.mnuLava);
  const long long first = rig.c().burstsBegun;
  std::string activity, message;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun > first && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      const std::string before2 = f.activityPanel.text(), before1 = f.messageLine.text();
      f.cmdHalt.click();
      f.cmdHalt.click();
      activity = f.activityPanel.text();
      message = f.messageLine.text();
      EXPECT_EQ(activity, "(Halted) (Halted) " + before2);
      EXPECT_EQ(message, "(Halted) (Halted) " + before1);
    }
  };
  f.cmdErupt.click();
  EXPECT_FALSE(activity.empty());
  EXPECT_EQ(st.haltFlag, 0);
}

// The hint on how to hurry the cooling stands only while the dike cools: it goes as the cooling
// ends, before the run winds down.
TEST_F(Driver, TheCoolingHintGoesWithTheCooling) {
  commit(f.mnuStrom);
  haltAfterBursts(1);
  std::vector<std::string> messages;
  f.observer = [&](Control& c) {
    if (&c == &f.messageLine) messages.push_back(c.text());
  };
  f.cmdErupt.click();
  f.observer = nullptr;
  const std::string message = "(Halted) Strombolian (Scoria) Eruption";
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(messages.end() - 3, messages.end()),
            (std::vector<std::string>{message + kCoolingHint, message,
                                      "Select Parameters or Continue with Strombolian Eruption"}));
}

// On a tall volcano the dike cools for seconds after Halt; a second Halt draws the rest at once.
TEST_F(Driver, ASecondHaltDuringTheCoolingFinishesItAtOnce) {
  st.curPhase = 1;
  for (int x = 1; x <= kColumns; ++x) {
    st.layerTop(x, 1) = std::max(0.0f, 300.0f - std::abs(x - 640) * 0.5f);
    st.surface[static_cast<size_t>(x)] = st.layerTop(x, 1);
  }
  commit(f.mnuLava);
  haltAfterBursts(1);
  int coolingYields = 0;
  double coolingFrom = -1;
  std::string hinted;
  size_t coolingLines = 0;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel && c.text() == "Dike Cooling     ") {
      coolingFrom = rig.clock.now;
      coolingLines = rig.plot.only("line").size();
      rig.pump.onYield = [&] {
        if (++coolingYields != 20) return;
        hinted = f.messageLine.text();
        f.cmdHalt.click();
      };
    }
  };
  f.cmdErupt.click();
  f.observer = nullptr;
  const double cooled = elapsedSince(coolingFrom, rig.clock.now);
  // Twenty rows at their pace, then the rest at once, not 329 rows of 0.05 s.
  EXPECT_GE(cooled, 20 * 0.05 - 1e-9);
  EXPECT_LT(cooled, 21 * 0.05);
  EXPECT_EQ(hinted, "(Halted) Hawaiian (Basaltic) Lava Eruption" + std::string(kCoolingHint));
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Lava Eruption");
  // The whole dike is painted, as a full cooling paints it: rows 302 to 620 one at a time, black
  // in the deposits and red in the basement, then the whole vent as a redraw draws it.
  const auto lines = rig.plot.only("line");
  ASSERT_EQ(lines.size() - coolingLines, 319u + 2u);
  for (size_t i = 0; i < 319; ++i) {
    const auto& row = lines[coolingLines + i];
    EXPECT_EQ(row.y1, 302.0f + static_cast<float>(i)) << i;
    EXPECT_EQ(row.y2, row.y1) << i;
    EXPECT_EQ(row.value, row.y1 < 601 ? colour::kBlack : colour::kRed) << i;
  }
  EXPECT_EQ(lines.back().value, colour::kRed);
  EXPECT_EQ(lines.back().y1, 620.0f);
  // The next run cools at its pace again.
  EXPECT_FALSE(rig.c().coolAtOnce);
}

TEST_F(Driver, TheHundredthLayerIsTheLast) {
  st.curPhase = 99;
  commit(f.mnuLava);
  haltAfterBursts(1);
  f.cmdErupt.click();
  EXPECT_EQ(st.curPhase, 100);
  EXPECT_FALSE(f.mnuStatic.checked());
  // The next run finds the store full: static from its start, on layer 100.
  const int16_t colour = st.layerColor[100];
  haltAfterBursts(1);
  f.cmdErupt.click();
  EXPECT_EQ(st.curPhase, 100);
  EXPECT_EQ(st.layerColor[100], colour);
  EXPECT_TRUE(f.mnuStatic.checked());
  EXPECT_FALSE(f.mnuLava.enabled() || f.mnuDome.enabled() || f.mnuTec.enabled() ||
               f.mnuCol.enabled());

  test::TestRig full;
  full.start();
  full.st().curPhase = 100;
  full.form().mnuLava.setChecked(true);
  full.form().cmdErupt.setEnabled(true);
  full.pump.queue.push_back([&] {
    EXPECT_TRUE(full.form().mnuStatic.checked());  // before the first turn
    full.form().cmdHalt.click();
  });
  full.form().cmdErupt.click();
  EXPECT_EQ(full.st().curPhase, 100);
}

TEST_F(Driver, ManualVentStaysOneKilometreFromTheEdges) {
  struct Case {
    const char* km;
    int column;
    float ventKm;
  } cases[] = {{"0.5", 50, 1.0f},
               {"24", 1150, 23.0f},
               {"7.3", 365, 7.3f},
               {"0.99", 50, 0.99f},
               {"23.01", 1150, 23.01f}};  // rounded onto the limits
  for (const Case& c : cases) {
    f.txtLoc.setText(c.km);
    placeVent(rig.c());
    EXPECT_EQ(st.ventX, c.column) << c.km;
    EXPECT_FLOAT_EQ(st.ventKm, c.ventKm) << c.km;
    EXPECT_EQ(f.txtLoc.text(), c.km);
  }
  st.eruptKind = EruptionKind::SectorCollapse;
  st.ventX = 333;
  placeVent(rig.c());
  EXPECT_EQ(st.ventX, 333);  // a collapse keeps its scarp top
}

TEST_F(Driver, AutomaticVentWandersWithinItsBand) {
  f.mnuAuto.setChecked(true);
  st.lastKind = EruptionKind::Plinian;
  st.eruptKind = EruptionKind::BasalticLava;
  for (int i = 0; i < 300; ++i) {
    const int before = st.ventX = static_cast<int16_t>(50 + (i * 37) % 576);
    const std::string shown = f.txtLoc.text();
    placeVent(rig.c());
    EXPECT_GE(st.ventX, 50 - 400);
    EXPECT_LE(st.ventX, 625);
    EXPECT_LE(std::abs(st.ventX - before), 400 + 400);
    if (f.txtLoc.text() != shown) {
      // The box's handling put the vent on its 0.1 km grid.
      EXPECT_EQ(st.ventX % 5, 0);
      EXPECT_FLOAT_EQ(st.ventKm, std::stof(f.txtLoc.text()));
    }
  }
}

TEST_F(Driver, DikeRowsFollowTheVentGround) {
  constexpr auto kDome = EruptionKind::SilicicDome, kBasalt = EruptionKind::BasalticLava;
  struct Case {
    EruptionKind kind;
    float ground;
    float lastRow;
  } cases[] = {
      {kDome, 0, 600},    {kDome, 100, 505},   {kBasalt, -20, 620},  {kBasalt, 50, 550},
      {kBasalt, 1e6f, 0}, {kDome, 3.4e38f, 0}, {kBasalt, -1e6f, 629}};  // above the picture's top
                                                                        // row, nothing more is
                                                                        // drawn
  for (const Case& c : cases) {
    rig.plot.calls.clear();
    st.eruptKind = c.kind;
    st.ventX = 400;
    st.surface[400] = c.ground;
    const double t0 = rig.clock.now;
    intrudeDike(rig.c());
    const auto rows = pointRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 629);
    EXPECT_EQ(rows.back(), c.lastRow) << kindCode(c.kind) << " " << c.ground;
    EXPECT_NEAR(elapsedSince(t0, rig.clock.now), 0.05 * static_cast<double>(rows.size()), 1e-3);
    for (const auto& p : rig.plot.only("point")) EXPECT_EQ(p.value, 12);
    EXPECT_EQ(pensOf("point"), std::set<int>{2});  // the dike is two units wide
  }
  // Fast is three times Normal, not unbounded.
  st.surface[400] = 50;
  f.mnuFast.setChecked(true);
  rig.plot.calls.clear();
  const double t1 = rig.clock.now;
  intrudeDike(rig.c());
  EXPECT_NEAR(elapsedSince(t1, rig.clock.now), 0.05 / 3 * static_cast<double>(pointRows().size()),
              1e-3);
}

TEST_F(Driver, CoolingPaintsTheVentAsTheRedrawDrawsIt) {
  using Call = test::RecordingPlot::Call;
  auto line = [](float y1, float y2, int c) { return Call{"line", 300, y1, 300, y2, c, {}}; };
  // One row at a time: black in the deposits, red in the basement down to the vent mark's end;
  // then the whole vent, feeder first, as the redraw draws the youngest one.
  auto cooled = [&](int firstRow, float ventElev) {
    std::vector<Call> calls;
    for (int row = firstRow; row <= 620; ++row)
      calls.push_back(line(static_cast<float>(row), static_cast<float>(row), row < 601 ? 0 : 4));
    if (ventElev > 0) calls.push_back(line(600, 601 - ventElev, 0));
    calls.push_back(line(620, 601, 4));
    return calls;
  };
  struct Case {
    int16_t phase;
    float groundBelow;  // the top of the layer under the new one, at the vent
    int firstRow;
    bool staticVent = false;  // the current layer's vent lies elsewhere: a static eruption
  } cases[] = {{1, 0, 601},
               {3, 40, 562},
               {3, 1e7f, 0},  // far above the picture's top
               // Its feeder reaches the top of the layer below the current one, where the rows
               // began, whatever the current layer's vent holds.
               {3, 40, 562, true}};
  for (const Case& c : cases) {
    st.ventX = 300;
    st.curPhase = c.phase;
    st.layerTop(300, c.phase - 1) = c.groundBelow;
    st.layerTop(300, c.phase) = c.groundBelow + 20;
    st.ventCol[static_cast<size_t>(c.phase)] = c.staticVent ? 500 : 300;
    st.ventElev[static_cast<size_t>(c.phase)] = c.staticVent ? 25 : c.groundBelow;
    rig.plot.calls.clear();
    const int yields = rig.pump.calls;
    coolDike(rig.c());
    std::vector<Call> drawn = rig.plot.only("line");
    EXPECT_EQ(drawn, cooled(c.firstRow, c.groundBelow)) << c.groundBelow;
    EXPECT_EQ(pensOf("line"), std::set<int>{2});
    // Still a step and a yield for every row down to 630, where a Halt may come.
    EXPECT_EQ(rig.pump.calls - yields, 631 - std::max(c.firstRow, 0)) << c.groundBelow;
  }
}

TEST_F(Driver, EndPhaseClipsOlderLayersOnlyAfterACollapse) {
  auto build = [this] {
    st.curPhase = 3;
    for (int x = 1; x <= kColumns; ++x) {
      st.layerTop(x, 1) = 10;
      st.layerTop(x, 2) = 20;
      st.surface[static_cast<size_t>(x)] = x > 600 && x < 680 ? 5.0f : 30.0f;  // a caldera floor
    }
    st.ventCol = {};
    st.ventCol[1] = 630;  // the first layer's feeder stands above the basement's top
    st.layerTop(630, 0) = 0;
    st.ventElev[1] = 8;
    st.ventCol[2] = 640;
    st.ventElev[2] = 25;
  };
  build();
  endPhase(rig.c());
  EXPECT_FLOAT_EQ(st.layerTop(640, 3), 5);
  EXPECT_FLOAT_EQ(st.layerTop(640, 2), 20);  // no caldera: older layers untouched
  EXPECT_FLOAT_EQ(st.ventElev[2], 10);       // but the feeders stay inside their rock
  EXPECT_FLOAT_EQ(st.ventElev[1], 0);
  EXPECT_EQ(st.stepBusy, 0);

  build();
  f.Change.setVisible(true);
  f.chkCaldDiat.setChecked(true);
  st.haltFlag = 1;
  std::vector<std::string> texts;
  f.observer = [&](Control& c) {
    if (&c == &f.activityPanel) texts.push_back(c.text());
  };
  endPhase(rig.c());
  f.observer = nullptr;
  EXPECT_EQ(texts, std::vector<std::string>{"Phase: 3   (Collapsing)   "});
  for (int k = 0; k <= 2; ++k) EXPECT_FLOAT_EQ(st.layerTop(640, k), k == 0 ? 0 : 5) << k;
  EXPECT_FLOAT_EQ(st.layerTop(100, 2), 20);  // outside the caldera nothing moves
  EXPECT_EQ(st.stepBusy, 0);
}

// A feeder is clipped to its rock wherever its vent stands in the section, at either edge too; a
// vent column outside the section (a file may hold any) has no rock to clip it to.
TEST_F(Driver, EndPhaseClipsFeedersAtTheSectionsEdges) {
  st.curPhase = 4;
  for (int x = 1; x <= kColumns; ++x) {
    for (int k = 0; k <= 3; ++k) st.layerTop(x, k) = static_cast<float>(5 * k);
    st.surface[static_cast<size_t>(x)] = 30;
  }
  const int16_t vents[] = {0, 1, 1280, 1281, 0};
  for (size_t k = 1; k <= 4; ++k) {
    st.ventCol[k] = vents[k];
    st.ventElev[k] = 25;
  }
  endPhase(rig.c());
  EXPECT_FLOAT_EQ(st.ventElev[1], 0);  // column 1, in the basement
  EXPECT_FLOAT_EQ(st.ventElev[2], 5);  // column 1280, in layer 1
  EXPECT_FLOAT_EQ(st.ventElev[3], 25);
  EXPECT_FLOAT_EQ(st.ventElev[4], 25);
}

// Whatever the stack looked like, after a clipping no layer stands above a younger one, and the
// youngest layer is the ground. The basement is clipped only under a single layer.
TEST_F(Driver, EndPhaseLeavesEveryColumnOrderedAfterAClipping) {
  f.Change.setVisible(true);
  f.chkCaldDiat.setChecked(true);
  st.haltFlag = 1;
  for (int layers : {1, 2, 7, 40}) {
    SCOPED_TRACE(layers);
    rig.c().rng.seed(static_cast<uint64_t>(layers));
    st.curPhase = static_cast<int16_t>(layers);
    for (int k = 0; k <= layers; ++k)
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = rig.c().rng.next() * 200 - 50;
    for (int x = 1; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = rig.c().rng.next() * 200 - 50;
    endPhase(rig.c());
    for (int x = 1; x <= kColumns; ++x) {
      ASSERT_EQ(st.layerTop(x, layers), st.surface[static_cast<size_t>(x)]);
      for (int k = layers == 1 ? 1 : 2; k <= layers; ++k)
        ASSERT_LE(st.layerTop(x, k - 1), st.layerTop(x, k)) << "column " << x << " layer " << k;
    }
  }
}

// One pass per older layer, each shown; over a single layer the one pass orders the basement.
TEST_F(Driver, FaultClippingShowsOnePassPerOlderLayer) {
  f.Tectonic.setVisible(true);
  f.opFault.setChecked(true);
  for (int n : {7, 1}) {
    SCOPED_TRACE(n);
    st.curPhase = static_cast<int16_t>(n);
    for (int x = 1; x <= kColumns; ++x) {
      for (int k = 0; k < n; ++k) st.layerTop(x, k) = static_cast<float>(10 * k);
      st.surface[static_cast<size_t>(x)] = x < 640 ? 100.0f : -20.0f;  // the downthrown block
    }
    std::vector<std::string> texts;
    f.observer = [&](Control& c) {
      if (&c == &f.activityPanel) texts.push_back(c.text());
    };
    endPhase(rig.c());
    f.observer = nullptr;
    std::vector<std::string> expected;
    for (int q = n - 1; q >= std::min(n - 1, 1); --q)
      expected.push_back("Phase: " + std::to_string(n) + "   Faulting " + std::to_string(q));
    EXPECT_EQ(texts, expected);
    for (int k = 0; k < n; ++k) {
      EXPECT_FLOAT_EQ(st.layerTop(700, k), k == 0 && n > 1 ? 0 : -20) << k;
      EXPECT_FLOAT_EQ(st.layerTop(100, k), static_cast<float>(10 * k)) << k;
    }
  }
}

// The panel that is up decides which clipping runs: a caldera box left checked clips nothing at
// the end of a tectonic step, and the Faulting option clips nothing once its panel is gone.
TEST_F(Driver, EndPhaseClipsOnlyForThePanelThatIsUp) {
  f.chkCaldDiat.setChecked(true);
  f.opFault.setChecked(true);
  st.haltFlag = 1;
  struct Case {
    Control* panel;  // shown, or none
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {nullptr, {}},
      {&f.Change, {"Phase: 3   (Collapsing)   "}},
      {&f.Tectonic, {"Phase: 3   Faulting 2", "Phase: 3   Faulting 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel ? c.panel->name() : "no panel");
    f.Change.setVisible(c.panel == &f.Change);
    f.Tectonic.setVisible(c.panel == &f.Tectonic);
    st.curPhase = 3;
    for (int x = 1; x <= kColumns; ++x) {
      st.layerTop(x, 1) = 10;
      st.layerTop(x, 2) = 20;
      st.surface[static_cast<size_t>(x)] = 5;
    }
    std::vector<std::string> texts;
    f.observer = [&](Control& panel) {
      if (&panel == &f.activityPanel) texts.push_back(panel.text());
    };
    endPhase(rig.c());
    f.observer = nullptr;
    EXPECT_EQ(texts, c.texts);
    EXPECT_FLOAT_EQ(st.layerTop(640, 2), c.panel ? 5.0f : 20.0f);
  }
}

}  // namespace
}  // namespace tovan
