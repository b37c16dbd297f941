#include "eruptions/column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fakes/fakes.h"

namespace tovan {
namespace {

struct Column : test::StartedProgram {
  AshCloud& cloud = st.cloud;
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 1;
    st.ventX = 640;
    st.eruptKind = EruptionKind::PyroclasticFlow;
    st.heimCoef = 0.5f;
    st.burstNo = 1;
  }
  // The cloud dots of `events` calls while flows move at t = 5 s.
  std::vector<test::RecordingPlot::Call> spread(int events) {
    rig.plot.calls.clear();
    st.tStep = 5;
    for (int n = 0; n < events; ++n) ashCloudStep(rig.c());
    return rig.plot.only("point");
  }
  // Both sides start at the ceiling, as after the column and the first rise.
  void atCeiling() {
    startAshCloud(rig.c());
    for (CloudSide* side : {&cloud.left, &cloud.right}) {
      side->top = cloud.ceiling;
      side->width = 20;
    }
  }
};

TEST_F(Column, TheCeilingHangsLowerForLessMobileFlowsAndRisesOverAStaticTop) {
  struct Case {
    float heim;
    bool still;  // the current layer's top at the vent stands 40 high
    bool directed;
    float ceiling, drift;
  } cases[] = {{0.8f, false, false, 165, 0.25f},
               {0.05f, false, false, 15, 0.25f},
               {0.8f, true, false, 125, 0.25f},
               {0.3f, false, true, 65, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heim);
    st.heimCoef = c.heim;
    st.layerTop(640, 1) = c.still ? 40.0f : 0.0f;
    st.surface[640] = 40;
    st.windDrift = 0.25f;
    f.chkDirected.setChecked(c.directed);
    startAshCloud(rig.c());
    EXPECT_FLOAT_EQ(cloud.ceiling, c.ceiling);
    EXPECT_FLOAT_EQ(cloud.drift, c.drift);
    EXPECT_FLOAT_EQ(cloud.columnTop, 560);
    EXPECT_FLOAT_EQ(cloud.columnWidth, (1 - c.heim) * 20);
    EXPECT_EQ(cloud.left.column, 640);
    EXPECT_FLOAT_EQ(cloud.right.dotY, 560);
  }
}

TEST_F(Column, TheColumnRisesAFifthOfAUnitADotWidensIntoAConeInAboutThreeSeconds) {
  struct Case {
    float heim;
    Control* speed;
    float dots, frames;
  } cases[] = {{0.8f, &f.mnuInter, 600, 180},
               {0.3f, &f.mnuInter, 2100, 180},
               {0.3f, &f.mnuFast, 2100, 60},
               // At Slow the 540 frames would show 1.1 dots each: every dot gets its own frame.
               {0.8f, &f.mnuSlow, 600, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heim);
    c.speed->click();
    st.heimCoef = c.heim;
    startAshCloud(rig.c());
    rig.plot.calls.clear();
    rig.pump.frames = 0;
    const int yields = rig.pump.calls;
    std::vector<size_t> drawnAtFrame;  // the dots drawn when each frame was shown
    rig.pump.onYield = [&] {
      if (rig.pump.frames > static_cast<int>(drawnAtFrame.size()))
        drawnAtFrame.push_back(rig.plot.calls.size());
    };
    riseColumn(rig.c());
    rig.pump.onYield = nullptr;
    const auto dots = rig.plot.only("point");
    // The frames are spread evenly: each shows the same number of new dots, the first too.
    ASSERT_EQ(drawnAtFrame.size(), static_cast<size_t>(rig.pump.frames));
    ASSERT_FALSE(drawnAtFrame.empty());
    for (size_t i = 0; i < drawnAtFrame.size(); ++i)
      ASSERT_EQ(drawnAtFrame[i], (i + 1) * drawnAtFrame[0]) << "frame " << i;
    EXPECT_LT(dots.size() - drawnAtFrame.back(), drawnAtFrame[0]);
    const auto n = static_cast<float>(dots.size());
    EXPECT_NEAR(n, c.dots, 0.1f * c.dots);
    EXPECT_NEAR(static_cast<float>(rig.pump.frames), c.frames, 0.15f * c.frames);
    EXPECT_EQ(rig.pump.calls - yields, static_cast<int>(dots.size()) + rig.pump.frames);
    const float open = 1 - c.heim;
    EXPECT_NEAR(cloud.columnWidth, open * 20 + 0.1f * open * n, 0.01f);
    EXPECT_NEAR(600 - cloud.columnTop, 0.2f * n, 0.03f * n);
    float previousTop = 600;
    for (const auto& dot : dots) {
      EXPECT_EQ(dot.value, colour::kLightGrey);
      EXPECT_LE(std::abs(dot.x1 - 640), open * cloud.columnWidth);
      ASSERT_LE(dot.y1, previousTop);  // it climbs as it goes
      previousTop = std::min(previousTop, dot.y1);
    }
    EXPECT_FLOAT_EQ(cloud.left.top, cloud.columnTop);
    EXPECT_FLOAT_EQ(cloud.right.width, cloud.columnWidth);
  }
}

TEST_F(Column, UnderItsCeilingTheCloudSpreadsAsASheetThatThinsAwayFromTheVent) {
  atCeiling();
  const auto dots = spread(3000);
  ASSERT_EQ(dots.size(), 6000u);  // at Heim 0.5 every call is an event, a dot each side
  int deepNearVent = 0;
  for (const auto& dot : dots) {
    ASSERT_GE(dot.x1, 1);
    ASSERT_LE(dot.x1, 1280);
    EXPECT_GE(dot.y1, cloud.ceiling);
    EXPECT_LE(dot.y1, cloud.ceiling + 100) << dot.x1;  // at most (1 - h) x 200
    const float out = std::abs(dot.x1 - 640);
    if (out > 500) {
      EXPECT_LT(dot.y1 - cloud.ceiling, 14.6f) << dot.x1;  // 1280 / 250 x 0.25 x 11.4
    }
    if (out < 20 && dot.y1 - cloud.ceiling > 50) ++deepNearVent;
  }
  EXPECT_GT(deepNearVent, 10);
  EXPECT_FLOAT_EQ(cloud.left.top, cloud.ceiling);
}

TEST_F(Column, ASideThatOverrunsItsLimitFallsBackAndRestartsFromTheVentNextBurst) {
  // No wind, Heim 0.7: the limits are 384 columns either side of the vent.
  for (CloudSide* side : {&cloud.left, &cloud.right}) {
    SCOPED_TRACE(side == &cloud.left ? "left" : "right");
    st.heimCoef = 0.7f;
    st.surface[640] = 12;
    st.burstNo = 1;
    atCeiling();
    int events = 0;
    while (side->restart == 0 && events < 100000) {
      spread(1);
      ++events;
    }
    ASSERT_EQ(side->restart, 1);
    EXPECT_GT(events, 1000);  // one column of width an event
    EXPECT_LE(std::abs(side->column - 640), 24);
    EXPECT_FLOAT_EQ(side->width, 1);
    // The flows of this burst go on under the ceiling; the next burst's first moving flow
    // restarts the side from the vent's ground.
    spread(1);
    EXPECT_FLOAT_EQ(side->top, cloud.ceiling);
    st.burstNo = 2;
    st.tStep = 0;
    rig.pump.calls = 0;
    ashCloudStep(rig.c());
    EXPECT_EQ(side->restart, 0);
    EXPECT_GT(side->top, cloud.ceiling);  // rising again from 588
    EXPECT_GE(side->top, 588 - 0.6f);
    EXPECT_NEAR(side->width, 0.1f * 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(side->driftSum, 0);
    EXPECT_EQ(rig.pump.calls, 0);  // the cloud does not yield
  }
}

// A side thrown past its limit falls back anywhere within 24 columns of the vent on its own
// side, not onto the vent alone.
TEST_F(Column, AnOverrunSideFallsBackAcrossTheTwentyFourColumnsBesideTheVent) {
  st.heimCoef = 0.7f;  // limits 384 columns either side
  for (const int side : {-1, 1}) {
    SCOPED_TRACE(side);
    CloudSide& s = side < 0 ? cloud.left : cloud.right;
    atCeiling();
    std::set<int> columns;
    for (int n = 0; n < 400; ++n) {
      s.width = 5000;  // the next event throws the side far past its limit
      s.restart = 0;
      spread(1);
      if (s.restart == 0) continue;
      const int out = (s.column - 640) * side;
      ASSERT_GE(out, 0);
      ASSERT_LE(out, 24);
      columns.insert(out);
    }
    EXPECT_GE(columns.size(), 20u);
  }
}

TEST_F(Column, WindDriftsTheCloudDownwindAndPullsTheUpwindLimitIn) {
  // Heim 0.05. Wind to the right at 0.3 columns an event: both sides drift on with every event
  // under the ceiling, and the upwind limit is pulled in from the section's edge to within
  // 639 / 3 columns of the vent. Without wind the left side spreads to the edge.
  st.heimCoef = 0.05f;
  for (const float drift : {0.0f, 0.3f}) {
    SCOPED_TRACE(drift);
    st.windDrift = drift;
    atCeiling();
    ASSERT_FLOAT_EQ(cloud.drift, drift);
    const auto dots = spread(2000);
    const auto events = static_cast<float>(dots.size() / 2);  // a dot each side
    EXPECT_NEAR(events, 0.55f * 2000, 100);                   // (1 - h)^2 x rand < 0.5
    EXPECT_NEAR(cloud.right.driftSum, events * drift, 0.01f * events);
    float leftmost = 1280, rightmost = 0;
    for (size_t i = 0; i < dots.size(); i += 2) leftmost = std::min(leftmost, dots[i].x1);
    for (size_t i = 1; i < dots.size(); i += 2) rightmost = std::max(rightmost, dots[i].x1);
    if (drift > 0) {
      EXPECT_GE(leftmost, 640 - 213);
      EXPECT_LT(leftmost, 640 - 150);
      EXPECT_GT(rightmost, 1200);
    } else {
      EXPECT_LT(leftmost, 100);
    }
  }
}

}  // namespace
}  // namespace tovan
