// The two OK buttons and the strength field: what turns typed parameters into the committed
// state that the next Erupt runs with.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/parameters.h"
#include "model/choices.h"
#include "model/fields.h"
#include "model/program.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

void setMessage(Program& program, const std::string& text) {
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
    program.message("Composite cone structure not found for Mazama Type, using Valles Type");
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
bool fieldsPass(Program& program, EruptionKind kind) {
  const Form& f = program.form;
  auto refuse = [&program](const char* what) {
    program.message(std::string("Please enter a valid ") + what);
    return false;
  };
  if (f.txtLoc.visible()) {
    const float km = fieldValue(f.txtLoc);
    if (!fitsSingle(f.txtLoc) || !(km >= 0.0f && km <= 25.6f)) return refuse("vent location");
  }
  const bool heim = kind == EruptionKind::PyroclasticFlow || kind == EruptionKind::SectorCollapse;
  if (f.txtStr.visible() && !fitsSingle(f.txtStr))
    return refuse(heim ? "Heim coefficient" : "strength");
  if (f.txtWind.visible() && !fitsSingle(f.txtWind)) return refuse("wind velocity");
  if (f.txtPart.visible() &&
      !(fitsSingle(f.txtPart) && toInt16(fieldNumber(f.txtPart.text())) >= 1))
    return refuse("particle count");
  if (kind == EruptionKind::SectorCollapse) {
    if (!scarpInRange(f.txtCtop)) return refuse("scarp top location");
    if (!scarpInRange(f.txtCbase)) return refuse("scarp base location");
  }
  return true;
}

}  // namespace

void eruptionOk(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  EruptionKind kind = EruptionKind::None;
  if (f.mnuPfs.checked())
    kind = EruptionKind::PyroclasticFlow;
  else if (f.mnuStrom.checked())
    kind = EruptionKind::Strombolian;
  else if (f.mnuLava.checked())
    kind = EruptionKind::BasalticLava;
  else if (f.mnuDome.checked())
    kind = EruptionKind::SilicicDome;
  else if (f.mnuPlin.checked())
    kind = EruptionKind::Plinian;
  else if (f.mnuCol.checked())
    kind = EruptionKind::SectorCollapse;
  if (kind == EruptionKind::None) return;  // the panel offers OK only with an eruption kind chosen

  if (f.mnuStatic.checked()) f.chkCaldDiat.setChecked(false);
  f.txtStr.finishEdit();  // OK ends an edit still open in the strength field
  if (!fieldsPass(program, kind)) return;
  if (f.txtLoc.visible()) {
    st.ventKm = fieldValue(f.txtLoc);
    st.ventX = toInt16(st.ventKm * 50.0f);
  }
  if (f.txtStr.visible()) st.strength = fieldValue(f.txtStr);
  if (f.txtWind.visible()) st.windSpeed = fieldValue(f.txtWind);
  if (f.txtPart.visible()) st.nPart = toInt16(fieldNumber(f.txtPart.text()));

  switch (kind) {
    case EruptionKind::BasalticLava:
      setMessage(program, "Hawaiian (Basaltic) Lava Eruption");
      break;
    case EruptionKind::SilicicDome:
      setMessage(program, "Dome (Silicic) Lava Eruption");
      break;
    case EruptionKind::Strombolian:
      st.strength = std::clamp(st.strength, 0.2f, 2.0f);
      f.txtStr.setText(formatFixed(st.strength, 2));
      capParticles(program);
      setMessage(program, "Strombolian (Scoria) Eruption");
      if (f.chkCaldDiat.checked()) setMessage(program, "Diatreme Eruption");
      break;
    case EruptionKind::PyroclasticFlow:
      setMessage(program, "Pyroclastic Flow/Surge Eruption");
      st.heimCoef = std::clamp(st.strength, 0.05f, 0.8f);
      f.txtStr.setText(formatFixed(st.heimCoef, 2));
      capParticles(program);
      if (f.chkCaldDiat.checked()) {
        calderaStyleCheck(program);
        setMessage(program, "Caldera Ignimbrite Eruption (" + f.CaldStyle.text() + ")");
      }
      break;
    case EruptionKind::Plinian:
      st.strength = std::clamp(st.strength, 0.2f, 1.0f);
      f.txtStr.setText(formatFixed(st.strength, 2));
      setMessage(program, st.strength < 0.5f ? "Subplinian Eruption" : "Plinian (Pumice) Eruption");
      st.caldStage = 0;
      capParticles(program);
      if (f.chkCaldDiat.checked()) {
        calderaStyleCheck(program);
        setMessage(program, "Caldera Plinian Eruption (" + f.CaldStyle.text() + ")");
      }
      break;
    case EruptionKind::SectorCollapse:
      st.ventX = scarpColumn(f.txtCtop);
      st.scarpBaseX = scarpColumn(f.txtCbase);
      setMessage(program, "Sector Collapse Eruption");
      break;
    case EruptionKind::None:
      break;
  }
  st.eruptKind = kind;
  st.eruptStatus = f.messageLine.text();
  readyToErupt(f);
}

void tectonicOk(Program& program) {
  Form& f = program.form;
  // The throw is a 16-bit count of units: one that does not fit is refused rather than cut down.
  if (f.opFault.checked() && !(std::fabs(roundHalfEven(fieldValue(f.txtMag))) <= 32767.0)) {
    program.message("Please enter a valid fault magnitude");
    return;
  }
  const std::string phase = "Phase: " + formatFixed(program.st.curPhase, 0);
  if (f.opFault.checked()) {
    setMessage(program, "Faulting Interval");
    f.activityPanel.setText(phase + "  (Dormant)     ");
  } else {
    setMessage(program, "Erosion Interval");
    f.activityPanel.setText(phase + "  (Dormant)  Cycle:   ");
  }
  readyToErupt(f);
  program.st.eruptStatus = f.messageLine.text();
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
  if (f.mnuStrom.checked()) {
    st.strength = fieldValue(f.txtStr);
    calderaBox(st.strength <= 0.3f && still);
    applyParticleRule(program, 50.0f * st.strength);
  } else if (f.mnuPfs.checked()) {
    st.heimCoef = fieldValue(f.txtStr);
    calderaBox(st.heimCoef <= 0.4f && still);
    applyParticleRule(program, 20.0f + 30.0f * (1.0f - st.heimCoef) * st.speedCal);
  } else if (f.mnuPlin.checked()) {
    st.strength = fieldValue(f.txtStr);
    calderaBox(st.strength >= 0.5f && still);
    applyParticleRule(program, 50.0f * st.strength * st.speedCal);
  } else if (f.mnuCol.checked()) {
    st.heimCoef = fieldValue(f.txtStr);
  }
}

void strengthEditFinished(Program& program) {
  const Form& f = program.form;
  // Once for the value the edit leaves, not for every text typed on the way to it.
  if (f.mnuCol.checked() && !f.mnuStatic.checked() && fitsSingle(f.txtStr) &&
      fieldValue(f.txtStr) >= 0.5f)
    program.message("If Heim Coef. too large, avalanche may unrealistic!");
}

}  // namespace tovan
