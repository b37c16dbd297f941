#include "eruptions/caldera.h"

#include <algorithm>
#include <cmath>

#include "eruptions/particles.h"
#include "model/choices.h"
#include "model/program.h"
#include "model/units.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// Whether the column's ground holds material of the current layer, which alone may slide.
bool holdsLoose(const SimState& st, int x) {
  return ground(st, x) > st.layerTop(x, st.curPhase - 1);
}

// One unit slides off `from`; `to` receives it unless it is lost. False when the unit cannot
// leave in single precision (an elevation beyond 2^24 read from a file): nothing moves then, so a
// pair is never examined again and again without end.
bool slideUnit(float& from, float& to, bool lost) {
  const float lowered = from - 1.0f;
  if (lowered == from) return false;
  from = lowered;
  if (!lost) to += 1.0f;
  return true;
}

// Lowers ground towards the datum by `depth`, stopping there: ground already at or below the
// datum (a sunken caldera floor) stays where it is rather than being raised to it.
void lowerToDatum(float& elevation, float depth) {
  if (elevation > 0) elevation = std::max(0.0f, elevation - depth);
}

bool isPyroclastic(const SimState& st) {
  return st.eruptKind == EruptionKind::PyroclasticFlow;
}

bool isPlinian(const SimState& st) {
  return st.eruptKind == EruptionKind::Plinian;
}

// Pairs nine columns apart, i and i + 9; the repose slope is 5 over 9 columns.
void nineColumnPass(SimState& st) {
  const int vent = st.ventX;
  const bool lost = st.caldStage != 0;
  int i = 1;
  while (i < 1272) {
    float& left = ground(st, i);
    float& right = ground(st, i + 9);
    // Pyroclastic deposits on slopes facing away from the vent hold only 1 over 9.
    float threshold = 5;
    if (isPyroclastic(st) && ((i < vent && right > left) || (i > vent && right < left)))
      threshold = 1;
    bool moved = false;
    if (right - left > threshold && holdsLoose(st, i + 9)) moved |= slideUnit(right, left, lost);
    if (right - left < -threshold && holdsLoose(st, i)) moved |= slideUnit(left, right, lost);
    if (moved) continue;  // the same pair again
    if (isPlinian(st)) break;
    ++i;
  }
}

// Pairs four columns apart, j - 4 and j, from the right; the repose slope is 2 over 4.
void fourColumnPass(SimState& st) {
  const int vent = st.ventX;
  const bool lost = st.caldStage != 0;
  int j = kColumns;
  while (j > 4) {
    float& left = ground(st, j - 4);
    float& right = ground(st, j);
    float threshold = 2;
    if (isPyroclastic(st) && ((j < vent && left < right) || (j > vent && left > right)))
      threshold = 1;
    bool moved = false;
    if (left - right > threshold && holdsLoose(st, j - 4)) moved |= slideUnit(left, right, lost);
    if (left - right < -threshold && holdsLoose(st, j)) moved |= slideUnit(right, left, lost);
    if (moved) continue;
    if (isPlinian(st)) break;
    --j;
  }
}

// Neighbours, 1 over 1; the lower column always receives what slides.
void neighbourPass(SimState& st) {
  int x = 1;
  while (x < kColumns) {
    float& left = ground(st, x);
    float& right = ground(st, x + 1);
    bool moved = false;
    if (left - right > 1 && holdsLoose(st, x))
      moved = slideUnit(left, right, false);
    else if (right - left > 1 && holdsLoose(st, x + 1))
      moved = slideUnit(right, left, false);
    if (!moved) ++x;
  }
}

// One cut of the window lo..hi: the vent sinks by `depth`, every other column standing above it
// follows, and the older layers are cut down to the new ground.
void cutWindow(SimState& st, int lo, int hi, float depth) {
  const int vent = ventColumn(st);
  lowerToDatum(ground(st, vent), depth);
  for (int j = lo; j <= hi; ++j)
    if (j != vent && ground(st, j) > ground(st, vent)) lowerToDatum(ground(st, j), depth);
  for (int j = lo; j <= hi; ++j)
    for (int k = 1; k <= st.curPhase - 1; ++k)
      st.layerTop(j, k) = std::min(st.layerTop(j, k), ground(st, j));
}

