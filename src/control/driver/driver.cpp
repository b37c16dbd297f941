#include "control/driver/driver.h"

#include <cassert>
#include <string>

#include "control/phase.h"
#include "eruptions/collapse.h"
#include "eruptions/lava.h"
#include "eruptions/plinian.h"
#include "eruptions/pyroclastic.h"
#include "eruptions/strombolian.h"
#include "model/core.h"

namespace tovan {
namespace {

using Eruption = void (*)(Core&);

struct EruptionItem {
  Control Form::*item;
  const char* label;  // "Select Parameters or Continue with " + label, after the run
  Eruption run;       // nullptr: not part of this version yet
  const char* name;   // for the message when it is not
};

// In the order the driver tests them; only one is checked at a time.
constexpr EruptionItem kEruptions[] = {
    {&Form::mnuDome, "Dome Eruption", lavaEruption, "Silicic lava"},
    {&Form::mnuLava, "Lava Eruption", lavaEruption, "Basaltic lava"},
    {&Form::mnuPfs, "Pyroclastic Surge/Flow Eruption", pyroclasticEruption,
     "Pyroclastic flow and surge"},
    {&Form::mnuPlin, "Plinian Eruption", plinianEruption, "Plinian"},
    {&Form::mnuStrom, "Strombolian Eruption", strombolianEruption, "Strombolian"},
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

// What the chosen kind cannot do yet, or nothing when the run can go ahead.
const char* missingProcess(const Form& f) {
  if (f.mnuAuto.checked()) return "The automatic eruption cycle";
  if (f.mnuTec.checked()) return f.opFault.checked() ? "Faulting" : "Erosion";
  for (const EruptionItem& e : kEruptions)
    if ((f.*(e.item)).checked() && !e.run) return e.name;
  return nullptr;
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
    if (e.run) e.run(core);
  }
  coolDike(core);
  // endPhase clears stepBusy on its only way out, and everything runs on this one thread.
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
  if (const char* missing = missingProcess(f)) {
    core.message(std::string(missing) + " is not part of this version of Tovan yet.");
    return;
  }
  for (Control* menu : f.menus()) menu->setEnabled(false);
  f.Change.setEnabled(false);
  f.Tectonic.setEnabled(false);
  f.messageLine.setText(st.eruptStatus);
  if (st.curPhase == kMaxLayers) f.mnuStatic.setChecked(true);
  setRunning(f, true);

  std::string label;
  do {
    if (f.mnuCol.checked())
      collapseTurn(core, label);
    else
      manualTurn(core, label);
  } while (st.haltFlag == 0 && st.curPhase <= kMaxLayers);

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
  core.st.haltFlag = 1;
  f.activityPanel.setText("(Halted) " + f.activityPanel.text());
  f.messageLine.setText("(Halted) " + f.messageLine.text());
  core.yield();
}

void connectDriverHandlers(Core& core) {
  core.form.cmdErupt.setHandler([&core] { eruptClicked(core); });
  core.form.cmdHalt.setHandler([&core] { haltClicked(core); });
}

}  // namespace tovan
