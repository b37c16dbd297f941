#include "control/driver/driver.h"

#include <cassert>
#include <string>

#include "auto/auto_cycle.h"
#include "control/edit_menu.h"
#include "control/phase.h"
#include "eruptions/collapse.h"
#include "eruptions/eruptions.h"
#include "model/core.h"
#include "tectonics/erosion.h"
#include "tectonics/faulting.h"

namespace tovan {
namespace {

struct EruptionItem {
  Control Form::*item;
  const char* label;  // "Select Parameters or Continue with " + label, after the run
  EruptionKind kind;
};

// In the order the driver tests them; only one is checked at a time.
constexpr EruptionItem kEruptions[] = {
    {&Form::mnuDome, "Dome Eruption", EruptionKind::SilicicDome},
    {&Form::mnuLava, "Lava Eruption", EruptionKind::BasalticLava},
    {&Form::mnuPfs, "Pyroclastic Surge/Flow Eruption", EruptionKind::PyroclasticFlow},
    {&Form::mnuPlin, "Plinian Eruption", EruptionKind::Plinian},
    {&Form::mnuStrom, "Strombolian Eruption", EruptionKind::Strombolian},
};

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
void manualTurn(Core& core, std::string& label) {
  Form& f = core.form;
  placeVent(core);
  openLayer(core);
  intrudeDike(core);
  for (const EruptionItem& e : kEruptions) {
    if (!(f.*(e.item)).checked()) continue;
    label = e.label;
    if (const Eruption run = eruptionOf(e.kind)) run(core);
  }
  coolDike(core);
  // endPhase clears stepBusy on its only way out, and everything runs on this one thread.
  assert(core.st.stepBusy == 0);
}

// A tectonic turn: one fault or one erosion run, and the run ends without a Halt.
void tectonicTurn(Core& core, std::string& label) {
  Form& f = core.form;
  if (f.opFault.checked()) {
    label = "Faulting";
    faultLayers(core);
  }
  if (f.opErode.checked()) {
    label = "Erosion";
    erodeSurface(core);
  }
  assert(core.st.stepBusy == 0);
}

// One collapse turn: the avalanche's layer, then the collapse, which halts the run itself.
void collapseTurn(Core& core, std::string& label) {
  label = "Sector Collapse";
  openLayer(core);
  collapseSector(core);
  assert(core.st.stepBusy == 0);
}

}  // namespace

void eruptClicked(Core& core) {
  Form& f = core.form;
  SimState& st = core.st;
  for (Control* menu : f.menus()) menu->setEnabled(false);
  f.Change.setEnabled(false);
  f.Tectonic.setEnabled(false);
  f.messageLine.setText(st.eruptStatus);
  if (st.curPhase == kMaxLayers) f.mnuStatic.setChecked(true);
  setRunning(f, true);

  std::string label;
  do {
    if (f.mnuTec.checked()) {
      tectonicTurn(core, label);
      break;
    }
    if (f.mnuAuto.checked()) {
      label = "Auto Eruption";
      autoCycle(core);
      assert(st.stepBusy == 0);
      if (core.autoTurnEnded) core.autoTurnEnded();
      continue;
    }
    if (f.mnuCol.checked())
      collapseTurn(core, label);
    else
      manualTurn(core, label);
  } while (st.haltFlag == 0 && st.curPhase <= kMaxLayers);

  holdHaltedMark(core);
  st.haltFlag = 0;
  for (Control* menu : f.menus()) menu->setEnabled(true);
  f.mnuSave.setEnabled(true);
  if (f.mnuAuto.checked()) {
    f.cmdErupt.setCaption("Erupt");
    f.Change.setVisible(false);
    f.Tectonic.setVisible(false);
    f.Legend.setVisible(true);
  }
  f.Change.setEnabled(true);
  f.Tectonic.setEnabled(true);
  f.messageLine.setText("Select Parameters or Continue with " + label);
  f.activityPanel.setText("Dormant   ");
  setRunning(f, false);
}

void haltClicked(Core& core) {
  Form& f = core.form;
  const bool again = core.st.haltFlag == 1;
  if (!again) core.haltedAt = core.timer();
  // A second Halt while the dike cools: its rest is drawn at once.
  if (again && core.cooling) core.coolAtOnce = true;
  core.st.haltFlag = 1;
  f.activityPanel.setText("(Halted) " + f.activityPanel.text());
  f.messageLine.setText("(Halted) " + f.messageLine.text());
  core.yield();
}

void connectDriverHandlers(Core& core) {
  // A whole run, however many turns it has, is one step of Edit > Undo.
  core.form.cmdErupt.setHandler([&core] { runAsOneStep(core, [&core] { eruptClicked(core); }); });
  core.form.cmdHalt.setHandler([&core] { haltClicked(core); });
}

}  // namespace tovan
