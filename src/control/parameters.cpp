/*
 * Wires the Parameters menu and its two panels so that clicks and typing become form state and
 * values in the simulation record. A kind's row in the kind table drives the Change panel, the
 * tectonic item opens the Tectonic panel, and both choices end in awaitOk with Erupt off. Later
 * edits of a panel field go through connectField, which runs the field's effect, turns Erupt off
 * again and offers the panel's OK to Enter. The handlers hold references to the program and its
 * controls, so both must outlive them.
 */
#include "control/parameters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/fields.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

bool staticOn(const Form& f) {
  return f.mnuStatic.checked();
}

// The location row goes only for Scarps and the strength row only for Location, so Tephra shows
// both, plus wind, particles and its own panel.
void showRows(Form& f, PanelRows rows) {
  const bool tephra = rows == PanelRows::Tephra;
  for (Control* c : {&f.labLoc, &f.txtLoc}) c->setVisible(rows != PanelRows::Scarps);
  for (Control* c : {&f.labStr, &f.txtStr}) c->setVisible(rows != PanelRows::Location);
  for (Control* c : {&f.labWind, &f.txtWind, &f.labPart, &f.txtPart}) c->setVisible(tephra);
  f.panTephra.setVisible(tephra);
  f.panTephra.setEnabled(tephra);
  f.panCol.setVisible(rows == PanelRows::Scarps);
}

// The kind choice's form of the caldera-box rule: the box always ends unchecked.
void resetCalderaBox(Form& f, const char* caption, bool allowed) {
  f.chkCaldDiat.setCaption(caption);
  f.chkCaldDiat.setChecked(false);
  // Static Eruption keeps the box greyed even when the strength value would allow it.
  f.chkCaldDiat.setEnabled(allowed && !staticOn(f));
  f.CaldStyle.setVisible(false);
}

// The strength field as the chosen kind starts it and, for a tephra kind, the directed blast box,
// the caldera / diatreme box and the particle count that follow from its value.
void kindSteps(Program& program, const KindRow& row) {
  Form& f = program.form;
  SimState& st = program.st;
  const StrengthField& strength = row.strength;
  // A kind without a strength member stops here; particleCount below dereferences that member
  // pointer.
  if (!strength.value) return;
  bool capped = false;
  if (strength.capText && fieldValue(f.txtStr) > strength.capAbove) {
    f.txtStr.setText(strength.capText);
    capped = true;
  }
  // Comes after the cap, so on an empty section the starting text wins over the capped one.
  if (strength.firstText && st.curPhase == 0) f.txtStr.setText(strength.firstText);
  if (row.rows != PanelRows::Tephra) {
    if (capped) st.*strength.value = fieldValue(f.txtStr);
    return;
  }
  // Stored before the box and particle steps, since both read the value back from the record.
  st.*strength.value = fieldValue(f.txtStr);
  f.chkDirected.setEnabled(row.directedBlast);
  f.chkDirected.setChecked(false);
  resetCalderaBox(f, row.box.caption, calderaBoxAllowed(row, st.*strength.value));
  applyParticleRule(program, particleCount(row, st));
}

// A panel just chosen waits for its OK: OK is the default button, Erupt and Halt are off until
// the values pass, and the run will be a manual one.
void awaitOk(Form& f, Control& ok, Control& otherOk, Control& close) {
  ok.setEnabled(true);
  ok.setDefault(true);
  otherOk.setDefault(false);
  close.setEnabled(true);
  f.cmdErupt.setDefault(false);
  f.cmdErupt.setEnabled(false);
  f.cmdHalt.setDefault(false);
  f.cmdHalt.setEnabled(false);
  f.modePanel.setText(TOVAN_TEXT("Tovan", "Manual Erupt"));
}

void chooseEruptionKind(Program& program, const KindRow& row) {
  Form& f = program.form;
  chooseOnly(f, f.*row.item);
  f.Tectonic.setVisible(false);
  f.Legend.setVisible(false);
  f.Change.setVisible(true);
  f.Change.setEnabled(true);
  showRows(f, row.rows);
  if (row.strength.caption) f.labStr.setCaption(row.strength.caption);
  kindSteps(program, row);
  f.Change.setCaption(row.panelCaption);
  if (row.prompt) f.messageLine.setText(row.prompt);
  f.cmdErupt.setCaption(row.eruptCaption);
  // Last, so that Erupt ends up off whatever the field writes above set off.
  awaitOk(f, f.Command1, f.Command2, f.Command3);
}

