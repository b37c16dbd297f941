// The automatic cycle through the window model: the Auto item, the turns, the intervals and a
// whole history with what must hold after every phase of it.
#include "auto/auto_cycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "model/invariants.h"

namespace tovan {
namespace {

using ::testing::IsEmpty;

struct Auto : test::StartedProgram {
  // Every text the message line showed.
  std::vector<std::string> messages;
  void SetUp() override {
    StartedProgram::SetUp();
    f.observer = [this](Control& c) {
      if (&c == &f.messageLine) messages.push_back(c.text());
    };
  }
  void TearDown() override { f.observer = nullptr; }
  int count(const std::string& text) const {
    return static_cast<int>(std::count(messages.begin(), messages.end(), text));
  }
};

TEST_F(Auto, TheItemPutsTheWindowInAutomaticMode) {
  choose(f.mnuAuto);
  EXPECT_TRUE(f.mnuAuto.checked());
  EXPECT_FALSE(f.mnuLava.checked());
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_FALSE(f.Change.visible());
  EXPECT_FALSE(f.Tectonic.visible());
  EXPECT_EQ(f.messageLine.text(), "Auto Eruption Parameters Chosen");
  EXPECT_EQ(f.modePanel.text(), "Auto Erupt");
  EXPECT_TRUE(f.cmdErupt.enabled() && f.cmdErupt.isDefault());
  EXPECT_FALSE(f.cmdHalt.enabled() || f.cmdHalt.isDefault());
  for (Control* c : {&f.Command1, &f.Command2, &f.Command3, &f.Command4})
    EXPECT_FALSE(c->enabled()) << c->name();
}

TEST_F(Auto, TheFirstTurnTakesKindOneAsTheKindBefore) {
  choose(f.mnuAuto);
  autoCycle(rig.c());
  EXPECT_EQ(st.lastKind, EruptionKind::PyroclasticFlow);
  EXPECT_EQ(st.curPhase, 1);
  EXPECT_EQ(f.Change.caption(), "Auto Eruption Parameters");
  EXPECT_EQ(f.Tectonic.caption(), "Auto Tectonic Parameters");
}

// Faulting needs more than four layers, erosion more than seven; then they come now and then.
TEST_F(Auto, IntervalsWaitForTheirPhase) {
  choose(f.mnuAuto);
  const auto turnsAt = [this](int phase) {
    messages.clear();
    for (int i = 0; i < 60; ++i) {
      st.curPhase = static_cast<int16_t>(phase);
      autoCycle(rig.c());
    }
  };
  turnsAt(4);
  EXPECT_EQ(count("Faulting Interval"), 0);
  EXPECT_EQ(count("Erosion Interval"), 0);
  turnsAt(5);
  EXPECT_GT(count("Faulting Interval"), 0);
  EXPECT_EQ(count("Erosion Interval"), 0);
  turnsAt(7);
  EXPECT_GT(count("Faulting Interval"), 0);
  EXPECT_EQ(count("Erosion Interval"), 0);
  turnsAt(8);
  EXPECT_GT(count("Erosion Interval"), 0);
}

// Each interval shows the tectonic panel, names itself and the phase, and captions Erupt for
// what it runs, before its process starts.
TEST_F(Auto, IntervalsShowTheirPanelBeforeTheyRun) {
  choose(f.mnuAuto);
  struct Seen {
    std::string activity, caption;
    bool tectonic, change, legend;
  };
  std::map<std::string, Seen> seen;
  rig.pump.onYield = [&] {
    const std::string m = f.messageLine.text();
    if ((m == "Faulting Interval" || m == "Erosion Interval") && !seen.count(m))
      seen[m] = {f.activityPanel.text(), f.cmdErupt.caption(), f.Tectonic.visible(),
                 f.Change.visible(), f.Legend.visible()};
  };
  for (int i = 0; i < 100 && seen.size() < 2; ++i) {
    st.curPhase = 8;
    autoCycle(rig.c());
  }
  rig.pump.onYield = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  const Seen& fault = seen["Faulting Interval"];
  EXPECT_EQ(fault.activity, "Auto Phase: 8   (Dormant)     ");
  EXPECT_EQ(fault.caption, "Fault");
  const Seen& erosion = seen["Erosion Interval"];
  EXPECT_EQ(erosion.activity, "Auto Phase: 8   (Dormant)  Cycle:   ");
  EXPECT_EQ(erosion.caption, "Erode");
  for (const Seen* s : {&fault, &erosion}) EXPECT_TRUE(s->tectonic && !s->change && !s->legend);
}

// An interval needs a draw above its threshold, compared in single precision: a draw of exactly
// 0.8 runs no faulting interval and one of exactly 0.9 no erosion interval; the next draw up
// runs one. The faulting draw comes first in a turn, the erosion draw second.
TEST_F(Auto, AnIntervalNeedsADrawAboveItsThreshold) {
  choose(f.mnuAuto);
  const float justAbove8 = std::nextafter(0.8f, 1.0f), justAbove9 = std::nextafter(0.9f, 1.0f);
  const struct {
    uint64_t seed;
    int draw;  // which draw of the turn is the case
    float value;
    int16_t phase;
    const char* interval;
    int runs;
  } cases[] = {
      {55637578, 1, 0.8f, 5, "Faulting Interval", 0},
      {54279097, 1, justAbove8, 5, "Faulting Interval", 1},
      {40575803, 2, 0.9f, 8, "Erosion Interval", 0},
      {11360180, 2, justAbove9, 8, "Erosion Interval", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    Random probe;
    probe.seed(c.seed);
    const float first = probe.next();
    const float value = c.draw == 1 ? first : probe.next();
    ASSERT_EQ(value, c.value) << "the seed gives the case's draw";
    if (c.draw == 2) {
      ASSERT_LE(first, 0.8f) << "and no fault before it";
    }
    messages.clear();
    st.curPhase = c.phase;
    rig.c().rng.seed(c.seed);
    autoCycle(rig.c());
    EXPECT_EQ(count(c.interval), c.runs);
  }
}

// A Halt pressed during a faulting interval ends the turn once the fault is done: no layer opens
// for an eruption and none runs (an erosion interval drawn in the same turn still opens its
// sediment layer).
TEST_F(Auto, AHaltDuringAFaultEndsTheTurnWithoutAnEruption) {
  rig.c().rng.seed(5);
  st.curPhase = 5;
  choose(f.mnuAuto);
  int phaseAtHalt = -1;
  size_t messagesAtHalt = 0;
  rig.pump.onYield = [&] {
    if (phaseAtHalt < 0 && f.messageLine.text() == "Faulting Interval" && f.cmdHalt.reachable()) {
      phaseAtHalt = st.curPhase;
      messagesAtHalt = messages.size();
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  ASSERT_GE(phaseAtHalt, 5) << "no faulting interval came";
  const std::vector<std::string> after(messages.begin() + static_cast<long>(messagesAtHalt),
                                       messages.end());
  const bool eroded = std::count(after.begin(), after.end(), "Erosion Interval") > 0;
  EXPECT_EQ(st.curPhase, phaseAtHalt + (eroded ? 1 : 0));
  for (const char* eruption : {"Pyroclastic Flow/Surge Eruption", "Strombolian (Scoria) Eruption",
                               "Hawaiian (Basaltic) Lava Eruption", "Dome (Silicic) Lava Eruption",
                               "Plinian (Pumice) Eruption"})
    EXPECT_EQ(std::count(after.begin(), after.end(), eruption), 0) << eruption;
  EXPECT_EQ(f.cmdErupt.caption(), "Erupt");
}

// Each kind the cycle draws shows its own panel: the message line names the kind, the tephra
// kinds show their rows with their captions, the lava kinds the location row alone.
TEST_F(Auto, EachKindShowsItsPanel) {
  const struct {
    EruptionKind kind;
    const char *message, *strength, *caldera;  // null: a lava kind, the location row alone
  } panels[] = {
      {EruptionKind::PyroclasticFlow, "Pyroclastic Flow/Surge Eruption", "Heim Coef.", "Caldera"},
      {EruptionKind::Strombolian, "Strombolian (Scoria) Eruption", "Strength", "Diatreme"},
      {EruptionKind::BasalticLava, "Hawaiian (Basaltic) Lava Eruption", nullptr, nullptr},
      {EruptionKind::SilicicDome, "Dome (Silicic) Lava Eruption", nullptr, nullptr},
      {EruptionKind::Plinian, "Plinian (Pumice) Eruption", "Strength", "Caldera"},
  };
  rig.c().rng.seed(11);
  choose(f.mnuAuto);
  std::set<EruptionKind> seen;
  for (int turn = 0; turn < 40; ++turn) {
    st.curPhase = 3;  // no intervals
    autoCycle(rig.c());
    SCOPED_TRACE(testing::Message() << "turn " << turn << ", kind " << kindCode(st.eruptKind));
    const auto* panel = std::find_if(std::begin(panels), std::end(panels),
                                     [&](const auto& p) { return p.kind == st.eruptKind; });
    ASSERT_NE(panel, std::end(panels));
    seen.insert(st.eruptKind);
    EXPECT_EQ(f.messageLine.text(), panel->message);
    EXPECT_TRUE(f.Change.visible() && f.txtLoc.visible() && f.labLoc.visible());
    EXPECT_EQ(f.txtStr.visible(), panel->strength != nullptr);
    EXPECT_EQ(f.panTephra.visible(), panel->strength != nullptr);
    if (panel->strength) {
      EXPECT_EQ(f.labStr.caption(), panel->strength);
      EXPECT_EQ(f.chkCaldDiat.caption(), panel->caldera);
    }
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(Auto, StaticEruptionsRunNoLavaAndNoIntervals) {
  st.curPhase = 10;
  f.mnuStatic.setChecked(true);
  choose(f.mnuAuto);
  for (int i = 0; i < 40; ++i) {
    autoCycle(rig.c());
    ASSERT_NE(st.eruptKind, EruptionKind::BasalticLava);
    ASSERT_NE(st.eruptKind, EruptionKind::SilicicDome);
  }
  EXPECT_EQ(st.curPhase, 10);
  EXPECT_EQ(count("Faulting Interval") + count("Erosion Interval"), 0);
  EXPECT_EQ(count("Hawaiian (Basaltic) Lava Eruption") + count("Dome (Silicic) Lava Eruption"), 0);
}

// A whole seeded history, checked after every turn.
TEST_F(Auto, AHistoryKeepsTheRecordSoundAfterEveryPhase) {
  rig.c().rng.seed(77);
  choose(f.mnuAuto);
  int turns = 0;
  while (st.curPhase < kMaxLayers && turns < 400) {
    autoCycle(rig.c());
    ++turns;
    ASSERT_THAT(recordFaults(st, st.curPhase), IsEmpty()) << "after turn " << turns;
  }
  EXPECT_EQ(st.curPhase, kMaxLayers);
}

// An automatic history has no end of its own: once the section holds its hundred layers the turns
// go on static, without intervals and without lava, until Halt.
TEST_F(Auto, AnAutomaticRunGoesOnStaticPastTheHundredthLayerUntilHalt) {
  const std::vector<std::string> eruptions = {
      "Pyroclastic Flow/Surge Eruption", "Strombolian (Scoria) Eruption",
      "Hawaiian (Basaltic) Lava Eruption", "Dome (Silicic) Lava Eruption",
      "Plinian (Pumice) Eruption"};
  const auto isEruption = [&](const std::string& text) {
    return std::find(eruptions.begin(), eruptions.end(), text) != eruptions.end();
  };
  rig.c().rng.seed(3);
  st.curPhase = 99;
  choose(f.mnuAuto);
  size_t staticFrom = 0;  // the messages shown once the turns went static
  f.observer = [&](Control& c) {
    if (&c == &f.messageLine) messages.push_back(c.text());
    if (&c == &f.mnuStatic && c.checked()) staticFrom = messages.size();
  };
  bool halted = false;
  rig.pump.onYield = [&] {
    if (staticFrom == 0 || !f.cmdHalt.reachable()) return;
    if (std::count_if(messages.begin() + static_cast<long>(staticFrom), messages.end(),
                      isEruption) < 3)
      return;
    rig.pump.onYield = nullptr;
    halted = true;
    f.cmdHalt.click();
  };
  f.cmdErupt.click();
  ASSERT_TRUE(halted) << "the run ended before three static turns";
  EXPECT_EQ(st.curPhase, kMaxLayers);
  EXPECT_TRUE(f.mnuStatic.checked());
  const std::vector<std::string> after(messages.begin() + static_cast<long>(staticFrom),
                                       messages.end());
  for (const char* absent : {"Hawaiian (Basaltic) Lava Eruption", "Dome (Silicic) Lava Eruption",
                             "Faulting Interval", "Erosion Interval"})
    EXPECT_EQ(std::count(after.begin(), after.end(), absent), 0) << absent;
  EXPECT_EQ(st.haltFlag, 0);
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Auto Eruption");
  EXPECT_TRUE(f.cmdErupt.enabled());
  EXPECT_TRUE(f.mnuSave.enabled());
}

// A start-up history halted early ends its halt with it: Erupt then writes the rest.
TEST_F(Auto, AHaltedStartUpHistoryContinuesWithErupt) {
  test::TestRig fresh;
  fresh.process.args = "/a";
  fresh.c().rng.seed(4);
  Form& ff = fresh.form();
  bool halted = false;
  fresh.pump.onYield = [&] {
    if (!halted && fresh.st().curPhase >= 3 && ff.cmdHalt.reachable()) {
      halted = true;
      ff.cmdHalt.click();
    }
  };
  fresh.start();
  fresh.pump.onYield = nullptr;
  ASSERT_LT(fresh.st().curPhase, 10);
  EXPECT_EQ(ff.messageLine.text(), "Select Parameters or Continue with Auto Erupt");
  ASSERT_TRUE(ff.cmdErupt.reachable());
  // The history goes on past its hundredth layer until Halt: halt it once the section is full.
  fresh.pump.onYield = [&] {
    if (ff.mnuStatic.checked() && ff.cmdHalt.reachable()) {
      fresh.pump.onYield = nullptr;
      ff.cmdHalt.click();
    }
  };
  ff.cmdErupt.click();
  fresh.pump.onYield = nullptr;
  EXPECT_EQ(fresh.st().curPhase, kMaxLayers);
}

TEST_F(Auto, TheASwitchWritesTheHistoryAtStartUpUntilHaltAndALaterNewOnlyArmsIt) {
  test::TestRig fresh;
  fresh.process.args = "/a";
  fresh.c().rng.seed(4);
  // Halt once the history has gone on static past its hundredth layer.
  fresh.pump.onYield = [&fresh] {
    Form& f = fresh.form();
    if (f.mnuStatic.checked() && f.cmdHalt.reachable()) {
      fresh.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  fresh.start();
  EXPECT_EQ(fresh.st().curPhase, kMaxLayers);
  EXPECT_TRUE(fresh.form().mnuStatic.checked());
  EXPECT_EQ(fresh.form().messageLine.text(), "Select Parameters or Continue with Auto Erupt");
  EXPECT_EQ(fresh.form().activityPanel.text(), "Dormant    ");
  EXPECT_TRUE(fresh.form().cmdErupt.enabled());
  EXPECT_EQ(fresh.st().haltFlag, 0);

  fresh.messages.answers.push_back(SaveAnswer::Discard);
  fresh.form().mnuNew.click();
  EXPECT_EQ(fresh.st().curPhase, 0);
  EXPECT_TRUE(fresh.form().mnuAuto.checked());
  EXPECT_EQ(fresh.form().messageLine.text(), "Select Erupt Parameters or Continue with Auto Erupt");
  EXPECT_TRUE(fresh.form().cmdErupt.enabled());
}

}  // namespace
}  // namespace tovan
