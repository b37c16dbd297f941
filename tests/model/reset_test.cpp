/*
 * Checks what resetSimulation leaves in the record and on the form, reached through File New,
 * through start-up or by a direct call. The tests start a rig, spoil some values, trigger the
 * reset and read the result back. Command-line arguments must be in place before the rig starts,
 * and an answer to the save question must be queued before the click that raises it.
 */
#include "model/reset.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "model/record_fields.h"

namespace tovan {
namespace {

// A record dirtied the way eruptions leave it.
void dirty(SimState& st) {
  // Single elements of several arrays are set beside the plain fields, at indices the expected
  // table names, so a reset that cleared only the counters would fail.
  st.curPhase = 4;
  st.layerTop(640, 3) = 12;
  st.surface[5] = 3;
  st.ventCol[2] = 77;
  st.layerColor[1] = 12;
  st.pVx[3] = 1;
  st.pCol[9] = 4;
  st.pLanded[7] = 1;
  st.pVy[4] = 2;
  st.lavaAlt = st.plinAlt = 1;
  st.burstMax = 7;
  st.burstNo = 5;
  st.haltFlag = 1;
  st.eruptKind = EruptionKind::BasalticLava;
  st.nPart = 40;
  st.windSpeed = 9;
  // From here to the speed, the values are settings that outlive New: the table expects them back
  // as written, gravity as 3.71 / 20 = 0.1855.
  st.caldLeft = 300;
  st.caldRight = 900;
  st.gravity = 3.71f / 20;
  st.speedFactor = 0.33f;
  st.eruptStatus = "Plinian Eruption";
  st.topoPath = "MINE.TOP";
}

TEST(Reset, FileNewLeavesTheDocumentedRecord) {
  test::TestRig rig;
  rig.start();
  dirty(rig.st());
  // The dirtied layers are unsaved work: New asks first, and goes on once they are discarded.
  rig.messages.answers.push_back(SaveAnswer::Discard);
  rig.form().mnuNew.click();
  EXPECT_EQ(rig.messages.questions.size(), 1u);
  const SimState& st = rig.st();
  // Values are compared as text, by field name. Some rows, such as ventX, were not dirtied and pin
  // the defaults: 12.8 km is column 640 at 50 columns a kilometre.
  const std::pair<const char*, const char*> expected[] = {
      {"curPhase", "0"},         {"ventX", "640"},        {"ventKm", "12.8"},
      {"nPart", "25"},           {"strength", "1"},       {"heimCoef", "0.3"},
      {"burstMax", "1000"},      {"burstNo", "0"},        {"haltFlag", "0"},
      {"eruptKind", "0"},        {"lavaAlt", "0"},        {"plinAlt", "0"},
      {"windSpeed", "0"},        {"caldLeft", "300"},     {"caldRight", "900"},
      {"gravity", "0.1855"},     {"speedFactor", "0.33"}, {"topoPath", "TOVAN2.TOP"},
      {"eruptStatus", ""},       {"firstResetDone", "1"}, {"openPending", "0"},
      {"layerTop[640][3]", "0"}, {"surface[5]", "0"},     {"ventCol[2]", "0"},
      {"layerColor[1]", "0"},    {"pVx[3]", "0"},         {"pCol[9]", "0"},
      {"pLanded[7]", "0"},       {"pVy[4]", "0"}};
  for (auto [name, value] : expected) EXPECT_EQ(recordValue(st, name), value) << name;

  const Form& f = rig.form();
  EXPECT_EQ(f.txtLoc.text(), "12.8");
  EXPECT_EQ(f.txtPart.text(), "25");
  EXPECT_EQ(f.txtStr.text(), "1.00");
  EXPECT_EQ(f.CaldStyle.text(), "Valles Type");
  EXPECT_EQ(f.Down.text(), "Right");
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_FALSE(f.Change.visible());
  EXPECT_FALSE(f.Tectonic.visible());
  EXPECT_FALSE(f.mnuSave.enabled());
  EXPECT_FALSE(f.cmdErupt.enabled());
  EXPECT_EQ(f.cmdErupt.caption(), "Erupt");
  EXPECT_EQ(f.messageLine.text(), "Select Erupt Parameters");
}

TEST(Reset, FirstResetSetsEarthGravityOnce) {
  test::TestRig rig;
  rig.start();
  // Gravity is held divided by 20, so 9.8 becomes 0.49.
  EXPECT_FLOAT_EQ(rig.st().gravity, 0.49f);
  EXPECT_FLOAT_EQ(rig.st().speedFactor, 1.0f);
}

TEST(Reset, FastSwitchAtEveryReset) {
  test::TestRig rig;
  rig.process.args = "/f";
  rig.start();
  EXPECT_FLOAT_EQ(rig.st().speedFactor, 3.0f);
  EXPECT_TRUE(rig.form().mnuFast.checked());
  EXPECT_FALSE(rig.form().mnuInter.checked());
  EXPECT_EQ(rig.form().speedPanel.text(), "Normal Speed");  // the panel is left alone
  // Undoing the switch's effect by hand shows that New applies it again, not only the first reset.
  rig.st().speedFactor = 1.0f;
  rig.form().mnuNew.click();
  EXPECT_FLOAT_EQ(rig.st().speedFactor, 3.0f);
}

TEST(Reset, AutoSwitchArmsAutomaticModeAfterStartUp) {
  test::TestRig rig;
  rig.process.args = "-a";
  // The history starts at once; Halt it in its first layer.
  rig.pump.onYield = [&rig] {
    // Yields that come before a first layer exists, or while Halt can't be reached, leave the hook
    // waiting for a later one.
    if (rig.st().curPhase < 1 || !rig.form().cmdHalt.reachable()) return;
    rig.pump.onYield = nullptr;
    rig.form().cmdHalt.click();
  };
  // The hook has to be set by now, because the automatic history runs inside this call.
  rig.start();
  ASSERT_EQ(rig.st().curPhase, 1);
  // The history written at start-up is unsaved work: New asks first.
  rig.messages.answers.push_back(SaveAnswer::Discard);
  rig.form().mnuNew.click();
  const Form& f = rig.form();
  EXPECT_TRUE(f.mnuAuto.checked());
  EXPECT_EQ(f.modePanel.text(), "Auto Erupt");
  EXPECT_EQ(f.messageLine.text(), "Select Erupt Parameters or Continue with Auto Erupt");
  // Erupt stays available in automatic mode, whereas a plain New disables it.
  EXPECT_TRUE(f.cmdErupt.enabled());
}

TEST(Reset, OpenPendingKeepsPathAndStatusAndDrawsNothing) {
  test::TestRig rig;
  rig.process.args = "-f";
  rig.start();
  rig.st().topoPath = "MINE.TOP";
  rig.st().eruptStatus = "Strombolian Eruption";
  // Differs from the 3.0 that -f would give, so a reset that obeyed the switch would show.
  rig.st().speedFactor = 1.0f;
  rig.st().openPending = 1;
  // Drops what start-up drew, leaving only calls made by the reset itself.
  rig.plot.calls.clear();
  resetSimulation(rig.c());
  EXPECT_EQ(rig.st().topoPath, "MINE.TOP");
  EXPECT_EQ(rig.st().eruptStatus, "Strombolian Eruption");
  EXPECT_FLOAT_EQ(rig.st().speedFactor, 1.0f);  // switches ignored
  EXPECT_TRUE(rig.plot.calls.empty());
  // The flag serves one reset: it is cleared here, so the next is an ordinary one.
  EXPECT_EQ(rig.st().openPending, 0);
}

}  // namespace
}  // namespace tovan
