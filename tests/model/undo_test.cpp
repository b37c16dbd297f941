#include "model/undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace tovan {
namespace {

struct History : ::testing::Test {
  test::TestRig rig;
  Program& program = rig.c();
  SimState& st = rig.st();
  UndoStack& undo = rig.c().undoStack;
  void SetUp() override { rig.start(); }

  // A run that changes what `change` changes, recorded as Erupt records it.
  template <class Change>
  void run(Change change) {
    UndoStack::Snapshot before = undo.capture(program);
    change();
    undo.recordRun(program, std::move(before));
  }
};

TEST_F(History, UnsavedIsWhatAFileKeepsNotTheVent) {
  EXPECT_FALSE(undo.unsaved(st));
  st.ventX = 99;  // typing a location moves the vent
  EXPECT_FALSE(undo.unsaved(st));
  for (auto change :
       {+[](SimState& s) { s.layerTop(7, 100) = 1; }, +[](SimState& s) { s.layerColor[3] = 4; },
        +[](SimState& s) { s.plinAlt = 1; }, +[](SimState& s) { s.ventElev[1] = 2; },
        +[](SimState& s) { s.curPhase = 1; }}) {
    SimState& s = st;
    const SimState kept = s;
    change(s);
    EXPECT_TRUE(undo.unsaved(s));
    undo.markSaved(s);
    EXPECT_FALSE(undo.unsaved(s));
    s = kept;
    EXPECT_TRUE(undo.unsaved(s));  // back to what is no longer the saved section
    undo.markSaved(s);
  }
}

TEST_F(History, UndoingBackToTheSavedSectionLeavesNothingUnsaved) {
  run([&] { st.layerTop(5, 1) = 3, st.curPhase = 1; });
  EXPECT_TRUE(undo.unsaved(st));
  undo.undo(program);
  EXPECT_FALSE(undo.unsaved(st));
  undo.redo(program);
  EXPECT_TRUE(undo.unsaved(st));
}

// Undo puts back everything the step holds, each toggle into its own place; Redo the run's.
TEST_F(History, UndoAndRedoPutBackEveryPartOfTheStep) {
  const auto parts = [](const SimState& s, const Form& f) {
    return std::vector<std::string>{
        std::to_string(s.pfAlt),    std::to_string(s.stromAlt),
        std::to_string(s.lavaAlt),  std::to_string(s.domeAlt),
        std::to_string(s.plinAlt),  std::to_string(s.ventX),
        std::to_string(s.ventKm),   std::to_string(kindCode(s.lastKind)),
        std::to_string(s.caldLeft), std::to_string(s.caldRight),
        f.messageLine.text(),       f.activityPanel.text()};
  };
  st.pfAlt = 1, st.stromAlt = 0, st.lavaAlt = 1, st.domeAlt = 0, st.plinAlt = 1;
  const std::vector<std::string> before = parts(st, program.form);
  run([&] {
    st.pfAlt = 0, st.stromAlt = 1, st.lavaAlt = 0, st.domeAlt = 1, st.plinAlt = 0;
    st.ventX = 333, st.ventKm = 6.66f, st.lastKind = EruptionKind::Plinian;
    st.caldLeft = 300, st.caldRight = 360;
    program.form.messageLine.setText("Plinian (Pumice) Eruption");
    program.form.activityPanel.setText("Phase: 0   Burst: 3");
  });
  const std::vector<std::string> after = parts(st, program.form);
  undo.undo(program);
  EXPECT_EQ(parts(st, program.form), before);
  undo.redo(program);
  EXPECT_EQ(parts(st, program.form), after);
}

// The memory of a hundred steps: rows that did not change are shared with the step before, so
// laying layers costs about two rows a step; a hundred steps that move every layer (faults)
// cost a hundred whole stacks.
TEST_F(History, AHundredStepsShareWhatTheyDidNotChange) {
  constexpr std::size_t kRow = sizeof(UndoStack::Row);
  for (int n = 1; n <= 130; ++n) {
    run([&, k = (n - 1) % kMaxLayers + 1] {
      st.curPhase = static_cast<int16_t>(k);
      for (int x = 1; x <= kColumns; ++x)
        st.surface[static_cast<size_t>(x)] = st.layerTop(x, k) += 1;
    });
  }
  EXPECT_EQ(undo.undoSteps(), UndoStack::kDepth);
  const std::size_t layering = undo.bytes();
  EXPECT_LT(layering, UndoStack::kDepth * 3 * kRow);
  RecordProperty("bytes_for_100_layering_steps", std::to_string(layering));

  undo.restart(program);
  for (int n = 1; n <= 100; ++n)
    run([&] {
      for (int k = 0; k <= kMaxLayers; ++k)
        for (int x = 0; x <= kColumns; ++x) st.layerTop(x, k) += 1;
      for (float& s : st.surface) s += 1;
    });
  const std::size_t faulting = undo.bytes();
  EXPECT_GT(faulting, 100 * 102 * kRow);
  EXPECT_LT(faulting, 55'000'000u);
  RecordProperty("bytes_for_100_faulting_steps", std::to_string(faulting));
}

// The status texts a step keeps back count too, each as long as it is.
TEST_F(History, TheTextsAStepKeepsCountInItsMemory) {
  const std::string longText(4000, 'x');
  const auto stepWith = [&](const std::string& message, const std::string& activity) {
    undo.restart(program);
    program.form.messageLine.setText(message);
    program.form.activityPanel.setText(activity);
    run([&] { st.layerTop(5, 1) += 1; });
    return undo.bytes();
  };
  const std::size_t plain = stepWith("m", "a");
  EXPECT_GE(stepWith(longText, "a"), plain + longText.size());
  EXPECT_GE(stepWith("m", longText), plain + longText.size());
}

}  // namespace
}  // namespace tovan
