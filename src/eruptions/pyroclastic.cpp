#include "eruptions/pyroclastic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "eruptions/column.h"
#include "eruptions/particles.h"
#include "model/kind_table.h"
#include "model/program.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// The parameters of an eruption of the automatic cycle: wind, Heim coefficient, particles,
// bursts, a directed blast three times in ten, and a caldera ignimbrite for a mobile, long
// eruption late in a history (Mazama-style where the vent stands on a composite cone).
void drawAutomaticParameters(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  Random& rng = program.rng;
  drawAutomaticWind(program);
  st.heimCoef = 0.05f + rng.next() * 0.75f;
  const float open = 1.0f - st.heimCoef;
  st.nPart = toInt16(std::clamp(20.0f + 30.0f * open * st.speedCal, 20.0f, 50.0f));
  st.burstMax = toInt16(4.0f + rng.next() * 8.0f * open);
  f.chkDirected.setChecked(rng.next() > 0.7f);
  if (st.heimCoef <= 0.4f && st.curPhase > 5 && st.burstMax > 8) {
    f.messageLine.setText(TOVAN_TEXT("Tovan", "Caldera Ignimbrite Eruption"));
    f.chkCaldDiat.setChecked(true);
    f.CaldStyle.setVisible(true);
    const int vent = ventColumn(st);
    const float here = ground(st, vent);
    const float rise = metresToUnits(300.0f);
    const bool cone = here > ground(st, std::max(1, vent - kColumnsPerKm)) + rise ||
                      here > ground(st, std::min(kColumns, vent + kColumnsPerKm)) + rise;
    const std::string style = cone ? "Mazama Type" : "Valles Type";
    f.CaldStyle.setText(style);
    f.messageLine.setText(
        phrase("Tovan", "Caldera Ignimbrite Eruption  (%1)").arg(Text(kTovan, style)));
  } else {
    f.chkCaldDiat.setChecked(false);
    f.CaldStyle.setVisible(false);
  }
  f.txtStr.setText(formatFixed(st.heimCoef, 2));
  f.txtWind.setText(formatFixed(st.windSpeed, 0));  // its handling keeps the whole number shown
  f.txtPart.setText(formatFixed(st.nPart, 0));
  st.burstMax = toInt16(st.burstMax * 50.0f / static_cast<float>(st.nPart));
}

// A directed blast goes away from the highest ground within 200 columns of the vent (the
// leftmost of equal summits; to the right when nothing stands above the vent's datum), at a
// drift that grows with the flows' mobility. Otherwise the flows drift with the wind.
void aimBlast(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  if (!f.chkDirected.checked()) {
    st.windDrift = windDriftOf(st.windSpeed);
    f.chkDirected.setChecked(false);
    return;
  }
  const int vent = ventColumn(st);
  int summit = vent;
  float highest = 0;
  for (int x = std::max(1, vent - 200); x <= std::min(kColumns, vent + 200); ++x) {
    if (ground(st, x) > highest) {
      highest = ground(st, x);
      summit = x;
    }
  }
  st.windSpeed = (1.0f - st.heimCoef) * 10.0f;
  st.windDrift = windDriftOf(st.windSpeed);
  if (summit > vent) st.windDrift = -st.windDrift;
}

// One time step of one flow particle: its acceleration along the path from the vent's ground,
// where that puts it, whether it came to rest, its dot and the ash cloud above it.
void moveFlow(Program& program, int i, RunOut& burst) {
  SimState& st = program.st;
  Random& rng = program.rng;
  const auto p = static_cast<size_t>(i);
  const int last = st.pCol[p];
  if (last < 1 || last > kColumns) return;
  const int vent = ventColumn(st);
  const float t = st.tStep;
  const float h = st.heimCoef;
  const float open = 1.0f - h;
  const bool rightward = st.pDir[p] >= 0.5f;

  // The path from the vent's ground: how far the flow has dropped and run out.
  const float drop = ground(st, vent) - ground(st, last);
  float run = static_cast<float>(rightward ? last - vent : vent - last);
  float path = std::sqrt(drop * drop + run * run);
  if (run == 0) {
    run = 1;
    path = 1;
  }
  const float sine = drop == 0 ? 0.0f : drop / path;
  const float cosine = run / path;
  // a = g (sin - h cos): positive below the energy line from the vent's ground, negative above.
  const float a = st.gravity * (sine - h * cosine);
  // From the launch as if `a` had acted all along: a t^2 / 2.
  const float fall = (a / 2.0f) * t * t;
  const auto ventX = static_cast<float>(vent);
  const int x = toInt16(rightward ? ventX + st.pVx[p] * t + st.windDrift * t + fall
                                  : ventX - st.pVx[p] * t + st.windDrift * t - fall);

  if (program.form.chkDirected.checked()) {
    // The back side of a blast gets only a short spill.
    const int reach = toInt16(100.0f * open * open * rng.next());
    if ((st.windDrift < 0 && x > vent + reach) || (st.windDrift > 0 && x < vent - reach)) {
      st.pLanded[p] = 1;
      return;
    }
  }
  burst.left = std::max(std::min(burst.left, x), 1);
  burst.right = std::min(std::max(burst.right, x), kColumns);
  st.pCol[p] = static_cast<int16_t>(x);
  if (x <= 1 || x >= kColumns) {
    st.pLanded[p] = 1;
    return;
  }

  const float speed = st.pVx[p] + a * t;  // v = v0 + a t
  const float cloudTop = (speed * speed / 2.0f) * st.gravity;
  const float groundY = plotY(ground(st, x));
  if (groundY - cloudTop < 1) return;
  if (speed < 2) {
    st.pLanded[p] = 1;
    if (!program.form.mnuStatic.checked()) ground(st, x) += 1;
    return;
  }
  // Below the cloud top by a share that shrinks with time, never in the ground.
  float y = groundY - cloudTop * 10.0f * rng.next() * std::exp(-t / 10.0f);
  y = std::min(y, groundY - 3.0f);
  y = std::max(y, 5.0f);
  const float r = rng.next();
  int colour = r < 0.8f ? colour::kLightGrey : colour::kBrightWhite;
  if (st.burstNo > 1 && r < 0.3f) colour = colour::kBlack;
  if (t > 3.0f * open * open) program.sv.plot->point(static_cast<float>(x), y, colour);
  ashCloudStep(program);
}

}  // namespace

