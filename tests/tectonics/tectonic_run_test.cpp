// A tectonic step run from the window: Parameters > Tectonic, an option, OK, then the Erupt
// button that reads "Fault" or "Erode".
#include <gtest/gtest.h>

#include "fakes/fakes.h"

namespace tovan {
namespace {

// Each test drives a started program through its controls, over a small two-layer terrain set up
// beforehand. A click on Erupt returns only when the run is over, so a test that has to act during
// a run does it from the pump's onYield hook. Afterwards expectIdleAfter checks that the window is
// back at rest.
struct TectonicRun : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 2;
    for (int x = 1; x <= kColumns; ++x) {
      st.layerTop(x, 1) = 10;
      // A cone on a plain at 20: the crest at column 400 is 20 + 60 / 2 = 50, and from 60 columns
      // away on either side the max leaves 20.
      st.layerTop(x, 2) = 20 + std::max(0, 60 - std::abs(x - 400)) / 2.0f;
      st.surface[static_cast<size_t>(x)] = st.layerTop(x, 2);
    }
    st.layerColor[1] = colour::kLightRed;
    st.layerColor[2] = colour::kGreen;
  }
  void commit(Control& option) {
    choose(f.mnuTec);
    option.click();
    f.Command2.click();
    ASSERT_TRUE(f.cmdErupt.reachable());
  }
  void expectIdleAfter(const char* kind) {
    EXPECT_EQ(st.haltFlag, 0);
    EXPECT_EQ(f.messageLine.text(), std::string("Select Parameters or Continue with ") + kind);
    EXPECT_EQ(f.activityPanel.text(), "Dormant   ");
    EXPECT_TRUE(f.cmdErupt.enabled() && f.cmdErupt.isDefault());
    EXPECT_FALSE(f.cmdHalt.enabled());
    EXPECT_TRUE(f.Tectonic.visible() && f.Tectonic.enabled() && f.mnuPar.enabled());
  }
};

TEST_F(TectonicRun, AFaultRunsOnceAndTheRunEnds) {
  commit(f.opFault);
  EXPECT_EQ(f.cmdErupt.caption(), "Fault");
  f.txtTloc.setText("10");
  f.txtMag.setText("3");
  f.Command2.click();
  f.cmdErupt.click();
  expectIdleAfter("Faulting");
  EXPECT_EQ(st.curPhase, 2);  // a fault opens no layer
  EXPECT_FLOAT_EQ(st.layerTop(499, 2), 20);
  // The fault starts at column 500, out on the plain: 499 keeps its 20, while both layers at 500
  // drop by the magnitude 3, from 20 to 17 and from 10 to 7.
  EXPECT_FLOAT_EQ(st.layerTop(500, 2), 17);
  EXPECT_FLOAT_EQ(st.layerTop(500, 1), 7);
  EXPECT_FLOAT_EQ(st.surface[500], 17);
}

TEST_F(TectonicRun, ErosionRunsUntilHalt) {
  commit(f.opErode);
  EXPECT_EQ(f.cmdErupt.caption(), "Erode");
  long long first = rig.c().cyclesBegun;
  bool runningSeen = false;
  rig.pump.onYield = [&] {
    // One yield with the controls in this state is enough, since |= keeps it.
    runningSeen |= !f.cmdErupt.enabled() && !f.Tectonic.enabled() && f.Tectonic.visible();
    if (rig.c().cyclesBegun - first >= 4 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  EXPECT_TRUE(runningSeen);
  // Halt came during the fourth cycle, so a count still at 4 shows that no fifth began.
  EXPECT_EQ(rig.c().cyclesBegun - first, 4);
  expectIdleAfter("Erosion");
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(st.layerColor[3], colour::kYellow);
  EXPECT_LT(st.surface[400], 50);  // the cone's crest is lower
}

// The erosion ends with the cycle in progress, yet the halted mark stays in sight half a second,
// also when Halt is pressed at midnight exactly, when the timer reads 0.
TEST_F(TectonicRun, TheHaltedMarkStaysHalfASecondThoughTheRunEndsAtOnce) {
  for (const bool atMidnight : {false, true}) {
    SCOPED_TRACE(atMidnight ? "at midnight" : "by day");
    commit(f.opErode);
    // -1 stands for not seen yet, because 0 is a real clock reading at midnight.
    double shown = -1, gone = -1;
    f.observer = [&](Control& c) {
      if (&c != &f.messageLine) return;
      const bool marked = c.text().starts_with("(Halted) ");
      if (marked && shown < 0) shown = rig.clock.now;
      if (!marked && shown >= 0 && gone < 0) gone = rig.clock.now;
    };
    // Both passes share one program, so cycles are counted from here.
    const long long first = rig.c().cyclesBegun;
    rig.pump.onYield = [&] {
      if (rig.c().cyclesBegun - first >= 2 && f.cmdHalt.reachable()) {
        rig.pump.onYield = nullptr;
        if (atMidnight) rig.clock.now = 0;
        f.cmdHalt.click();
      }
    };
    f.cmdErupt.click();
    // The observer refers to this pass's locals and must not outlive them.
    f.observer = nullptr;
    ASSERT_GE(shown, 0);
    ASSERT_GE(gone, 0);
    if (atMidnight) {
      EXPECT_EQ(shown, 0);
    }
    EXPECT_GE(elapsedSince(shown, gone), 0.5);
    EXPECT_LT(elapsedSince(shown, gone), 0.55);
    expectIdleAfter("Erosion");
  }
}

}  // namespace
}  // namespace tovan
