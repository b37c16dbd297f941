#include "control/driver.h"

#include <cassert>
#include <string>

#include "auto/auto_cycle.h"
#include "control/edit_menu.h"
#include "control/journal_recorder.h"
#include "eruptions/collapse.h"
#include "eruptions/eruptions.h"
#include "framing/phase.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "tectonics/erosion.h"
#include "tectonics/faulting.h"

namespace tovan {
namespace {

void setRunning(Form& f, bool running) {
  for (Control* menu : f.menus()) menu->setEnabled(!running);
  for (Control* button : {&f.Command1, &f.Command2, &f.Command3, &f.Command4})
    button->setEnabled(!running);
  f.Command1.setDefault(false);
  f.Command2.setDefault(false);
  f.cmdErupt.setDefault(!running);
  f.cmdErupt.setEnabled(!running);
  f.cmdHalt.setDefault(running);
  f.cmdHalt.setEnabled(running);
}

// One manual turn: vent, layer, the dike up, the eruption, the dike cooling.
void manualTurn(Program& program, std::string& label) {
  Form& f = program.form;
  placeVent(program);
  openLayer(program);
  intrudeDike(program);
  for (const KindRow& row : kindRows()) {  // only one item is checked at a time
    if (!(f.*row.item).checked()) continue;
    label = row.runLabel;
    if (const Eruption run = eruptionOf(row.kind)) run(program);
  }
  coolDike(program);
  // endPhase clears stepBusy on its only way out, and everything runs on this one thread.
  assert(program.st.stepBusy == 0);
}

// A tectonic turn: one fault or one erosion run, and the run ends without a Halt.
void tectonicTurn(Program& program, std::string& label) {
  Form& f = program.form;
  if (f.opFault.checked()) {
    label = "Faulting";
    faultLayers(program);
  }
  if (f.opErode.checked()) {
    label = "Erosion";
    erodeSurface(program);
  }
  assert(program.st.stepBusy == 0);
}

// One collapse turn: the avalanche's layer, then the collapse, which halts the run itself.
void collapseTurn(Program& program, std::string& label) {
  label = kindRow(EruptionKind::SectorCollapse).runLabel;
  openLayer(program);
  collapseSector(program);
  assert(program.st.stepBusy == 0);
}

}  // namespace

void eruptClicked(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  for (Control* menu : f.menus()) menu->setEnabled(false);
  f.Change.setEnabled(false);
  f.Tectonic.setEnabled(false);
  f.messageLine.setText(program.eruptStatusShown.english() == st.eruptStatus
                            ? program.eruptStatusShown
                            : Text(st.eruptStatus));
  if (st.curPhase == kMaxLayers) f.mnuStatic.setChecked(true);
  setRunning(f, true);
  beginJournalRun(program);

  std::string label;
  do {
    if (f.mnuTec.checked()) {
      tectonicTurn(program, label);
      break;
    }
    if (f.mnuAuto.checked()) {
      label = TOVAN_TEXT("Tovan", "Auto Eruption");
      autoCycle(program);
      assert(st.stepBusy == 0);
      if (program.autoTurnEnded) program.autoTurnEnded();
      continue;
    }
    if (f.mnuCol.checked())
      collapseTurn(program, label);
    else
      manualTurn(program, label);
  } while (st.haltFlag == 0 && st.curPhase <= kMaxLayers);
  // What follows waits on the clock, not on the run's inputs.
  endJournalRun(program);

  holdHaltedMark(program);
  st.haltFlag = 0;
  for (Control* menu : f.menus()) menu->setEnabled(true);
  f.mnuSave.setEnabled(true);
  if (f.mnuAuto.checked()) {
    f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));
    f.Change.setVisible(false);
    f.Tectonic.setVisible(false);
    f.Legend.setVisible(true);
  }
  f.Change.setEnabled(true);
  f.Tectonic.setEnabled(true);
  f.messageLine.setText(
      phrase("Tovan", "Select Parameters or Continue with %1").arg(Text(kTovan, label)));
  f.activityPanel.setText(phrase("Tovan", "Dormant   "));
  setRunning(f, false);
}

void haltClicked(Program& program) {
  Form& f = program.form;
  const bool again = program.st.haltFlag == 1;
  if (!again) program.haltedAt = program.timer();
  journalHalt(program);
  // A second Halt while the dike cools: its rest is drawn at once.
  if (again && program.cooling) program.coolAtOnce = true;
  program.st.haltFlag = 1;
  f.activityPanel.setText(phrase("Tovan", "(Halted) %1").arg(f.activityPanel.composed()));
  f.messageLine.setText(phrase("Tovan", "(Halted) %1").arg(f.messageLine.composed()));
  program.yield();
}

void connectDriverHandlers(Program& program) {
  // A whole run, however many turns it has, is one step of Edit > Undo.
  program.form.cmdErupt.setHandler(
      [&program] { runAsOneStep(program, [&program] { eruptClicked(program); }); });
  program.form.cmdHalt.setHandler([&program] { haltClicked(program); });
}

}  // namespace tovan