// Strombolian: nested passes of a halving window deepen the centre most. While a diatreme digs,
// reaching the datum turns it to refilling; while it refills, the vent is cut only where it
// stands above an end of the window.
void cutStrombolianCrater(Program& program) {
  SimState& st = program.st;
  const int vent = ventColumn(st);
  float depth = 1;
  int halfWidth = st.caldStage == 0 ? toInt16(10.0f * st.strength * program.rng.next())
                                    : toInt16(20.0f * st.strength);
  do {
    const int lo = std::max(1, vent - halfWidth);
    const int hi = std::min(kColumns, vent + halfWidth);
    if (st.caldStage == 2)
      depth = ground(st, vent) > ground(st, lo) || ground(st, vent) > ground(st, hi) ? 1.0f : 0.0f;
    cutWindow(st, lo, hi, depth);
    // A vent already below the datum has reached it too.
    if (st.caldStage == 1 && ground(st, vent) <= 0) st.caldStage = 2;
    halfWidth = toInt16(halfWidth / 2.0);
  } while (halfWidth > 1);
}

}  // namespace

void relaxSlopes(Program& program) {
  SimState& st = program.st;
  // With no layer above the basement (a static eruption on an empty section) nothing is loose.
  if (st.curPhase >= 1) {
    nineColumnPass(st);
    fourColumnPass(st);
    neighbourPass(st);
  }
  if (relaxingCutsCrater(program.form)) cutCrater(program);
}

void cutCrater(Program& program) {
  SimState& st = program.st;
  const Form& f = program.form;
  const bool caldera = f.chkCaldDiat.checked();
  if (caldera && (isPyroclastic(st) || isPlinian(st))) subsideCaldera(program);
  if (st.eruptKind == EruptionKind::Strombolian) {
    cutStrombolianCrater(program);
    return;
  }
  const int vent = ventColumn(st);
  float depth = 0;
  int lo = 0, hi = 0;
  if (isPyroclastic(st)) {
    const float open = 1.0f - st.heimCoef;
    if (!caldera) {
      depth = 1.5f;
      const int halfWidth = toInt16(75.0f * open * open + st.burstNo);
      lo = vent - halfWidth;
      hi = vent + halfWidth;
    } else {
      if (st.burstNo > (mazamaStyle(f) ? 8.0f : 6.0f) * open) return;
      depth = mazamaStyle(f) ? 6.0f : 2.0f;
      lo = st.caldLeft;
      hi = st.caldRight;
    }
    // A directed blast opens the crater towards its side, 5 columns further every burst.
    if (f.chkDirected.checked()) {
      if (st.windDrift < 0) lo -= 5 * st.burstNo;
      if (st.windDrift > 0) hi += 5 * st.burstNo;
    }
  } else if (!caldera) {
    depth = 2;
    const int halfWidth = toInt16(10.0f * st.strength * program.rng.next());
    lo = vent - halfWidth;
    hi = vent + halfWidth;
  } else {
    if (st.burstNo > 6.0f * st.strength) return;
    depth = mazamaStyle(f) ? 6.0f : 1.0f;
    lo = st.caldLeft;
    hi = st.caldRight;
  }
  cutWindow(st, std::max(1, lo), std::min(kColumns, hi), depth);
}

void subsideCaldera(Program& program) {
  SimState& st = program.st;
  const bool narrow = mazamaStyle(program.form);
  // The eruption's vigour: the flows' mobility or the strength.
  const float vigour = isPyroclastic(st) ? 1.0f - st.heimCoef : st.strength;
  const int radius = toInt16((narrow ? 10.0f : 100.0f) * vigour * vigour * vigour);
  const int vent = ventColumn(st);
  int lo = std::max(1, vent - radius);
  int hi = std::min(kColumns, vent + radius);
  // Each layer's step of the ring faults: a third of its thickness (Mazama) or all of it. A layer
  // whose stored top lies below the one beneath it (the current layer before its first store)
  // has no thickness there, so the faults only ever step outward.
  auto step = [&](int x, int k) {
    const float thickness = std::max(0.0f, st.layerTop(x, k) - st.layerTop(x, k - 1));
    return narrow ? thickness / 3.0f : thickness;
  };
  const int top = std::max<int>(st.curPhase, 1);
  for (int k = 1; k <= top; ++k) {
    if (k > 1) {
      lo = std::max(1, static_cast<int>(toInt16(static_cast<float>(lo) - step(lo, k))));
      hi = std::min(kColumns, static_cast<int>(toInt16(static_cast<float>(hi) + step(hi, k))));
    }
    for (int j = lo; j <= hi; ++j) {
      if (k == st.curPhase) {
        float& blockGround = ground(st, j);
        if (!isPyroclastic(st))
          blockGround -= 1;
        else if (blockGround > 0 && st.burstNo < (1.0f - st.heimCoef) * 7.0f)
          blockGround -= 1;
      } else if (k < st.curPhase && st.layerTop(j, k) > 0) {
        st.layerTop(j, k) -= 1;
      }
    }
  }
  st.caldLeft = static_cast<int16_t>(lo);
  st.caldRight = static_cast<int16_t>(hi);
}

}  // namespace tovan
