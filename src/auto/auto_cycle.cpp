/*
 * Writes a volcanic history turn by turn and keeps the form in step with it. connectAutoHandlers
 * gives the program runAuto, which locks the menus, repeats autoCycle while haltFlag is 0, then
 * hands the form back. A turn may first run tectonic intervals, then picks a kind from the one
 * before and runs its eruption. The parts share program.st and program.rng, so an added, dropped
 * or moved draw changes the rest of the history a seed gives.
 */
#include "auto/auto_cycle.h"

#include <string>

#include "auto/transition.h"
#include "eruptions/eruptions.h"
#include "framing/phase.h"
#include "model/fields.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/numbers.h"
#include "tectonics/erosion.h"
#include "tectonics/faulting.h"

namespace tovan {
namespace {

std::string phaseText(const SimState& st) {
  return formatFixed(st.curPhase, 0);
}

void stopButtonsAndOks(Form& f) {
  f.Command1.setEnabled(false);
  f.Command1.setDefault(false);
  f.Command2.setDefault(false);
  f.Command2.setEnabled(false);
  f.Command3.setEnabled(false);
  f.Command4.setEnabled(false);
}

// The tectonic panel takes the place of the others for an interval.
void showInterval(Program& program, const char* message, const Text& activity,
                  const char* eruptCaption) {
  Form& f = program.form;
  f.Change.setVisible(false);
  f.Legend.setVisible(false);
  f.Tectonic.setVisible(true);
  f.messageLine.setText(message);
  f.activityPanel.setText(activity);
  f.cmdErupt.setCaption(eruptCaption);
  program.yield();
}

// The journal makes an event of each interval and of the eruption of a turn.
void partBegun(Program& program, const char* interval) {
  if (program.autoPartBegun) program.autoPartBegun(interval);
}

void partEnded(Program& program) {
  if (program.autoPartEnded) program.autoPartEnded();
}

void tectonicIntervals(Program& program) {
  SimState& st = program.st;
  // The draw stands before the phase test, so it is used up even in a section too young to fault;
  // swapping the two would shift the later draws. From phase 5 on, about one turn in five faults.
  if (program.rng.next() > 0.8f && st.curPhase > 4) {
    partBegun(program, "Faulting");
    showInterval(program, TOVAN_TEXT("Tovan", "Faulting Interval"),
                 phrase("Tovan", "Auto Phase: %1   (Dormant)     ").arg(phaseText(st)), "Fault");
    faultLayers(program);
    partEnded(program);
  }
  // A second, separate draw: from phase 8 on about one turn in ten erodes, and the same turn may
  // have faulted already.
  if (program.rng.next() > 0.9f && st.curPhase > 7) {
    partBegun(program, "Erosion");
    showInterval(program, TOVAN_TEXT("Tovan", "Erosion Interval"),
                 phrase("Tovan", "Auto Phase: %1   (Dormant)  Cycle:   ").arg(phaseText(st)),
                 "Erode");
    erodeSurface(program);
    partEnded(program);
  }
}

void showEruptionPanel(Form& f) {
  f.Legend.setVisible(false);
  f.Tectonic.setVisible(false);
  f.Change.setVisible(true);
  // showLayout only shows controls and hides none, so the tephra fields of an earlier turn would
  // stay on the panel without this.
  for (Control* c : {&f.panCol, &f.panTephra, &f.CaldStyle, &f.labLoc, &f.labStr, &f.labWind,
                     &f.labPart, &f.txtLoc, &f.txtStr, &f.txtWind, &f.txtPart})
    c->setVisible(false);
}

// What the panel shows for the kind the cycle runs.
void showLayout(Form& f, const KindRow& row) {
  f.messageLine.setText(row.message);
  f.labLoc.setVisible(true);
  f.txtLoc.setVisible(true);
  if (row.rows == PanelRows::Tephra) {
    for (Control* c :
         {&f.labStr, &f.txtStr, &f.labWind, &f.txtWind, &f.labPart, &f.txtPart, &f.panTephra})
      c->setVisible(true);
  }
  if (row.strength.caption) f.labStr.setCaption(row.strength.caption);
  if (row.box.caption) f.chkCaldDiat.setCaption(row.box.caption);
}

bool allowed(const Program& program, EruptionKind kind) {
  // Bit n of the mask stands for the kind of code n: a mask of 4 allows code 2 alone, as 4 >> 2 &
  // 1 is 1.
  return (program.autoLimits.kinds >> kindCode(kind) & 1u) != 0;
}

// A kind the limits leave out is drawn again from the same row, which reaches every kind; the
// first allowed kind stands in should the draws keep missing.
EruptionKind allowedKind(Program& program, EruptionKind previous, EruptionKind kind) {
  constexpr int kRedraws = 64;
  // An allowed kind costs no further draw, so limits that bar nothing leave the random sequence as
  // it was.
  for (int i = 0; i < kRedraws && !allowed(program, kind); ++i)
    kind = nextKind(previous, program.st.curPhase, program.rng.next());
  // Stops at the lowest allowed code; with none of codes 1 to 5 allowed, the last kind drawn is
  // returned as it is.
  for (int code = 1; !allowed(program, kind) && code <= 5; ++code)
    if (allowed(program, static_cast<EruptionKind>(code))) kind = static_cast<EruptionKind>(code);
  return kind;
}

void enableMainMenus(Form& f, bool enabled) {
  for (Control* menu : f.menus()) menu->setEnabled(enabled);
}

}  // namespace

void autoMenuClicked(Program& program) {
  Form& f = program.form;
  chooseOnly(f, f.mnuAuto);
  f.Tectonic.setVisible(false);
  f.Legend.setVisible(true);
  f.Change.setVisible(false);
  f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));
  f.messageLine.setText(TOVAN_TEXT("Tovan", "Auto Eruption Parameters Chosen"));
  stopButtonsAndOks(f);
  f.cmdErupt.setDefault(true);
  f.cmdErupt.setEnabled(true);
  f.cmdHalt.setDefault(false);
  f.cmdHalt.setEnabled(false);
  f.modePanel.setText(TOVAN_TEXT("Tovan", "Auto Erupt"));
}

