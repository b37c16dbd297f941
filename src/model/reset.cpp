/*
 * Brings the record, the undo history, the parameter controls and the window back to a starting
 * state. The record is cleared first and the defaults are loaded into it afterwards, since
 * clearing zeroes several of the members they set. The openPending flag steers the whole pass:
 * while it is nonzero the file path and status text are kept, and the switches and the drawing are
 * skipped.
 */
#include "model/reset.h"

#include "model/fields.h"
#include "model/program.h"
#include "model/section.h"
#include "model/topo_file.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

void clearRecord(SimState& st) {
  // This also puts curPhase back to 0, so only the basement layer remains.
  st.layerStack().clear();
  st.pVy.fill(0);
  st.pVx.fill(0);
  st.pDir.fill(0);
  st.pLanded.fill(0);
  st.pCol.fill(0);

  st.autoStartPhase = st.scarpBaseX = 0;
  st.ventX = 0;
  st.eruptKind = st.lastKind = EruptionKind::None;
  st.lavaLeft = st.lavaRight = st.lavaStep = st.nPart = 0;
  st.burstMax = 1000;
  st.burstNo = st.slideDir = st.caldStage = st.haltFlag = 0;

  st.maxFlight = st.windSpeed = st.windDrift = st.tStep = 0;
  st.heimCoef = st.strength = st.heimSaved = st.ventKm = 0;
  st.cloud = {};
  st.collapse = {};
  st.energy = {};
  st.fallDrift = {};
  // Elevation units are 20 m, so this is 0.49 units per second squared; a gravity already set
  // outlives the reset.
  if (st.gravity == 0) st.gravity = 9.8f / 20.0f;
  if (st.openPending == 0) {
    st.topoPath = "TOVAN2.TOP";
    st.eruptStatus.clear();
  }
}

// Writing a field runs its change handling; the member values set after each field hold.
void loadParameterDefaults(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  f.txtLoc.setText("12.8");
  st.ventKm = 12.8f;
  // There are 50 columns to the km, so 12.8 km gives column 640, the middle of the 1280.
  st.ventX = toInt16(st.ventKm * 50.0f);
  f.txtStr.setText("1.00");
  st.strength = 1;
  st.heimCoef = 0.3f;
  f.txtPart.setText("25");
  st.nPart = 25;
  f.txtWind.setText("0");
  f.chkDirected.setChecked(false);
  f.chkCaldDiat.setChecked(false);
  f.CaldStyle.setText("Valles Type");
  f.txtCtop.setText("12.8");
  f.txtCbase.setText("12.8");
  f.opErode.setChecked(false);
  f.opFault.setChecked(false);
  f.txtTloc.setText("12.8");
  f.txtMag.setText("5");
  f.txtDip.setText("0");
  f.Down.setText("Right");
}

}  // namespace

void resetSimulation(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  clearRecord(st);
  // A fresh section: nothing to undo, nothing unsaved, no history.
  program.journal.clear();
  program.undoStack.restart(program);
  for (Control* item : kindItems(f)) item->setChecked(false);
  f.mnuSave.setEnabled(false);
  loadParameterDefaults(program);
  f.messageLine.setText("");

  f.Main.setVisible(true);
  f.About.setVisible(false);
  f.Change.setVisible(false);
  f.Tectonic.setVisible(false);
  f.Legend.setVisible(true);
  f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));

  if (st.openPending == 0) {
    if (program.switchSet('f')) {
      st.speedFactor = 3.0f;
      f.mnuFast.setChecked(true);
      f.mnuSlow.setChecked(false);
      f.mnuInter.setChecked(false);
    }
    if (program.switchSet('l'))
      readTopoFile(program);
    else
      redrawSection(program);

    if (program.switchSet('a')) {
      f.modePanel.setText(TOVAN_TEXT("Tovan", "Auto Erupt"));
      f.mnuAuto.setChecked(true);
      // Read after the optional file load, so it takes curPhase as that step left it, and 0 for a
      // fresh section.
      st.autoStartPhase = st.curPhase;
      // The cycle runs by itself only in the first reset, and only if a handler is set; otherwise
      // the Erupt button is enabled and waits for the user.
      if (st.firstResetDone == 1 || program.runAutomaticCycle == nullptr) {
        f.messageLine.setText(
            TOVAN_TEXT("Tovan", "Select Erupt Parameters or Continue with Auto Erupt"));
        f.cmdErupt.setEnabled(true);
      } else {
        // At start-up the history is written at once, and the reset returns when it is done.
        f.messageLine.setText(TOVAN_TEXT("Tovan", "Auto Eruption"));
        program.runAutomaticCycle(program);
      }
    } else {
      f.messageLine.setText(TOVAN_TEXT("Tovan", "Select Erupt Parameters"));
      f.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erupt"));
    }
  }
  // Nothing is chosen after a reset, so there is nothing to erupt, unless the automatic cycle
  // has just been armed.
  if (!f.mnuAuto.checked()) f.cmdErupt.setEnabled(false);
  // Set last, because the automatic branch above must still find 0 during the first reset.
  st.firstResetDone = 1;
  // The flag serves one reset only: both tests of it are done by now, and the next reset is a full
  // one unless it is set again.
  st.openPending = 0;
}

}  // namespace tovan