void layFlowSheet(SimState& st, const RunOut& burst) {
  const int vent = ventColumn(st);
  int from = burst.left, to = burst.right;
  if (st.burstNo >= 2 && st.burstNo <= 5) {
    const float reach = (1.0f - st.heimCoef) * std::exp(static_cast<float>(st.burstNo));
    const auto ventX = static_cast<float>(vent);
    from = std::max(from, static_cast<int>(toInt16(ventX - reach)));
    to = std::min(to, static_cast<int>(toInt16(ventX + reach)));
  }
  for (int x = std::max(from, 1); x <= std::min(to, kColumns); ++x) ground(st, x) += 1;
}

namespace {

// The height the burst's fastest flow would have fallen from to reach its launch speed at the
// vent, v^2 / 2g above the vent ground: the energy line starts at the highest of the eruption.
void noteCollapseHeight(SimState& st) {
  float fastest = 0;
  for (int i = 1; i <= std::min<int>(st.nPart, kMaxParticles); ++i)
    fastest = std::max(fastest, st.pVx[static_cast<size_t>(i)]);
  if (st.gravity <= 0) return;
  const float height = ground(st, ventColumn(st)) + fastest * fastest / (2.0f * st.gravity);
  float& source = st.energy[static_cast<size_t>(st.curPhase)].source;
  source = std::max(source, height);
}

}  // namespace

void pyroclasticEruption(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  if (f.mnuAuto.checked()) {
    drawAutomaticParameters(program);
  } else {
    st.lastKind = st.eruptKind;
    st.burstMax = 1000;
    st.burstNo = 0;
  }
  aimBlast(program);
  const bool still = f.mnuStatic.checked();
  if (!still) {
    const KindRow& row = kindRow(EruptionKind::PyroclasticFlow);
    int16_t& toggle = st.*row.toggle;
    st.layerColor[static_cast<size_t>(st.curPhase)] =
        toggle == 0 ? row.deposit.colours[0] : row.deposit.colours[1];
    toggle = toggle == 0 ? 1 : 0;
    st.heimSaved = st.heimCoef;
  }
  // The energy line: a directed blast runs the way of its drift, other flows both ways.
  if (!still)
    st.energy[static_cast<size_t>(st.curPhase)] =
        EnergyRun{EruptionKind::PyroclasticFlow,
                  st.curPhase,
                  static_cast<int16_t>(ventColumn(st)),
                  static_cast<int16_t>(ventColumn(st)),
                  static_cast<int16_t>(f.chkDirected.checked() ? (st.windDrift < 0 ? -1 : 1) : 0),
                  ground(st, ventColumn(st)),
                  st.heimCoef};
  startAshCloud(program);
  st.wavPath = soundFile(program, "surge.wav");
  if (f.mnuSound.checked()) loopSound(program);
  st.burstNo = 0;
  Plot& plot = *program.sv.plot;
  plot.setPenWidth(2);
  // "Phase: 3   Burst: 1" while the column rises, as the first burst will show it.
  f.activityPanel.setText(burstText(program, 1));
  riseColumn(program);

  do {
    plot.setPenWidth(2);
    beginBurst(program);
    const int vent = ventColumn(st);
    if (!still) noteCollapseHeight(st);
    RunOut burst{vent, vent};
    const float dt = flowTimeStep(st);
    // After the first (1 - heimCoef) x 20 s simulated time runs twice as fast, and the dots
    // thin at random.
    auto later = [&program, dt] {
      SimState& s = program.st;
      if (s.tStep > (1.0f - s.heimCoef) * 20.0f) {
        s.tStep += dt;
        program.sv.plot->setPenWidth(program.rng.next() < 0.5f ? 2 : 1);
      }
    };
    flyParticles(program, dt, 1000.0f, later, [&](int i) { moveFlow(program, i, burst); });
    if (!still) {
      layFlowSheet(st, burst);
      afterBurst(program);
    }
  } while (st.haltFlag == 0 && st.burstNo < st.burstMax);
  st.heimCoef = st.heimSaved;
  redrawSection(program);
}

}  // namespace tovan
