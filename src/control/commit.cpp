// The two OK buttons and the strength field: what turns typed parameters into the committed
// state that the next Erupt runs with.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/parameters.h"
#include "model/choices.h"
#include "model/fields.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

void setMessage(Program& program, const std::string& text) {
  program.form.messageLine.setText(text);
}
void setMessage(Program& program, const Text& text) {
  program.form.messageLine.setText(text);
}

// Both OKs end the same way: Erupt is the default button, ready to run.
void readyToErupt(Form& f) {
  f.Command1.setDefault(false);
  f.Command2.setDefault(false);
  f.cmdErupt.setDefault(true);
  f.cmdErupt.setEnabled(true);
  f.cmdHalt.setDefault(false);
  f.cmdHalt.setEnabled(false);
}

void capParticles(Program& program) {
  if (program.st.nPart > 50) program.st.nPart = 50;
  program.form.txtPart.setText(formatFixed(program.st.nPart, 0));
}

// A Mazama caldera needs a composite cone: ground at the vent at least 15 units above the
// ground 1 km away on at least one side. Anything but "Mazama Type" becomes "Valles Type".
void calderaStyleCheck(Program& program) {
  Form& f = program.form;
  const SimState& st = program.st;
  if (!mazamaStyle(f)) {
    f.CaldStyle.setText("Valles Type");
    return;
  }
  const int vent = std::clamp<int>(st.ventX, 0, kColumns);
  const int left = std::max(vent - 50, 1);
  const int right = std::min(vent + 50, kColumns);
  const auto& s = st.surface;
  const float here = s[static_cast<size_t>(vent)];
  if (here < s[static_cast<size_t>(left)] + 15.0f && here < s[static_cast<size_t>(right)] + 15.0f) {
    program.message(TOVAN_TEXT(
        "Tovan", "Composite cone structure not found for Mazama Type, using Valles Type"));
    f.CaldStyle.setText("Valles Type");
  }
}

// A scarp position in km from 1 to 25.6.
bool scarpInRange(const Control& field) {
  const double km = fieldNumber(field.text());
  return km >= 1.0 && km <= 25.6;
}

int16_t scarpColumn(const Control& field) {
  return toInt16(fieldNumber(field.text()) * 50.0);
}

// Every field the chosen kind shows, checked before anything is stored, so that a refused OK
// leaves the record as it was. A number too large for the model's singles would make the
// eruption's arithmetic infinite, and a burst needs at least one particle.
bool fieldsPass(Program& program, const KindRow& row) {
  const Form& f = program.form;
  auto refuse = [&program](const char* what) {
    program.message(phrase("Tovan", "Please enter a valid %1").arg(Text(kTovan, what)));
    return false;
  };
  if (f.txtLoc.visible()) {
    const float km = fieldValue(f.txtLoc);
    if (!fitsSingle(f.txtLoc) || !(km >= 0.0f && km <= 25.6f))
      return refuse(TOVAN_TEXT("Tovan", "vent location"));
  }
  if (f.txtStr.visible() && !fitsSingle(f.txtStr))
    return refuse(row.strength.refusal ? row.strength.refusal : TOVAN_TEXT("Tovan", "strength"));
  if (f.txtWind.visible() && !fitsSingle(f.txtWind))
    return refuse(TOVAN_TEXT("Tovan", "wind velocity"));
  if (f.txtPart.visible() &&
      !(fitsSingle(f.txtPart) && toInt16(fieldNumber(f.txtPart.text())) >= 1))
    return refuse(TOVAN_TEXT("Tovan", "particle count"));
  if (row.rows == PanelRows::Scarps) {
    if (!scarpInRange(f.txtCtop)) return refuse(TOVAN_TEXT("Tovan", "scarp top location"));
    if (!scarpInRange(f.txtCbase)) return refuse(TOVAN_TEXT("Tovan", "scarp base location"));
  }
  return true;
}

