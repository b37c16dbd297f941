#include "control/parameters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/fields.h"
#include "model/program.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

bool staticOn(const Form& f) {
  return f.mnuStatic.checked();
}

enum class Rows { LocationOnly, All, StrengthOnly };

struct KindLayout {
  Control Form::*item;
  Rows rows;
  const char* strengthCaption;  // nullptr: the row is hidden and keeps its caption
  const char* panelCaption;
  const char* prompt;  // nullptr: the message line keeps its text
  const char* eruptCaption;
};

constexpr KindLayout kLayouts[] = {
    {&Form::mnuLava, Rows::LocationOnly, nullptr, "Lava Flow Parameters",
     "Choose Basaltic Lava Parameters", "Erupt"},
    {&Form::mnuDome, Rows::LocationOnly, nullptr, "Dome Lava Parameters",
     "Choose Silicic Lava Parameters", "Erupt"},
    {&Form::mnuStrom, Rows::All, "Strength", "Strombolian Parameters",
     "Choose Strombolian Parameters", "Erupt"},
    {&Form::mnuPlin, Rows::All, "Strength", "Plinian Parameters", "Choose Plinian Parameters",
     "Erupt"},
    {&Form::mnuPfs, Rows::All, "Heim Coef.", "Pyroclastic Flow/Surge Parameters", nullptr, "Erupt"},
    {&Form::mnuCol, Rows::StrengthOnly, "Heim Coef.", "Sector Collapse Parameters",
     "Choose Sector Collapse Parameters", "Collapse"},
};

void showRows(Form& f, Rows rows) {
  const bool all = rows == Rows::All;
  for (Control* c : {&f.labLoc, &f.txtLoc}) c->setVisible(rows != Rows::StrengthOnly);
  for (Control* c : {&f.labStr, &f.txtStr}) c->setVisible(rows != Rows::LocationOnly);
  for (Control* c : {&f.labWind, &f.txtWind, &f.labPart, &f.txtPart}) c->setVisible(all);
  f.panTephra.setVisible(all);
  f.panTephra.setEnabled(all);
  f.panCol.setVisible(rows == Rows::StrengthOnly);
}

// The kind choice's form of the caldera-box rule: the box always ends unchecked.
void resetCalderaBox(Form& f, const char* caption, bool allowed) {
  f.chkCaldDiat.setCaption(caption);
  f.chkCaldDiat.setChecked(false);
  f.chkCaldDiat.setEnabled(allowed && !staticOn(f));
  f.CaldStyle.setVisible(false);
}

void kindSteps(Program& program, Control& item) {
  Form& f = program.form;
  SimState& st = program.st;
  const bool noLayers = st.curPhase == 0;
  if (&item == &f.mnuStrom || &item == &f.mnuPlin) {
    const bool strom = &item == &f.mnuStrom;
    if (noLayers) f.txtStr.setText("1.00");
    st.strength = fieldValue(f.txtStr);
    f.chkDirected.setEnabled(false);
    f.chkDirected.setChecked(false);
    if (strom) {
      resetCalderaBox(f, "Diatreme", st.strength <= 0.3f);
      applyParticleRule(program, 50.0f * st.strength);
    } else {
      resetCalderaBox(f, "Caldera", st.strength >= 0.5f);
      applyParticleRule(program, 50.0f * st.strength * st.speedCal);
    }
  } else if (&item == &f.mnuPfs) {
    if (fieldValue(f.txtStr) > 0.8f) f.txtStr.setText("0.50");
    if (noLayers) f.txtStr.setText("0.4");
    st.heimCoef = fieldValue(f.txtStr);
    f.chkDirected.setEnabled(true);
    f.chkDirected.setChecked(false);
    resetCalderaBox(f, "Caldera", st.heimCoef <= 0.4f);
    applyParticleRule(program, 20.0f + 30.0f * (1.0f - st.heimCoef) * st.speedCal);
  } else if (&item == &f.mnuCol) {
    if (fieldValue(f.txtStr) > 0.4f) {
      f.txtStr.setText("0.30");
      st.heimCoef = 0.3f;
    }
  }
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
  f.modePanel.setText("Manual Erupt");
}

