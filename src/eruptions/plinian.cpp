#include "eruptions/plinian.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "eruptions/particles.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The parameters of an eruption of the automatic cycle: wind, strength, particles, bursts, and
// whether it forms a caldera (strong, late in a history, long), Mazama-style where the vent
// stands on an edifice more than 300 m above the ground 1 km to either side.
void drawAutomaticParameters(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  Random& rng = program.rng;
  drawAutomaticWind(program);
  st.caldStage = 0;
  st.strength = rng.next() / 1.43f + 0.3f;
  if (st.strength < 0.5f) f.messageLine.setText(TOVAN_TEXT("Tovan", "Subplinian Eruption"));
  st.nPart = toInt16(std::clamp(50.0f * st.strength * st.speedCal, 20.0f, 50.0f));
  st.burstMax = toInt16(3.0f + rng.next() * 10.0f * st.strength);
  if (st.strength > 0.7f && st.curPhase > 5 && st.burstMax > 6) {
    f.messageLine.setText(TOVAN_TEXT("Tovan", "Caldera Plinian Eruption"));
    f.chkCaldDiat.setChecked(true);
    f.CaldStyle.setVisible(true);
    const int vent = ventColumn(st);
    const float here = ground(st, vent);
    const float rise = metresToUnits(300.0f);
    const bool edifice = here > ground(st, std::max(1, vent - kColumnsPerKm)) + rise ||
                         here > ground(st, std::min(kColumns, vent + kColumnsPerKm)) + rise;
    const std::string style = edifice ? "Mazama Type" : "Valles Type";
    f.CaldStyle.setText(style);
    f.messageLine.setText(
        phrase("Tovan", "Caldera Plinian Eruption  (%1)").arg(Text(kTovan, style)));
  } else {
    f.chkCaldDiat.setChecked(false);
    f.CaldStyle.setVisible(false);
  }
  f.txtStr.setText(formatFixed(st.strength, 2));
  f.txtWind.setText(formatFixed(st.windSpeed, 0));
  f.txtPart.setText(formatFixed(st.nPart, 0));
}

// Clast size: fine near the vent's ground, else up to four times the strength, smaller towards
// the ends of the fall area.
float clastSize(Program& program, int x, float y, const FallExtent& burst) {
  SimState& st = program.st;
  const int vent = st.ventX;
  if (y >= plotY(ground(st, ventColumn(st))) - 5.0f) return 1.0f;
  float size = st.strength * program.rng.next() * 4.0f;
  if (x != vent) {
    for (const int end : {burst.right, burst.left}) {
      if (end == vent) continue;
      const float outward =
          static_cast<float>(std::abs(vent - x)) / static_cast<float>(std::abs(vent - end));
      if (outward > 0.6f) size *= 0.7f;
      if (outward > 0.8f) size *= 0.5f;
    }
  }
  return std::max(size, 1.0f);
}