void autoCycle(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  f.Change.setCaption(TOVAN_TEXT("Tovan", "Auto Eruption Parameters"));
  f.Tectonic.setCaption(TOVAN_TEXT("Tovan", "Auto Tectonic Parameters"));
  f.Tectonic.setEnabled(false);
  f.Change.setEnabled(false);
  program.yield();

  // With static eruptions or tectonics off, the two interval draws are not made at all.
  if (!f.mnuStatic.checked() && program.autoLimits.tectonics) tectonicIntervals(program);
  f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));
  // A Halt during an interval ends the turn here, before the eruption's part begins and before the
  // kind changes.
  if (st.haltFlag == 1) return;

  partBegun(program, nullptr);
  showEruptionPanel(f);
  // The chain needs a kind to start from.
  if (st.eruptKind == EruptionKind::None) st.eruptKind = EruptionKind::PyroclasticFlow;
  st.lastKind = st.eruptKind;
  const float r = program.rng.next();
  program.yield();
  st.eruptKind = allowedKind(program, st.lastKind, nextKind(st.eruptKind, st.curPhase, r));
  if (f.mnuStatic.checked()) st.eruptKind = withoutLava(st.eruptKind);

  // A sector collapse never comes from the transitions: every kind the cycle runs is an eruption.
  const KindRow* row = findKindRow(st.eruptKind);
  const Eruption eruption = eruptionOf(st.eruptKind);
  if (row && eruption) showLayout(f, *row);
  program.yield();
  placeVent(program);
  openLayer(program);
  intrudeDike(program);
  if (eruption) eruption(program);
  coolDike(program);
  partEnded(program);
}

bool autoHistoryComplete(const Program& program) {
  return program.st.curPhase >= kMaxLayers;
}

void runAuto(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  enableMainMenus(f, false);
  f.Tectonic.setVisible(false);
  f.Legend.setVisible(true);
  f.Change.setVisible(false);
  stopButtonsAndOks(f);
  f.cmdErupt.setDefault(false);
  f.cmdErupt.setEnabled(false);
  f.cmdHalt.setDefault(true);
  f.cmdHalt.setEnabled(true);
  do {
    enableMainMenus(f, false);
    autoCycle(program);
    // Called before the loop test, so a Halt clicked from this hook ends the run without another
    // turn. At exactly kMaxLayers the history counts as complete, yet the loop goes on until Halt.
    if (program.autoTurnEnded) program.autoTurnEnded();
  } while (st.haltFlag == 0 && st.curPhase <= kMaxLayers);

  holdHaltedMark(program);
  // Left at 1, the flag would end the next run after one turn, with no eruption.
  st.haltFlag = 0;
  enableMainMenus(f, true);
  f.mnuSave.setEnabled(true);
  f.activityPanel.setText(TOVAN_TEXT("Tovan", "Dormant    "));
  f.messageLine.setText(TOVAN_TEXT("Tovan", "Select Parameters or Continue with Auto Erupt"));
  f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));
  f.cmdErupt.setDefault(true);
  f.cmdErupt.setEnabled(true);
  f.cmdHalt.setDefault(false);
  f.cmdHalt.setEnabled(false);
  redrawSection(program);
}

void connectAutoHandlers(Program& program) {
  // The handler keeps a reference, so the program must outlive its use.
  program.form.mnuAuto.setHandler([&program] { autoMenuClicked(program); });
  program.runAutomaticCycle = runAuto;
}

}  // namespace tovan
