// The automatic cycle through the window model: the Auto item, the turns, the intervals and a
// whole history with what must hold after every phase of it.
#include "auto/auto_cycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
  turnsAt(8);
  EXPECT_GT(count("Erosion Interval"), 0);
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