void showDownWhenDipIsZero(Form& f) {
  // Only a dip of exactly zero shows the choice; 0.5 already hides it.
  f.Down.setVisible(fieldValue(f.txtDip) == 0.0f);
}

void chooseTectonic(Program& program) {
  Form& f = program.form;
  chooseOnly(f, f.mnuTec);
  f.Tectonic.setVisible(true);
  f.Tectonic.setEnabled(true);
  f.Legend.setVisible(false);
  f.Change.setVisible(false);
  // The option buttons keep their earlier choice, so the fault fields are matched to it each time
  // the panel opens.
  if (f.opErode.checked()) f.panFault.setVisible(false);
  if (f.opFault.checked()) {
    f.panFault.setVisible(true);
    showDownWhenDipIsZero(f);
  }
  f.Tectonic.setCaption(TOVAN_TEXT("Tovan", "Tectonic Parameters"));
  f.messageLine.setText(TOVAN_TEXT("Tovan", "Choose Tectonic Parameters"));
  awaitOk(f, f.Command2, f.Command1, f.Command4);
  // Must follow awaitOk, which enables the OK. With neither option chosen there is nothing to
  // commit; choosing one enables it later.
  if (!f.opFault.checked() && !f.opErode.checked()) f.Command2.setEnabled(false);
}

void staticToggle(Program& program) {
  Form& f = program.form;
  f.Tectonic.setVisible(false);
  f.Change.setVisible(false);
  f.Legend.setVisible(true);
  for (Control* item : kindItems(f)) item->setChecked(false);
  // The check mark still shows the state before the click: unchecked means static is being turned
  // on. Either way the kinds' marks are already cleared, so a kind has to be chosen again.
  if (!f.mnuStatic.checked()) {
    applyStaticMenuState(f);
  } else {
    for (Control* item : kindItems(f)) item->setEnabled(true);
    f.mnuStatic.setChecked(false);
  }
  f.cmdErupt.setEnabled(false);
}

}  // namespace

void offerOk(Form& f, const Control& field) {
  // Only a person's edit: code that writes hidden or greyed fields leaves Enter where it was.
  if (!field.reachable()) return;
  // Fields may sit in a nested panel, so the parents are climbed until one of the two parameter
  // panels is met; a field outside both changes nothing.
  for (const Control* c = &field; c; c = c->parent()) {
    if (c == &f.Change || c == &f.Tectonic) {
      Control& ok = c == &f.Change ? f.Command1 : f.Command2;
      Control& otherOk = c == &f.Change ? f.Command2 : f.Command1;
      otherOk.setDefault(false);
      f.cmdErupt.setDefault(false);
      ok.setDefault(true);
      return;
    }
  }
}

namespace {

// Every field and box handler ends with Erupt disabled until the next OK, which Enter presses.
void connectField(Program& program, Control& control, void (*effect)(Program&)) {
  control.setHandler([&program, &control, effect] {
    if (effect) effect(program);
    program.form.cmdErupt.setEnabled(false);
    offerOk(program.form, control);
  });
}

}  // namespace

void parametersMenuOpening(Program& program) {
  Form& f = program.form;
  // The kinds that need a layer to act on, and the tectonic steps, wait for the first layer.
  const bool layers = program.st.curPhase != 0;
  // With layers present and static on, the items keep the state static gave them; without layers
  // they are greyed in either mode.
  if (!layers || !f.mnuStatic.checked()) {
    for (const KindRow& row : kindRows())
      if (row.needsLayers) (f.*row.item).setEnabled(layers);
    f.mnuTec.setEnabled(layers);
  }
  // Runs last so that, at the layer limit, the static state overrides the enabling above.
  if (program.st.curPhase >= kMaxLayers) applyStaticMenuState(f);
}

// The limit itself passes in both directions: with a limit of 3, an upTo row accepts 2 and 3, the
// other sort 3 and 4.
bool calderaBoxAllowed(const KindRow& row, float value) {
  return row.box.upTo ? value <= row.box.limit : value >= row.box.limit;
}

