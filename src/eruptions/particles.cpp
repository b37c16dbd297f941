/*
 * Carries a burst from launch to pause for the Strombolian, Plinian and pyroclastic eruption
 * loops, which supply only the movement of their own particles. beginBurst has to come before
 * flyParticles, since it clears the landed flags and draws the launch speeds that the move
 * callbacks read. Those callbacks set pLanded, which is how a flight learns that it is over.
 * afterBurst then compares burstNo with burstMax just as the callers' loops do, so the closing
 * sound starts on the last pass.
 */
#include "eruptions/particles.h"

#include <algorithm>
#include <cassert>

#include "eruptions/caldera.h"
#include "framing/phase.h"
#include "model/program.h"
#include "model/sound_player.h"
#include "model/units.h"

namespace tovan {

int particlesInUse(const SimState& st) {
  return std::clamp<int>(st.nPart, 0, kMaxParticles);
}

void launchParticles(Program& program) {
  SimState& st = program.st;
  Random& rng = program.rng;
  st.maxFlight = 0;
  const float strength = st.strength;
  for (int i = 1; i <= particlesInUse(st); ++i) {
    const auto p = static_cast<size_t>(i);
    rng.reseedFromTimer(program.timer());
    st.pDir[p] = rng.next();
    switch (st.eruptKind) {
      case EruptionKind::PyroclasticFlow: {
        // Flows race out the faster the lower the Heim coefficient.
        const float mobility = 4.0f * (1.0f - st.heimCoef * st.heimCoef);
        // With heimCoef 0.5 mobility is 3, so speeds run from 6 to 12 as the draw goes from 0 to
        // 1.
        st.pVx[p] = 2.0f * (mobility + rng.next() * mobility);
        st.pVy[p] = 0;
        break;
      }
      case EruptionKind::Strombolian:
        st.pVx[p] = 2.4f * strength * (rng.next() + 0.25f * (1.0f - strength));
        st.pVy[p] = 2.4f * strength * (2.0f + 3.0f * rng.next());
        break;
      case EruptionKind::Plinian:
        st.pVx[p] = 4.0f * strength * rng.next();
        st.pVy[p] = 2.0f * strength * (25.0f + 5.0f * rng.next());
        break;
      default:  // the other kinds throw nothing
        st.pVx[p] = 0;
        st.pVy[p] = 0;
        break;
    }
    // Height vy t - g t^2 / 2 returns to zero at t = 2 vy / g, so this is the longest flight back
    // to launch level. Strombolian clots cool and shrink by their share of it; a burst of flows
    // leaves it at 0.
    st.maxFlight = std::max(st.maxFlight, 2.0f * st.pVy[p] / st.gravity);
  }
}

Text burstText(const Program& program) {
  return burstText(program, program.st.burstNo);
}

Text burstText(const Program& program, int burstNo) {
  const SimState& st = program.st;
  const Form& f = program.form;
  const std::string phase = std::to_string(st.curPhase);
  const bool automatic = f.mnuAuto.checked();
  if (f.mnuStatic.checked())
    return (automatic ? phrase("Tovan", "Static Auto Phase: %1")
                      : phrase("Tovan", "Static Phase: %1"))
        .arg(phase);
  // Only the automatic cycle shows a total, because eruptions started by hand set burstMax to 1000
  // merely as a ceiling.
  if (automatic)
    return phrase("Tovan", "Auto Phase: %1   Burst: %2 of %3")
        .arg(phase)
        .arg(std::to_string(burstNo))
        .arg(std::to_string(st.burstMax));
  return phrase("Tovan", "Phase: %1   Burst: %2").arg(phase).arg(std::to_string(burstNo));
}

std::string burstStatus(const Program& program) {
  return burstText(program).english();
}

void beginBurst(Program& program) {
  SimState& st = program.st;
  st.pLanded.fill(0);
  // moveFlow takes its slope from the column of the previous step, so each flow must start at the
  // vent, not where the last burst left it.
  if (st.eruptKind == EruptionKind::PyroclasticFlow) st.pCol.fill(st.ventX);
  ++st.burstNo;
  ++program.burstsBegun;
  st.tStep = 0;
  program.form.activityPanel.setText(burstText(program));
  launchParticles(program);
}

void flyParticles(Program& program, float dt, float limit, const std::function<void()>& beforeStep,
                  const std::function<void(int)>& move) {
  SimState& st = program.st;
  assert(dt > 0);  // speedFactor is 0.33, 1 or 3
  const int n = particlesInUse(st);
  program.sv.pump->startFrames();
  for (st.tStep = 0; st.tStep <= limit; st.tStep += dt) {
    program.rng.reseedFromTimer(program.timer());
    if (beforeStep) beforeStep();
    for (int i = 1; i <= n; ++i) {
      if (st.pLanded[static_cast<size_t>(i)] != 1) move(i);
      program.yield();
    }
    program.waitForFrame();
    int landed = 0;
    for (int i = 1; i <= n; ++i) landed += st.pLanded[static_cast<size_t>(i)];
    // The flags are 0 or 1, so their sum counts landed particles. With none in use 0 >= 0 holds
    // and the flight ends after one step.
    if (landed >= n) break;
  }
}

void afterBurst(Program& program) {
  SimState& st = program.st;
  if (st.burstNo == st.burstMax || st.haltFlag == 1) {
    st.wavPath = soundFile(program, "erode.wav");
    if (program.form.mnuSound.checked()) loopSound(program);
  }
  relaxSlopes(program);
  endPhase(program);
  if (st.burstNo < st.burstMax && st.haltFlag == 0) burstPause(program);
}

void burstPause(Program& program) {
  SimState& st = program.st;
  Plot& plot = *program.sv.plot;
  const int k = std::min<int>(st.curPhase, kMaxLayers);
  plot.setPenWidth(1);
  // With no layer above the basement (a static eruption on an empty section) there is nothing
  // to paint, and no layer below the current one to paint from.
  if (k >= 1) {
    const int color = st.layerColor[static_cast<size_t>(k)];
    auto paint = [&](int column) {
      if (column < 1 || column > kColumns) return;
      const float below = st.layerTop(column, k - 1), top = st.layerTop(column, k);
      if (top > below) {
        const auto x = static_cast<float>(column);
        plot.line(x, plotY(below), x, plotY(top), color);
      }
    };
    // Running to kColumns reaches both edges from any vent in the section; paint drops columns
    // outside. From vent 300, i = 980 paints 1280 and skips -680.
    for (int i = 0; i <= kColumns; ++i) {
      paint(st.ventX - i);
      paint(st.ventX + i);
    }
  }
  program.form.activityPanel.setText(phrase("Tovan", "Dormant    "));
}

void drawAutomaticWind(Program& program) {
  SimState& st = program.st;
  const float sign = program.rng.next() < 0.5f ? -1.0f : 1.0f;
  st.windSpeed = sign * program.rng.next() * 20.0f;
  // The automatic Strombolian and Plinian branches do not derive the drift again, so it must be
  // set together with windSpeed.
  st.windDrift = windDriftOf(st.windSpeed);
}

}  // namespace tovan
