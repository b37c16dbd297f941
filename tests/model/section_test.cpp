/*
 * Checks the section's drawing as an ordered list of plot calls, along with the panel texts and
 * sounds a redraw changes. The tests fill a record, call redrawSection or drawVentRow, and compare
 * what the recording plot holds with calls built by the small helpers. The order matters as much
 * as the content, since later calls paint over earlier ones and a pen width holds until the next
 * pen call. The empty section is the shared baseline, and layers and vents come just before its
 * last call.
 */
#include "model/section.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/fakes.h"
#include "model/sound_player.h"

namespace tovan {
namespace {

using test::RecordingPlot;
using Call = RecordingPlot::Call;

Call line(float x1, float y1, float x2, float y2, int c) {
  return {"line", x1, y1, x2, y2, c, {}};
}
// The width travels in the field that holds the colour for a line.
Call pen(int w) {
  return {"pen", 0, 0, 0, 0, w, {}};
}

// The drawing of an empty section, call by call.
std::vector<Call> emptySection() {
  std::vector<Call> calls = {{"persistent", 0, 0, 0, 0, 1, {}},
                             {"clear", 0, 0, 0, 0, 0, {}},
                             pen(2),
                             {"box", 1, 601, 1280, 660, 1, {}},
                             line(1, 640, 1280, 640, 15)};
  // One tick each kilometre, 50 columns apart, and a longer one each five. The tick at 0 is drawn
  // at column 1, the first column of the section.
  for (int x = 0; x <= 1250; x += 50) {
    const float tx = x == 0 ? 1.f : static_cast<float>(x);
    calls.push_back(line(tx, 640, tx, x % 250 == 0 ? 656.f : 646.f, 15));
  }
  // Numbers start left of their ticks by 6 units a digit: "5" at 250 - 6 = 244, "10" at 500 - 12 =
  // 488.
  const std::pair<float, const char*> labels[] = {
      {0, "0"}, {244, "5"}, {488, "10"}, {610, "km"}, {738, "15"}, {988, "20"}, {1238, "25"}};
  for (auto [x, t] : labels) calls.push_back({"text", x, 660, 0, 0, 15, t});
  calls.push_back(pen(1));
  calls.push_back({"persistent", 0, 0, 0, 0, 0, {}});
  return calls;
}

TEST(Section, EmptySectionIsExactlyStripScaleAndLabels) {
  test::TestRig rig;
  redrawSection(rig.c());
  EXPECT_EQ(rig.plot.calls, emptySection());
  // 26 ticks, none at 1280.
  const auto lines = rig.plot.only("line");
  // Equal x values pick out the ticks and pass over the long horizontal line. From 0 to 1250 in
  // steps of 50 makes 26.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Call& c) { return c.x1 == c.x2; }),
            26);
  EXPECT_EQ(rig.form().activityPanel.text(), "Dormant    ");
  EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
}

TEST(Section, LayersDrawOnlyWherePresentAndVentsStandOut) {
  test::TestRig rig;
  SimState& st = rig.st();
  st.curPhase = 3;
  // Layer 1 covers columns 10 and 11; layer 2 has no thickness anywhere; layer 3 has no vent.
  st.layerTop(10, 1) = 5;
  st.layerTop(11, 1) = 7;
  // Tops are heights above the datum, not thicknesses, so a layer with nothing in a column must
  // repeat the top below it. The copies run upwards, layer 2 and then layer 3, before column 11 is
  // raised from 7 to 9.
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 2) = st.layerTop(x, 1);
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, 3) = st.layerTop(x, 2);
  st.layerTop(11, 3) = 9;
  // Index 0 is unused, as layers count from 1. Colour 13 belongs to the layer without thickness
  // and so must not appear among the expected calls.
  st.layerColor = {0, 12, 13, 2};
  st.ventCol[1] = 10;
  st.ventElev[1] = 0;
  st.ventCol[2] = 300;
  st.ventElev[2] = 4;
  st.ventCol[3] = 0;
  redrawSection(rig.c());

  auto calls = rig.plot.calls;
  // The baseline ends with the switch away from the persistent picture, which follows the layers
  // and vents. Leaving that one call out gives the index where the layers begin.
  const size_t layersStart = emptySection().size() - 1;  // after the pen-1 call
  std::vector<Call> layers(calls.begin() + static_cast<long>(layersStart), calls.end());
  // A top of 5 ends at row 600 - 5 = 595. The feeder of a vent at 4 starts at row 601 - 4 = 597.
  const std::vector<Call> expected = {line(10, 600, 10, 595, 12),
                                      line(11, 600, 11, 593, 12),  // layer 1
                                      line(11, 593, 11, 591, 2),   // layer 3 over it
                                      pen(1),
                                      line(10, 620, 10, 601, 4),    // layer 1: on the datum,
                                                                    // no feeder
                                      line(300, 600, 300, 597, 0),  // zero-thickness layer 2:
                                      line(300, 620, 300, 601, 4),  // feeder, then its mark
                                      pen(2),                       // layer 3: no vent column
                                      {"persistent", 0, 0, 0, 0, 0, {}}};
  EXPECT_EQ(layers, expected);
}