void chooseEruptionKind(Program& program, const KindLayout& layout) {
  Form& f = program.form;
  Control& item = f.*(layout.item);
  chooseOnly(f, item);
  f.Tectonic.setVisible(false);
  f.Legend.setVisible(false);
  f.Change.setVisible(true);
  f.Change.setEnabled(true);
  showRows(f, layout.rows);
  if (layout.strengthCaption) f.labStr.setCaption(layout.strengthCaption);
  kindSteps(program, item);
  f.Change.setCaption(layout.panelCaption);
  if (layout.prompt) f.messageLine.setText(layout.prompt);
  f.cmdErupt.setCaption(layout.eruptCaption);
  awaitOk(f, f.Command1, f.Command2, f.Command3);
}

void showDownWhenDipIsZero(Form& f) {
  f.Down.setVisible(fieldValue(f.txtDip) == 0.0f);
}

void chooseTectonic(Program& program) {
  Form& f = program.form;
  chooseOnly(f, f.mnuTec);
  f.Tectonic.setVisible(true);
  f.Tectonic.setEnabled(true);
  f.Legend.setVisible(false);
  f.Change.setVisible(false);
  if (f.opErode.checked()) f.panFault.setVisible(false);
  if (f.opFault.checked()) {
    f.panFault.setVisible(true);
    showDownWhenDipIsZero(f);
  }
  f.Tectonic.setCaption("Tectonic Parameters");
  f.messageLine.setText("Choose Tectonic Parameters");
  awaitOk(f, f.Command2, f.Command1, f.Command4);
  if (!f.opFault.checked() && !f.opErode.checked()) f.Command2.setEnabled(false);
}

void staticToggle(Program& program) {
  Form& f = program.form;
  f.Tectonic.setVisible(false);
  f.Change.setVisible(false);
  f.Legend.setVisible(true);
  for (Control* item : kindItems(f)) item->setChecked(false);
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
  if (program.st.curPhase == 0) {
    f.mnuCol.setEnabled(false);
    f.mnuTec.setEnabled(false);
  } else if (!f.mnuStatic.checked()) {
    f.mnuCol.setEnabled(true);
    f.mnuTec.setEnabled(true);
  }
  if (program.st.curPhase >= kMaxLayers) applyStaticMenuState(f);
}

void applyParticleRule(Program& program, float count) {
  const float limited = std::clamp(count, 20.0f, 50.0f);
  program.st.nPart = toInt16(limited);
  program.form.txtPart.setText(formatFixed(program.st.nPart, 0));
}

void connectParameterHandlers(Program& program) {
  Form& f = program.form;
  for (const KindLayout& layout : kLayouts)
    (f.*(layout.item)).setHandler([&program, &layout] { chooseEruptionKind(program, layout); });
  f.mnuTec.setHandler([&program] { chooseTectonic(program); });
  f.mnuStatic.setHandler([&program] { staticToggle(program); });
  f.mnuPar.setHandler([&program] { parametersMenuOpening(program); });
  f.Command1.setHandler([&program] { eruptionOk(program); });
  f.Command2.setHandler([&program] { tectonicOk(program); });
  f.Command3.setHandler([&program] {
    program.form.Change.setVisible(false);
    program.form.Legend.setVisible(true);
    program.yield();
  });
  f.Command4.setHandler([&program] {
    program.form.Tectonic.setVisible(false);
    program.form.Legend.setVisible(true);
  });
  f.txtStr.setHandler([&program] { strengthChanged(program); });
  f.txtStr.setFinishHandler([&program] { strengthEditFinished(program); });

  connectField(program, f.txtLoc, [](Program& c) {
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
  connectField(program, f.txtMag, nullptr);
  connectField(program, f.txtTloc, nullptr);
  connectField(program, f.chkDirected, nullptr);
  connectField(program, f.chkCaldDiat, [](Program& c) {
    Form& form = c.form;
    if (form.mnuPfs.checked() || form.mnuPlin.checked())
      form.CaldStyle.setVisible(!form.CaldStyle.visible());
  });
  connectField(program, f.opFault, [](Program& c) {
    Form& form = c.form;
    form.panFault.setVisible(true);
    showDownWhenDipIsZero(form);
    form.cmdErupt.setCaption("Fault");
    if (!form.mnuAuto.checked()) form.Command2.setEnabled(true);
  });
  connectField(program, f.opErode, [](Program& c) {
    Form& form = c.form;
    form.panFault.setVisible(false);
    form.cmdErupt.setCaption("Erode");
    if (!form.mnuAuto.checked()) form.Command2.setEnabled(true);
  });
}

}  // namespace tovan
