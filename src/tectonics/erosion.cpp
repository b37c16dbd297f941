#include "tectonics/erosion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "eruptions/caldera.h"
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

constexpr double kCycleSeconds = 1.0 / 60.0;

// What a sample of the ground gives the diffusion: how high (or, in a hollow, how low) the rock
// stands against the highest ground, and how erodible it is.
struct Sample {
  float ratio = 0;
  float erod = 0;
};

// The working values of one run; every number starts at 0. A sample that finds no layer keeps
// the values of the one before, and the three sampled points keep theirs where a clamped stencil
// misses them, so all of them live as long as the run.
struct Run {
  int cycle = 0;
  int cycles = 0;
  int reach = 1;
  int dir = 1;
  float top = 0;
  Sample last;
  Sample left, centre, right;
  bool automatic = false;
};

// The layer just below the one being eroded; the basement when there is none.
int layerBelow(const SimState& st) {
  return std::max(st.curPhase - 1, 0);
}

// The topmost layer above layer 1 that is present at the column, or 0 when none is.
int topmostLayer(const SimState& st, int x) {
  for (int k = st.curPhase; k >= 2; --k)
    if (st.layerTop(x, k) > st.layerTop(x, k - 1)) return k;
  return 0;
}

void takeSample(const SimState& st, Run& run, int x, float curvature) {
  const int k = topmostLayer(st, x);
  if (k == 0) return;
  run.last.erod = erodibility(st.layerColor[static_cast<size_t>(k)]);
  // With no ground above the datum there is no relief to measure against: the rock counts as
  // low, so crests below the datum stay and hollows fill.
  float ratio = run.top > 0 ? st.layerTop(x, k) / run.top : 0.0f;
  if (curvature > 0) ratio = 1.0f - ratio;
  run.last.ratio = ratio;
}

void treatColumn(Program& program, Run& run, int c) {
  SimState& st = program.st;
  const int n = st.curPhase;
  const int leftCol = std::max(1, c - run.reach);
  const int rightCol = std::min(kColumns, c + run.reach);
  const float curvature = ground(st, leftCol) - 2.0f * ground(st, c) + ground(st, rightCol);
  for (int x = leftCol; x <= rightCol; x += run.reach) {
    takeSample(st, run, x, curvature);
    if (x == leftCol) run.left = run.last;
    if (x == c) run.centre = run.last;
    if (x == rightCol) run.right = run.last;
  }
  // The two faces' diffusivities, kL = (k(left) + k(centre)) / 2 and kR = (k(centre) +
  // k(right)) / 2 with k = ratio x erodibility.
  const float kL = (run.left.ratio * run.left.erod + run.centre.ratio * run.centre.erod) / 2.0f;
  const float kR = (run.centre.ratio * run.centre.erod + run.right.ratio * run.right.erod) / 2.0f;
  // Written as the pulls of the two neighbours, so that level ground changes by exactly nothing.
  float delta =
      kL * (ground(st, leftCol) - ground(st, c)) + kR * (ground(st, rightCol) - ground(st, c));
  if (run.centre.erod == 0) delta = 0;

  // A section read from a file may hold spikes the diffusion overshoots wildly: the ground stays
  // within what a file can keep, so that older layers cut down to it can still be saved.
  if (std::isnan(delta)) delta = 0;
  float& groundHere = ground(st, c);
  groundHere = std::clamp(groundHere + delta, -kMaxElevation, kMaxElevation);
  st.layerTop(c, n) = groundHere;
  for (int k = 1; k <= n; ++k) st.layerTop(c, k) = std::min(st.layerTop(c, k), groundHere);

  Plot& plot = *program.sv.plot;
  const float x = static_cast<float>(c);
  const float below = st.layerTop(c, layerBelow(st));
  if (delta < 0)
    plot.line(x, plotY(groundHere), x, 1, colour::kBlack);
  else if (delta > 0 && groundHere > below + 1)
    plot.line(x, plotY(below), x, plotY(groundHere), st.layerColor[static_cast<size_t>(n)]);
  program.yield();
}