// One step of a kind's OK (see OkStep).
void okStep(Program& program, const KindRow& row, OkStep step) {
  Form& f = program.form;
  SimState& st = program.st;
  switch (step) {
    case OkStep::Scarps:
      st.ventX = scarpColumn(f.txtCtop);
      st.scarpBaseX = scarpColumn(f.txtCbase);
      break;
    case OkStep::Limit: {
      float& value = st.*row.strength.value;
      value = std::clamp(st.strength, row.strength.lo, row.strength.hi);
      f.txtStr.setText(formatFixed(value, 2));
      break;
    }
    case OkStep::CapParticles:
      capParticles(program);
      break;
    case OkStep::Message:
      setMessage(program,
                 row.weakMessage && st.strength < row.weakBelow ? row.weakMessage : row.message);
      break;
    case OkStep::NoCalderaStage:
      st.caldStage = 0;
      break;
    case OkStep::BoxMessage:
      if (!f.chkCaldDiat.checked()) break;
      if (!row.box.styles) {
        setMessage(program, row.box.message);
        break;
      }
      calderaStyleCheck(program);
      setMessage(program, phrase("Tovan", "%1 (%2)")
                              .arg(Text(kTovan, row.box.message))
                              .arg(Text(kTovan, f.CaldStyle.text())));
      break;
    case OkStep::End:
      break;
  }
}

}  // namespace

void eruptionOk(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  // The panel offers OK only with an eruption kind chosen.
  const KindRow* row = checkedKindRow(f);
  if (!row) return;

  if (f.mnuStatic.checked()) f.chkCaldDiat.setChecked(false);
  f.txtStr.finishEdit();  // OK ends an edit still open in the strength field
  if (!fieldsPass(program, *row)) return;
  if (f.txtLoc.visible()) {
    st.ventKm = fieldValue(f.txtLoc);
    st.ventX = toInt16(st.ventKm * 50.0f);
  }
  if (f.txtStr.visible()) st.strength = fieldValue(f.txtStr);
  if (f.txtWind.visible()) st.windSpeed = fieldValue(f.txtWind);
  if (f.txtPart.visible()) st.nPart = toInt16(fieldNumber(f.txtPart.text()));

  for (OkStep step : row->ok) okStep(program, *row, step);
  st.eruptKind = row->kind;
  st.eruptStatus = f.messageLine.text();
  program.eruptStatusShown = f.messageLine.composed();
  readyToErupt(f);
}

void tectonicOk(Program& program) {
  Form& f = program.form;
  // The throw is a 16-bit count of units: one that does not fit is refused rather than cut down.
  if (f.opFault.checked() && !(std::fabs(roundHalfEven(fieldValue(f.txtMag))) <= 32767.0)) {
    program.message(TOVAN_TEXT("Tovan", "Please enter a valid fault magnitude"));
    return;
  }
  const std::string phase = formatFixed(program.st.curPhase, 0);
  if (f.opFault.checked()) {
    setMessage(program, TOVAN_TEXT("Tovan", "Faulting Interval"));
    f.activityPanel.setText(phrase("Tovan", "Phase: %1  (Dormant)     ").arg(phase));
  } else {
    setMessage(program, TOVAN_TEXT("Tovan", "Erosion Interval"));
    f.activityPanel.setText(phrase("Tovan", "Phase: %1  (Dormant)  Cycle:   ").arg(phase));
  }
  readyToErupt(f);
  program.st.eruptStatus = f.messageLine.text();
  program.eruptStatusShown = f.messageLine.composed();
}

void strengthChanged(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  f.cmdErupt.setEnabled(false);
  offerOk(f, f.txtStr);
  if (!fitsSingle(f.txtStr)) return;  // kept out of the record; OK refuses it
  const bool still = !f.mnuStatic.checked();
  // The typing form of the caldera-box rule keeps a check mark while the value passes.
  auto calderaBox = [&f](bool allowed) {
    if (allowed) {
      f.chkCaldDiat.setEnabled(true);
    } else {
      f.chkCaldDiat.setEnabled(false);
      f.chkCaldDiat.setChecked(false);
    }
  };
  const KindRow* row = checkedKindRow(f);
  if (!row || !row->strength.value) return;
  float& value = st.*row->strength.value;
  value = fieldValue(f.txtStr);
  if (row->rows != PanelRows::Tephra) return;
  calderaBox(calderaBoxAllowed(*row, value) && still);
  applyParticleRule(program, particleCount(*row, st));
}

void strengthEditFinished(Program& program) {
  const Form& f = program.form;
  // Once for the value the edit leaves, not for every text typed on the way to it.
  const KindRow* row = checkedKindRow(f);
  if (row && row->strength.warning && !f.mnuStatic.checked() && fitsSingle(f.txtStr) &&
      fieldValue(f.txtStr) >= row->strength.warnFrom)
    program.message(row->strength.warning);
}

}  // namespace tovan
