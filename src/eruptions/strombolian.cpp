#include "eruptions/strombolian.h"

#include <algorithm>
#include <cmath>

#include "eruptions/particles.h"
#include "framing/phase.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

void chooseConeColour(SimState& st) {
  const KindRow& row = kindRow(EruptionKind::Strombolian);
  int16_t& toggle = st.*row.toggle;
  st.layerColor[static_cast<size_t>(st.curPhase)] =
      toggle == 0 ? row.deposit.colours[0] : row.deposit.colours[1];
  toggle = toggle == 0 ? 1 : 0;
}

// The parameters of an eruption of the automatic cycle, drawn here and shown in the panel.
void drawAutomaticParameters(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  Random& rng = program.rng;
  drawAutomaticWind(program);
  st.strength = 0.4f + rng.next() / 1.5f;
  if (f.mnuStatic.checked()) st.strength *= 2.0f;
  st.nPart = toInt16(std::clamp(50.0f * st.strength, 20.0f, 50.0f));
  st.burstMax = toInt16((10.0f * st.strength + rng.next() * 20.0f * st.strength) * 50.0f /
                        static_cast<float>(st.nPart));
  f.txtStr.setText(formatFixed(st.strength, 2));
  f.txtWind.setText(formatFixed(st.windSpeed, 0));
  f.txtPart.setText(formatFixed(st.nPart, 0));
  f.chkCaldDiat.setChecked(false);
  st.caldStage = 0;
}

// The clot's colour as it cools over the burst's longest flight, with light grey and, after the
// first burst, black dots mixed in (the black ones wear away earlier trails).
int clotColour(Program& program, float t) {
  const SimState& st = program.st;
  int colour = colour::kYellow;
  if (t > 0.1f * st.maxFlight) colour = colour::kLightRed;
  if (t > 0.4f * st.maxFlight) colour = colour::kRed;
  if (t > 0.8f * st.maxFlight) colour = colour::kGrey;
  if (program.rng.next() < 0.1f) colour = colour::kLightGrey;
  if (program.rng.next() < 0.3f && st.burstNo > 1) colour = colour::kBlack;
  return colour;
}

// One time step of one clot: where it is, whether it left the section or landed, its dot.
void moveClot(Program& program, int i) {
  SimState& st = program.st;
  const auto p = static_cast<size_t>(i);
  const float t = st.tStep;
  const float side = st.pDir[p] < 0.5f ? -1.0f : 1.0f;
  const int x = toInt16(st.ventX + side * st.pVx[p] * t + st.windDrift * t);
  if (x <= 1 || x >= kColumns) {
    st.pLanded[p] = 1;
    return;
  }
  // The vent's ground is read afresh: the cone growing there lifts later launches.
  const float y = plotY(ground(st, ventColumn(st))) - st.pVy[p] * t + (st.gravity / 2.0f) * t * t;
  if (y < 1) return;  // above the top of the picture
  Plot& plot = *program.sv.plot;
  const float groundY = plotY(ground(st, x));
  if (y > groundY) {
    plot.point(static_cast<float>(x), groundY - 2.0f, colour::kBrown);
    st.pLanded[p] = 1;
    if (!program.form.mnuStatic.checked() && st.caldStage != 1) ground(st, x) += 1;
    return;
  }
  const float dotY = std::min(y, groundY - 2.0f);
  const int colour = clotColour(program, t);
  // Clots start up to twice the strength wide and shrink as the burst ages.
  const float age = st.maxFlight > 0 ? t / st.maxFlight : 0.0f;
  const float size = std::max(st.strength * (2.0f - age), 1.0f);
  plot.setPenWidth(static_cast<int>(std::floor(size + 0.5f)));
  plot.point(static_cast<float>(x), dotY, colour);
}

}  // namespace

void strombolianEruption(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  if (f.mnuStatic.checked() && st.caldStage == 1) {
    st.caldStage = 0;
    f.chkCaldDiat.setChecked(false);
  }
  float refillLevel = 0;
  if (f.mnuAuto.checked()) {
    drawAutomaticParameters(program);
  } else {
    st.lastKind = st.eruptKind;
    st.burstMax = 1000;
    st.burstNo = 0;
    if (f.chkCaldDiat.checked()) {
      st.caldStage = 1;
      refillLevel = ground(st, ventColumn(st)) - 1.0f;
    } else {
      st.caldStage = 0;
    }
    st.windDrift = windDriftOf(st.windSpeed);
  }
  if (!f.mnuStatic.checked()) {
    if (st.caldStage != 0)
      st.layerColor[static_cast<size_t>(st.curPhase)] = kDiatremeFill.colours[0];
    else
      chooseConeColour(st);
  }
  st.wavPath = soundFile(program, "stromb.wav");
  if (f.mnuSound.checked()) loopSound(program);
  st.burstNo = 0;
  program.sv.plot->setPenWidth(1);

  do {
    // The diatreme is full: the cone builds on top of it in a layer of its own. Where no layer
    // can open (100 layers), the eruption goes on static and the diatreme keeps its colour.
    if (st.caldStage == 2 && ground(st, ventColumn(st)) >= refillLevel) {
      st.caldStage = 0;
      openLayer(program);
      if (!f.mnuStatic.checked()) chooseConeColour(st);
    }
    beginBurst(program);
    flyParticles(program, st.speedFactor, 500.0f, nullptr,
                 [&program](int i) { moveClot(program, i); });
    if (!f.mnuStatic.checked()) afterBurst(program);
  } while (st.haltFlag == 0 && st.burstNo < st.burstMax);
  redrawSection(program);
}

}  // namespace tovan
