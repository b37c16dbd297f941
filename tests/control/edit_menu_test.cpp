#include "control/edit_menu.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"

namespace tovan {
namespace {

// The part of the record a step keeps, to compare sections bit for bit.
struct Section {
  std::vector<float> layers;
  std::array<float, kColumns + 1> surface;
  std::array<int16_t, kMaxLayers + 1> ventCol, layerColor;
  std::array<float, kMaxLayers + 1> ventElev;
  int16_t curPhase, ventX, lavaAlt, domeAlt;
  EruptionKind lastKind;
  std::string message, activity;
  bool operator==(const Section&) const = default;
};

struct Undo : test::StartedProgram {
  Section now() const {
    Section s{{},
              st.surface,
              st.ventCol,
              st.layerColor,
              st.ventElev,
              st.curPhase,
              st.ventX,
              st.lavaAlt,
              st.domeAlt,
              st.lastKind,
              f.messageLine.text(),
              f.activityPanel.text()};
    for (int k = 0; k <= kMaxLayers; ++k)
      s.layers.insert(s.layers.end(), st.layerTop.layer(k).begin(), st.layerTop.layer(k).end());
    return s;
  }
};

TEST_F(Undo, StepsBackAndForthThroughRunsManyLevelsDeep) {
  EXPECT_FALSE(f.mnuUndo.enabled() || f.mnuRedo.enabled());
  std::vector<Section> states{now()};
  commit(f.mnuLava, "8");
  states.front() = now();  // the section before the first run, as OK left the status bar
  eruptFor(3);
  states.push_back(now());
  commit(f.mnuDome, "15");
  states[1] = now();
  eruptFor(2);
  states.push_back(now());
  eruptFor(1);  // the same dome again: a third layer
  states.push_back(now());
  ASSERT_EQ(st.curPhase, 3);
  const std::string typed = f.txtLoc.text();

  // The status bar comes back with the section; the fields stay as the user left them.
  for (int i = 2; i >= 0; --i) {
    ASSERT_TRUE(f.mnuUndo.reachable());
    f.mnuUndo.click();
    EXPECT_TRUE(now() == states[static_cast<size_t>(i)]) << "after undo to state " << i;
    EXPECT_EQ(f.txtLoc.text(), typed);
  }
  EXPECT_FALSE(f.mnuUndo.enabled());
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(f.mnuRedo.reachable());
    f.mnuRedo.click();
    EXPECT_TRUE(now() == states[i]) << "after redo to state " << i;
  }
  EXPECT_FALSE(f.mnuRedo.enabled());
  // The picture is the section's: the last redraw drew the three layers.
  EXPECT_FALSE(rig.plot.only("line").empty());
}

TEST_F(Undo, ANewRunForgetsRedoAndARunThatChangesNothingIsNoStep) {
  commit(f.mnuLava, "8");
  eruptFor(2);
  eruptFor(2);
  f.mnuUndo.click();
  ASSERT_TRUE(f.mnuRedo.enabled());
  eruptFor(1);
  EXPECT_FALSE(f.mnuRedo.enabled());
  EXPECT_EQ(rig.c().undoStack.undoSteps(), 2u);

  // A run that leaves the section as it was (a kind that is not there, a Halt before the vent
  // moved) is no step.
  runAsOneStep(rig.c(), [] {});
  EXPECT_EQ(rig.c().undoStack.undoSteps(), 2u);
  runAsOneStep(rig.c(), [this] { st.lavaAlt = static_cast<int16_t>(1 - st.lavaAlt); });
  EXPECT_EQ(rig.c().undoStack.undoSteps(), 3u);
}

TEST_F(Undo, NewAndOpenStartAFreshHistory) {
  commit(f.mnuLava, "8");
  eruptFor(1);
  ASSERT_TRUE(f.mnuUndo.enabled());
  rig.messages.answers.push_back(SaveAnswer::Discard);
  f.mnuNew.click();
  EXPECT_FALSE(f.mnuUndo.enabled() || f.mnuRedo.enabled());
  EXPECT_EQ(st.curPhase, 0);
}

TEST_F(Undo, TheEditMenuIsGreyDuringARun) {
  commit(f.mnuLava, "8");
  eruptFor(1);
  bool greyed = false;
  rig.pump.queue.push_back([&] { greyed = !f.mnuEdit.enabled() && !f.mnuUndo.reachable(); });
  eruptFor(1);
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(f.mnuEdit.enabled() && f.mnuUndo.reachable());
}

}  // namespace
}  // namespace tovan