// The row must have a strength member. Speed scales the strength part but not the base: with base
// 10, perUnit 40, open and a value of 0.25, the count is 10 + 40 * 0.75 = 40, or 70 when bySpeed
// applies a speedCal of 2, which applyParticleRule then limits to 50.
float particleCount(const KindRow& row, const SimState& st) {
  const ParticleRule& rule = row.particles;
  const float v = st.*row.strength.value;
  const float scaled = rule.perUnit * (rule.open ? 1.0f - v : v);
  return rule.base + (rule.bySpeed ? scaled * st.speedCal : scaled);
}

void applyParticleRule(Program& program, float count) {
  const float limited = std::clamp(count, 20.0f, 50.0f);
  program.st.nPart = toInt16(limited);
  // Shows the stored whole number, not the count passed in, so field and record agree.
  program.form.txtPart.setText(formatFixed(program.st.nPart, 0));
}

void connectParameterHandlers(Program& program) {
  Form& f = program.form;
  // Each handler keeps a reference to its row, so the table's rows must live as long as the
  // handlers.
  for (const KindRow& row : kindRows())
    (f.*row.item).setHandler([&program, &row] { chooseEruptionKind(program, row); });
  f.mnuTec.setHandler([&program] { chooseTectonic(program); });
  f.mnuStatic.setHandler([&program] { staticToggle(program); });
  f.mnuPar.setHandler([&program] { parametersMenuOpening(program); });
  f.Command1.setHandler([&program] { eruptionOk(program); });
  f.Command2.setHandler([&program] { tectonicOk(program); });
  // Closing takes nothing back: values already typed stay in the record.
  f.Command3.setHandler([&program] {
    program.form.Change.setVisible(false);
    program.form.Legend.setVisible(true);
    program.yield();
  });
  f.Command4.setHandler([&program] {
    program.form.Tectonic.setVisible(false);
    program.form.Legend.setVisible(true);
  });
  // Not connected through connectField, so all that follows an edit of the strength rests with
  // strengthChanged.
  f.txtStr.setHandler([&program] { strengthChanged(program); });
  f.txtStr.setFinishHandler([&program] { strengthEditFinished(program); });

  connectField(program, f.txtLoc, [](Program& c) {
    // Text that does not fit leaves both vent values as they were, so they stay in step; 2.5 km
    // gives column 125.
    if (!fitsSingle(c.form.txtLoc)) return;
    c.st.ventKm = fieldValue(c.form.txtLoc);
    c.st.ventX = toInt16(c.st.ventKm * 50.0f);
  });
  connectField(program, f.txtWind, [](Program& c) {
    if (fitsSingle(c.form.txtWind)) c.st.windSpeed = fieldValue(c.form.txtWind);
  });
  connectField(program, f.txtPart, [](Program& c) {
    if (fitsSingle(c.form.txtPart)) c.st.nPart = toInt16(fieldNumber(c.form.txtPart.text()));
  });
  connectField(program, f.txtDip, [](Program& c) { showDownWhenDipIsZero(c.form); });
  // Without an effect, an edit stores nothing here and only calls for a new OK.
  connectField(program, f.txtMag, nullptr);
  connectField(program, f.txtTloc, nullptr);
  connectField(program, f.chkDirected, nullptr);
  connectField(program, f.chkCaldDiat, [](Program& c) {
    Form& form = c.form;
    const KindRow* row = checkedKindRow(form);
    // Flips the list rather than reading the box, so it relies on one call per change and on
    // resetCalderaBox starting both off.
    if (row && row->box.styles) form.CaldStyle.setVisible(!form.CaldStyle.visible());
  });
  connectField(program, f.opFault, [](Program& c) {
    Form& form = c.form;
    form.panFault.setVisible(true);
    showDownWhenDipIsZero(form);
    form.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Fault"));
    // Under the automatic cycle the OK is left as it is, since only a manual run waits for it.
    if (!form.mnuAuto.checked()) form.Command2.setEnabled(true);
  });
  connectField(program, f.opErode, [](Program& c) {
    Form& form = c.form;
    form.panFault.setVisible(false);
    form.cmdErupt.setCaption(TOVAN_TEXT("Tovan", "Erode"));
    if (!form.mnuAuto.checked()) form.Command2.setEnabled(true);
  });
}

}  // namespace tovan