// One time step of one particle: the column, the umbrella cloud and the fallout curtain.
void moveParticle(Program& program, int i, float columnTime, FallExtent& burst) {
  SimState& st = program.st;
  Random& rng = program.rng;
  const auto p = static_cast<size_t>(i);
  const float t = st.tStep;
  int thrown = toInt16(st.pVx[p] * t);
  if (st.pDir[p] < 0.5f) thrown = -thrown;
  int x = toInt16(static_cast<float>(st.ventX + thrown) + st.windDrift * t);
  if (t > columnTime)  // the cloud drifts with the wind again
    x = toInt16(static_cast<float>(x) + st.windDrift * t);
  // Particles that leave the section stretch the fall area to its edge.
  burst.left = std::max(std::min(burst.left, x), 1);
  burst.right = std::min(std::max(burst.right, x), kColumns);
  if (x <= 1 || x >= kColumns) {
    st.pLanded[p] = 1;
    return;
  }
  const float ventY = plotY(ground(st, ventColumn(st)));
  const float y = ventY - (st.pVy[p] * t - (st.gravity / 2.0f) * t * t);
  const float size = clastSize(program, x, y, burst);
  Plot& plot = *program.sv.plot;
  plot.setPenWidth(static_cast<int>(std::floor(size + 0.5f)));
  const float groundY = plotY(ground(st, x));
  if (y > groundY) {
    plot.point(static_cast<float>(x), groundY - 2.0f * size, colour::kBrightWhite);
    st.pLanded[p] = 1;
    return;
  }
  float dotX = static_cast<float>(x);
  if (t < columnTime) {  // the column billows sideways more and more as it rises
    const float spread = 5.0f + 5.0f * t;
    const float out = rng.next() * spread;
    dotX = dotX + out - rng.next() * spread;
  }
  const float apex = st.pVy[p] * st.pVy[p] / (2.0f * st.gravity) / 6.0f;
  float level = ventY - apex - rng.next() * 30.0f * st.strength;
  if (level < 5) level = 35.0f - rng.next() * 30.0f * st.strength;
  const float dotY = std::min(std::max(y, level), groundY - 2.0f);
  int colour = rng.next() > 0.5f ? colour::kLightGrey : colour::kBrightWhite;
  // Later bursts increasingly clear the fallout curtain of earlier ones.
  if (t > columnTime && dotY > ventY - apex && rng.next() < 0.1f * st.burstNo)
    colour = colour::kBlack;
  plot.point(dotX, dotY, colour);
}

void thicken(SimState& st, int from, int to) {
  for (int x = std::max(from, 1); x <= std::min(to, kColumns); ++x) ground(st, x) += 1;
}

}  // namespace

void layFallDeposit(SimState& st, const FallExtent& burst, FallExtent& widest) {
  if (st.burstNo == 1) widest = burst;
  int from = burst.left, to = burst.right;
  if (st.burstNo >= 2 && st.burstNo <= 5) {
    const float reach = st.strength * std::exp(static_cast<float>(st.burstNo));
    from = std::max(from, static_cast<int>(toInt16(st.ventX - reach)));
    to = std::min(to, static_cast<int>(toInt16(st.ventX + reach)));
  }
  thicken(st, from, to);
  if (burst.left < widest.left) {
    thicken(st, burst.left, widest.left - 1);
    widest.left = burst.left;
  }
  if (burst.right > widest.right) {
    thicken(st, widest.right + 1, burst.right);
    widest.right = burst.right;
  }
}

void plinianEruption(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  if (f.mnuAuto.checked()) {
    drawAutomaticParameters(program);
  } else {
    st.lastKind = st.eruptKind;
    st.burstMax = 1000;
    st.burstNo = 0;
    st.windDrift = windDriftOf(st.windSpeed);
    st.caldStage = 0;
  }
  if (!f.mnuStatic.checked()) {
    const KindRow& row = kindRow(EruptionKind::Plinian);
    int16_t& toggle = st.*row.toggle;
    st.layerColor[static_cast<size_t>(st.curPhase)] =
        toggle == 0 ? row.deposit.colours[0] : row.deposit.colours[1];
    toggle = toggle == 0 ? 1 : 0;
  }
  if (!f.mnuStatic.checked()) st.fallDrift[static_cast<size_t>(st.curPhase)] = st.windDrift;
  program.sv.plot->setPenWidth(1);
  const float columnTime = 10.0f * st.strength;
  st.burstNo = 0;
  st.wavPath = soundFile(program, "plinian.wav");
  if (f.mnuSound.checked()) loopSound(program);

  FallExtent widest;
  do {
    beginBurst(program);
    FallExtent burst{st.ventX, st.ventX};
    const float dt = 0.1f * st.speedFactor;
    // Once the column phase is over, simulated time runs eleven times faster.
    auto afterColumn = [&st, columnTime, dt] {
      if (st.tStep > columnTime) st.tStep += 10.0f * dt;
    };
    flyParticles(program, dt, 500.0f, afterColumn,
                 [&](int i) { moveParticle(program, i, columnTime, burst); });
    if (!f.mnuStatic.checked()) layFallDeposit(st, burst, widest);
    afterBurst(program);
  } while (st.haltFlag == 0 && st.burstNo < st.burstMax);
  redrawSection(program);
}

}  // namespace tovan