Text cycleStatus(const Program& program, const Run& run) {
  const std::string phase = formatFixed(program.st.curPhase, 0);
  const std::string cycle = formatFixed(run.cycle, 0);
  if (run.automatic)
    return phrase("Tovan", "Auto Phase: %1  (Dormant)   Cycle: %2 of %3")
        .arg(phase)
        .arg(cycle)
        .arg(formatFixed(run.cycles, 0));
  return phrase("Tovan", "Phase: %1  (Dormant)   Cycle: %2").arg(phase).arg(cycle);
}

// One cycle; false when the run is over.
bool runCycle(Program& program, Run& run) {
  SimState& st = program.st;
  ++run.cycle;
  ++program.cyclesBegun;
  program.form.activityPanel.setText(cycleStatus(program, run));

  // The sweep covers the ground above the datum and the vent, widened by the reach. A vent from
  // outside the section starts from its nearest column, so that every cycle treats at least one
  // column and so yields to Halt.
  const int vent = ventColumn(st);
  int lo = vent, hi = vent;
  run.top = 0;
  for (int i = 1; i <= kColumns; ++i) {
    const float here = ground(st, i);
    if (here > 0) {
      lo = run.dir > 0 ? std::min(lo, i) : std::max(lo, i);
      hi = run.dir > 0 ? std::max(hi, i) : std::min(hi, i);
    }
    run.top = std::max(run.top, here);
  }
  if (run.dir > 0) {
    lo = std::max(1, lo - run.reach);
    hi = std::min(kColumns, hi + run.reach);
  } else {
    lo = std::min(kColumns, lo + run.reach);
    hi = std::max(1, hi - run.reach);
  }
  for (int c = lo; run.dir > 0 ? c <= hi : c >= hi; c += run.dir) treatColumn(program, run, c);
  // A cycle takes a millisecond on a current machine: one a display frame, so that the wear can
  // be watched before the volcano is gone.
  pace(program, kCycleSeconds);

  run.dir = -run.dir;
  if (++run.reach >= 15) run.reach = 5;
  if (run.automatic) {
    if (run.cycle > run.cycles - 2) run.reach = 1;
    if (run.cycle >= run.cycles) return false;
  }
  return st.haltFlag == 0;
}

// Single-column spikes and pits of the left half are levelled with their left neighbour; a
// lowered column is cut through every layer, as the sweeps cut it.
void despikeLeftHalf(SimState& st) {
  for (int c = 1; c <= 638; ++c) {
    float& middle = ground(st, c + 1);
    const float left = ground(st, c), right = ground(st, c + 2);
    if (middle < left && middle < right) middle = left;
    if (middle > left && middle > right) {
      middle = left;
      for (int k = 1; k <= st.curPhase; ++k)
        st.layerTop(c + 1, k) = std::min(st.layerTop(c + 1, k), middle);
    }
  }
}

}  // namespace

float erodibility(int16_t layerColour) {
  return depositOfColour(layerColour).erodibility;
}

void erodeSurface(Program& program) {
  SimState& st = program.st;
  Form& f = program.form;
  f.opErode.setChecked(true);
  f.panFault.setVisible(false);
  openLayer(program);
  // The sediment layer starts empty, its top on the ground; a top left at the datum would show
  // as sediment wherever the ground lies below it.
  for (int x = 1; x <= kColumns; ++x) st.layerTop(x, st.curPhase) = ground(st, x);

  Run run;
  run.automatic = f.mnuAuto.checked();
  run.cycles = toInt16(program.rng.next() * st.curPhase);
  if (run.cycles > 30) run.cycles = 30;
  if (run.cycles < 5) run.cycles = 3;
  st.layerColor[static_cast<size_t>(st.curPhase)] = kSediments.colours[0];
  program.sv.plot->setPenWidth(1);
  st.wavPath = soundFile(program, "erode.wav");
  if (f.mnuSound.checked()) loopSound(program);  // the final redraw stops it

  while (runCycle(program, run)) {
  }

  despikeLeftHalf(st);
  relaxSlopes(program);
  endPhase(program);
  redrawSection(program);
}

}  // namespace tovan