TEST(Section, YoungestVentAtPenWidthTwo) {
  test::TestRig rig;
  SimState& st = rig.st();
  st.curPhase = 2;
  st.ventCol = {0, 100, 200};
  redrawSection(rig.c());
  const auto& calls = rig.plot.calls;
  const auto youngest = std::find(calls.begin(), calls.end(), line(200, 620, 200, 601, 4));
  ASSERT_NE(youngest, calls.end());
  // Both vents sit at elevation 0 and have no feeder, so the pen call comes directly before the
  // mark.
  EXPECT_EQ(*(youngest - 1), pen(2));
  const auto older = std::find(calls.begin(), calls.end(), line(100, 620, 100, 601, 4));
  ASSERT_NE(older, calls.end());
  EXPECT_EQ(*(older - 1), pen(1));
}

// Row by row, a vent is its whole mark: the feeder's rows from its top down to the datum, then
// the red mark; a vent on or below the datum has no feeder.
TEST(Section, AVentDrawnRowByRowIsItsWholeMark) {
  const struct {
    float ventElev;
    int feederTop;  // the first black row; 601 for none
  } cases[] = {{10, 591}, {1, 600}, {0, 601}, {-3, 601}, {700, 0}};
  // The first black row is 601 less the elevation, kept within 0 to 601: 10 gives 591, -3 stays at
  // 601 so that the red mark is not cut short, and 700 gives row 0.
  for (const auto& c : cases) {
    RecordingPlot plot;
    // Runs ten rows past the mark's last row, 620, to show that nothing is drawn below it.
    for (int row = 0; row <= 630; ++row) drawVentRow(plot, 300, c.ventElev, row);
    std::vector<Call> expected;
    for (int row = c.feederTop; row <= 620; ++row) {
      const auto y = static_cast<float>(row);
      expected.push_back(line(300, y, 300, y, row <= 600 ? 0 : 4));
    }
    EXPECT_EQ(plot.calls, expected) << c.ventElev;
  }
}

TEST(Section, RedrawStopsEruptionSoundsButNotTheOpening) {
  test::TestRig rig;
  rig.form().mnuSound.setChecked(true);
  playSoundOnce(rig.c(), soundFile(rig.c(), "opening.wav"));
  redrawSection(rig.c());
  EXPECT_EQ(rig.sound.stops, 0);
  EXPECT_EQ(rig.st().wavPath, "/opt/tovan/opening.wav");

  // Only the path is set and nothing is played: the redraw decides by the recorded path and the
  // Sound menu.
  rig.st().wavPath = soundFile(rig.c(), "lava.wav");
  redrawSection(rig.c());
  EXPECT_EQ(rig.sound.stops, 1);
  EXPECT_EQ(rig.st().wavPath, "");

  rig.form().mnuSound.setChecked(false);  // with Sound off nothing is stopped
  rig.st().wavPath = soundFile(rig.c(), "lava.wav");
  redrawSection(rig.c());
  // The count is still 1, from the redraw before Sound was switched off.
  EXPECT_EQ(rig.sound.stops, 1);
}

TEST(Section, AutoModeKeepsTheMessageLine) {
  test::TestRig rig;
  // Without this, a redraw would put "Select Erupt Parameters" in the message line, as the empty
  // section shows.
  rig.form().mnuAuto.setChecked(true);
  rig.form().messageLine.setText("Auto Eruption");
  redrawSection(rig.c());
  EXPECT_EQ(rig.form().messageLine.text(), "Auto Eruption");
}

}  // namespace
}  // namespace tovan
